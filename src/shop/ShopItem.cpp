/*
 * Drives a shop row from its look to its purchase. RefreshItem chooses the button and price, Apply
 * lays the ShopRowLook for the owned levels over them, and CheckStoreButton then adjusts store
 * rows to the connection, again about once a second from Update. A press checks gems or connection
 * before it hands the row to the ShopItemManager. The daily deal's tile follows a shorter path of
 * its own and removes itself once bought.
 */
#include "shop/ShopItem.h"

#include "core/GameCore.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/SaveGameManager.h"
#include "persistence/VyNetwork.h"
#include "platform/PurchaseService.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "shop/ShopRowLook.h"
#include "shop/ShopUi.h"
#include "ui/GameUIManager.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"

namespace {

using ItemType = ShopItemManager::ItemType;

constexpr float kDisabledAlpha = 0.45f;

// A button that cannot be pressed also looks faded, so the player sees why nothing happens.
void SetButtonInteractable(engine::GameObject* button, bool enabled) {
    if (button == nullptr) return;
    if (auto* press = button->GetComponent<engine::ui::Button>()) press->SetInteractable(enabled);
    if (auto* image = button->GetComponent<engine::ui::Image>()) image->SetAlpha(enabled ? 1.0f : kDisabledAlpha);
}

void ShowNotEnoughGems() {
    if (GameUIManager* hub = GameUIManager::Of(GameCore::instance)) hub->ShowNotEnoughGemsPopup(true, false, false);
}

// The top bar's coin value follows what a purchase may have changed (a boost, a multiplier).
void RefreshCoinValue() {
    GameCore* core = GameCore::instance;
    if (GameUIManager* hub = GameUIManager::Of(core)) hub->RefreshCoinValue(core->GetCashForCoins(1));
}

// Only the characters depend on the gender. Null means no table, and the row then keeps the icon
// it has.
const std::vector<engine::ui::Sprite>* IconTable(const ShopUi& shop, ShopIconTable table, bool female) {
    switch (table) {
        case ShopIconTable::AutoTapper: return &shop.IconsAutoTapperSprites;
        case ShopIconTable::DailyGems: return &shop.IconsDailyGemsSprites;
        case ShopIconTable::CryptoDoubler: return &shop.IconsCryptoDoublerSprites;
        case ShopIconTable::CryptoValue: return &shop.IconsCryptoValueSprites;
        case ShopIconTable::Characters: return female ? &shop.IconsCharacters_w : &shop.IconsCharacters_m;
        case ShopIconTable::None: break;
    }
    return nullptr;
}

}  // namespace

// The badge is cleared here because Apply turns it on but not off, and CheckStoreButton reads it
// as the sign of a sold-out row.
void ShopItem::OnEnable() {
    ui_refs::SetActive(purchasedImage, false);
    RefreshItem();
}

void ShopItem::SetButtonEnabled(bool enabled) { SetButtonInteractable(buyButton.Get(), enabled); }

void ShopItem::SetPriceText(const std::string& text) {
    ui_refs::SetText(isPurchaseItem ? realMoneyPriceText.Get() : gemPriceText.Get(), text);
}

void ShopItem::RefreshItem() {
    const ShopOwnedLevels owned = ShopOwnedLevels::Current();
    if (isPurchaseItem) {
        if (!packId.empty()) storeID = StoreIdForPack(packId, owned, storeID);
        buyButton = buyWithMoneyButton;
        ui_refs::SetActive(buyWithMoneyButton, true);
        ui_refs::SetActive(buyWithGemsButton, false);
        const platform::IPurchaseService* store = platform::IPurchaseService::Current();
        const std::optional<std::string> price = store != nullptr ? store->PriceText(storeID) : std::nullopt;
        // Without a store, or before it knows the price, the row shows "-".
        SetPriceText(price.value_or("-"));
    } else {
        buyButton = buyWithGemsButton;
        ui_refs::SetActive(buyWithGemsButton, true);
        ui_refs::SetActive(buyWithMoneyButton, false);
        SetPriceText(std::to_string(priceInGems));
        SetButtonEnabled(true);
    }
    // Apply has to come first: it sets ownedCharacter_ and the badge, which CheckStoreButton
    // reads.
    Apply(ShopRowLook::For(itemType, owned, isPurchasedItem, characterID));
    if (isPurchaseItem) CheckStoreButton();
}

