/*
 * Fills the purchase confirmation and steps it through a queue of rewards. SetItem and
 * SetTextAndIcon write the text and icon fields directly, while AddToQueue and ShowQueue take them
 * from the scene's sets. OnEnable copies those fields to the widgets, so they must be filled
 * before the popup becomes active.
 */
#include "shop/PurchaseCompletePopup.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/GlobalStoreHelper.h"
#include "shop/ShopItem.h"
#include "shop/ShopRowLook.h"
#include "shop/ShopUi.h"
#include "util/AudioIDs.h"
#include "util/HapticFeedbackController.h"
#include "util/UiRefs.h"

PurchaseCompletePopup* PurchaseCompletePopup::Find() {
    if (ShopUi* shop = ShopUi::instance.Get(); shop != nullptr && shop->purchaseCompletePopup != nullptr) {
        return shop->purchaseCompletePopup.Get();
    }
    return engine::SceneManager::FindObjectOfType<PurchaseCompletePopup>(true);
}

void PurchaseCompletePopup::ShowFor(const std::string& storeID) {
    PurchaseCompletePopup* popup = Find();
    if (popup == nullptr) return;
    // An ID without a set queues nothing; ShowQueue then returns unless an earlier entry is still
    // waiting.
    popup->AddToQueue(storeID);
    popup->ShowQueue();
}

void PurchaseCompletePopup::OnEnable() {
    engine::Audio::Play(AudioIDs::shopPurchase);
    if (HapticFeedbackController* haptics = HapticFeedbackController::instance()) {
        haptics->TriggerFeedback(HapticTypes::Success);
    }
    if (iconImage != nullptr) iconImage->SetSprite(itemIcon);
    ui_refs::SetText(itemNameText.Get(), itemText);
}

void PurchaseCompletePopup::SetItem(const ShopItem& row) {
    if (row.iconImage != nullptr) itemIcon = row.iconImage->GetSprite();
    itemText = row.itemType == ShopItemManager::ItemType::Gems
                   ? std::to_string(GlobalStoreHelper::GetGemAmount(row.storeID)) + " GEMS"
                   : ui_refs::TextOf(row.headline.Get());
}

void PurchaseCompletePopup::SetTextAndIcon(const std::string& text, const engine::ui::Sprite& icon) {
    itemText = text;
    itemIcon = icon;
}

// The first set with the ID wins, so a later duplicate in the scene data is not reached.
void PurchaseCompletePopup::AddToQueue(const std::string& storeID) {
    for (const ShopSet& set : shopItemSets) {
        if (set.storeID != storeID) continue;
        rewardQueue.push_back(set);
        return;
    }
}

void PurchaseCompletePopup::ShowQueue() {
    if (rewardQueue.empty()) return;
    // Copied, because pop_front destroys the entry that a reference would point to.
    const ShopSet next = rewardQueue.front();
    rewardQueue.pop_front();
    if (next.storeID == OnlyGems) {
        itemText = ShopNumberText(gemReward) + " " + next.itemName;
        // The total is used up by this entry, so a later grant starts from zero.
        gemReward = 0;
    } else {
        itemText = next.itemName;
    }
    itemIcon = next.icon;
    // Shown afresh, so that the showing's sound and text follow each entry.
    if (ui_refs::IsAttached(*this) && gameObject().ActiveSelf()) gameObject().SetActive(false);
    StandardPopup::Show();
}

void PurchaseCompletePopup::SetGrabHandlerTitle() { ui_refs::SetText(titleText.Get(), grabHandlerTitleText); }
void PurchaseCompletePopup::SetDefaultTitle() { ui_refs::SetText(titleText.Get(), defaultTitleText); }

// The title lasts for the whole queue and is reset after the last close. Listeners run before that
// reset, so a title set by one of them is replaced.
void PurchaseCompletePopup::OnCloseButtonPressed() {
    StandardPopup::OnCloseButtonPressed();
    if (!rewardQueue.empty()) {
        ShowQueue();
        return;
    }
    OnCloseButtonTriggered.Invoke();
    SetDefaultTitle();
}