void ShopItem::Apply(const ShopRowLook& look) {
    // An owned-level twin appears with the first level bought and goes at the last.
    ui_refs::SetActive(&gameObject(), !look.hidden);
    if (look.hidden) return;
    if (look.title) ui_refs::SetText(headline.Get(), *look.title);
    if (look.text) ui_refs::SetText(itemText.Get(), *look.text);
    const ShopUi* shop = ShopUi::instance.Get();
    const std::vector<engine::ui::Sprite>* icons =
        shop != nullptr ? IconTable(*shop, look.iconTable, ShopOwnedLevels::Current().female) : nullptr;
    // An index outside the table keeps the present picture: with four sprites, 0 to 3 are used and
    // -1 or 4 is ignored.
    if (icons != nullptr && iconImage != nullptr && look.icon >= 0 && look.icon < static_cast<int>(icons->size())) {
        iconImage->SetSprite((*icons)[look.icon]);
    }
    ownedCharacter_ = look.select;
    if (look.select) {
        // An owned character is picked again through the store button, which costs nothing.
        ui_refs::SetActive(buyWithGemsButton, false);
        ui_refs::SetActive(buyWithMoneyButton, true);
        buyButton = buyWithMoneyButton;
        ui_refs::SetText(realMoneyPriceText.Get(), "SELECT");
    }
    // Comes after the SELECT step, so on a store row the empty price also replaces that label.
    if (look.soldOut) {
        SetPriceText("");
        ui_refs::SetActive(purchasedImage, true);
    }
    SetButtonEnabled(look.buttonEnabled);
}

void ShopItem::CheckStoreButton() {
    // Picking an owned character does not need the store, so its button keeps the state from Apply
    // even offline.
    if (!isPurchaseItem || ownedCharacter_) return;
    const bool online = VyNetwork::InternetReachable;
    const bool purchased = purchasedImage != nullptr && purchasedImage->ActiveSelf();
    SetButtonEnabled(online && !purchased);
}

void ShopItem::Update() {
    timeCounter += engine::Time::DeltaTime();
    if (timeCounter < 1.0f) return;
    timeCounter = 0;
    CheckStoreButton();
}

void ShopItem::RefreshAfterPurchase() {
    RefreshItem();
    // The twin may be hidden and inactive, so neither its Update nor its OnEnable would bring it
    // up to date; it is refreshed from here.
    if (purchasedUISibling != nullptr) purchasedUISibling->RefreshItem();
}

void ShopItem::OnBuyButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    GameCore* core = GameCore::instance;
    if (core == nullptr || core->shopItemManager == nullptr) return;
    // Gem rows and owned characters skip the connection test. With 40 gems a price of 50 stops
    // here, while an owned character passes whatever the balance.
    if (!isPurchaseItem || ownedCharacter_) {
        if (core->GetGems() < priceInGems && !ownedCharacter_) {
            ShowNotEnoughGems();
            return;
        }
        // Set before StartPurchase, so that the manager already holds the row's character when the
        // purchase begins.
        core->shopItemManager->characterID = characterID;
    } else if (!VyNetwork::InternetReachable) {
        // The connection may have gone since the last check; this fades the button at once instead
        // of at the next one.
        CheckStoreButton();
        return;
    }
    core->shopItemManager->StartPurchase(*this);
    RefreshCoinValue();
}

void DailyBoostDealItem::Start() { ui_refs::SetText(gemPriceText.Get(), priceText); }

void DailyBoostDealItem::OnBuyButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    GameCore* core = GameCore::instance;
    if (core == nullptr || core->shopItemManager == nullptr) return;
    // The balance is tested first, so the manager is not asked for a deal the player cannot pay. A
    // refusal by the manager shows the same popup, and in both cases the tile stays.
    if (core->GetGems() < priceInGems || !core->shopItemManager->StartDailyDealPurchase(itemType, priceInGems)) {
        ShowNotEnoughGems();
        return;
    }
    RefreshCoinValue();
    ui_refs::SetActive(&gameObject(), false);
    // The saved deal and the open shop are both given 0, so they agree that the deal is gone;
    // without a shop, the saved value alone records it.
    SaveGameManager::SaveDailyDeal(0);
    if (ShopUi::instance != nullptr) ShopUi::instance->ShowDailyBoosterDeal(0);
    if (core->achievementManager != nullptr) core->achievementManager->AddToAchievementProgress(AchievementKeys::DAILY_BOOST, 1);
}
