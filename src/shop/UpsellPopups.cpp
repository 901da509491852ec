/*
 * Runs two popups that lead from a shortage of gems to a purchase. NotEnoughGemsPopup remembers
 * which screens were open and closes them once it has opened the shop at its gem packs.
 * FreeGemsReachedPopup waits on the game core, shows the current and the next daily limit and buys
 * the next level's product. A finished purchase comes back through a GlobalStoreHelper callback,
 * which leads to the confirmation popup. The flag canBeBoughtOrClosed gates both closing and
 * buying.
 */
#include "shop/UpsellPopups.h"

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "rewards/RandomGiftManager.h"
#include "shop/GlobalStoreHelper.h"
#include "shop/PermaBoostValues.h"
#include "shop/PurchaseCompletePopup.h"
#include "shop/ShopRowLook.h"
#include "shop/ShopUi.h"
#include "traffic/VehiclesManager.h"
#include "ui/AddonsUnboxOverlay.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/ReceiveEventUI.h"
#include "ui/ReceiveOfflineCoinsUI.h"
#include "util/AudioIDs.h"
#include "util/PopupAnimations.h"
#include "util/UiRefs.h"

namespace {

// Without a core or player the level is 0, so the popup then shows the lowest limit and offers the
// first product.
int DailyGemLevel() {
    const GameCore* core = GameCore::instance.Get();
    const PlayerData* player = core != nullptr ? core->GetPlayerData() : nullptr;
    return player != nullptr ? player->maxFreeGems : 0;
}

bool GiftFiestaRunning() {
    const GameCore* core = GameCore::instance.Get();
    const RandomGiftManager* gifts = core != nullptr ? core->GetRandomGiftManager() : nullptr;
    return gifts != nullptr && gifts->GiftFiestaRunning();
}

// No street (a scene without one) counts as quiet.
bool StreetEmpty() {
    const GameCore* core = GameCore::instance.Get();
    return core == nullptr || core->VehiclesManager == nullptr || core->VehiclesManager->IsStreetEmpty();
}

}  // namespace

void NotEnoughGemsPopup::Show(bool inShop, bool eventOpen, bool offlineCashOpen) {
    engine::Audio::Play(AudioIDs::notEnoughGems);
    isAlreadyInShop = inShop;
    eventIsOpen = eventOpen;
    recieveOfflineCashIsOpen = offlineCashOpen;
    // It answers a press in another popup (the prize wheel's gem doubling): in front of that one.
    if (ui_refs::IsAttached(*this)) gameObject().transform().SetAsLastSibling();
    StandardPopup::Show();
}

void NotEnoughGemsPopup::OnOpenShop() {
    engine::Audio::Play(AudioIDs::click);
    gameObject().SetActive(false);
    GameUIManager* hub = GameUIManager::Of(GameCore::instance);
    // The shop opens before the hub check, so it is shown even when there is no hub whose screens
    // could be closed.
    if (ShopUi* shop = ShopUi::instance.Get()) shop->ShowScrolled(ShopScrollPosition::Gems);
    if (hub == nullptr) return;
    ReceiveEventUI* wheel = hub->eventPopupUI != nullptr ? hub->eventPopupUI->GetComponent<ReceiveEventUI>() : nullptr;
    if (eventIsOpen && wheel != nullptr) wheel->OnHideButtonPressed();
    if (recieveOfflineCashIsOpen && hub->offlineCoinUI != nullptr) hub->offlineCoinUI->OnHideButtonPressed();
    if (hub->genUI != nullptr && hub->genUI->gameObject().ActiveInHierarchy()) hub->genUI->Hide(false, false);
    if (AddonsUnboxOverlay* overlay = AddonsUnboxOverlay::Of(*hub)) overlay->Hide();
}

// Level 0 gives the doubler, level 1 the tripler and level 4 the octupler; level 5 gives an empty
// key. A negative level counts as 0.
std::string FreeGemsReachedPopup::NextProductKey(int level) {
    static constexpr std::array<const char*, Levels> keys = {"DailyGemsDoubler", "DailyGemsTripler", "DailyGemsQuadrupler",
                                                             "DailyGemsSextupler", "DailyGemsOctupler"};
    if (level >= Levels) return {};
    return keys[level <= 0 ? 0 : level];
}

void FreeGemsReachedPopup::ShowAsSoonAsPossible() {
    // Run by the game core, so the wait goes on while this popup is still inactive.
    if (GameCore* core = GameCore::instance.Get()) {
        core->StartDeferredStepHelper(WaitForQuietStreet(this));
        return;
    }
    InternalShow();
}

engine::Coroutine FreeGemsReachedPopup::WaitForQuietStreet(engine::Ref<FreeGemsReachedPopup> popup) {
    while (GiftFiestaRunning()) co_await engine::WaitForFrame();
    // A car still driving may drop gems the player could not take any more: show the limit
    // once the street is quiet.
    while (!StreetEmpty()) co_await engine::WaitForFrame();
    if (FreeGemsReachedPopup* shown = popup) shown->InternalShow();
}

void FreeGemsReachedPopup::InternalShow() {
    if (!ui_refs::IsAttached(*this)) return;
    gameObject().SetActive(true);
    engine::Audio::Play(AudioIDs::freeGemLimitReached);
    if (fader != nullptr && holder != nullptr) PopupAnimations::Show(*fader, *holder, 0.0f);
    const int level = DailyGemLevel();
    const std::string limit = ShopNumberText(PermaBoostValues::GetVal(ShopItemManager::ItemType::MaxFreeGems, level));
    ui_refs::SetText(gemAmountText.Get(), limit + "/" + limit);
    // Level 4 still names the value of level 5, but at level 5 there is no next value to look up,
    // so the number is dropped.
    ui_refs::SetText(buyButtonText.Get(),
                     level < Levels ? "INCREASE TO " +
                                          ShopNumberText(PermaBoostValues::GetVal(ShopItemManager::ItemType::MaxFreeGems, level + 1))
                                    : std::string("INCREASE"));
    // Locked again on each showing, since an earlier one may have left the flag true.
    canBeBoughtOrClosed = false;
    StartCoroutine(UnlockAfterDelay());
}

engine::Coroutine FreeGemsReachedPopup::UnlockAfterDelay() {
    co_await engine::WaitForSeconds(0.5f);
    canBeBoughtOrClosed = true;
}

void FreeGemsReachedPopup::Hide() {
    engine::Audio::Play(AudioIDs::click);
    // A press during the locked half second still clicks but changes nothing.
    if (!canBeBoughtOrClosed) return;
    StandardPopup::Hide();
}

void FreeGemsReachedPopup::OnOpenShop() {
    engine::Audio::Play(AudioIDs::click);
    if (!canBeBoughtOrClosed) return;
    const std::string key = NextProductKey(DailyGemLevel());
    // At the top level there is no product left to buy, and the popup stays open.
    if (key.empty()) return;
    const engine::Ref<FreeGemsReachedPopup> self = this;
    // Registered before the purchase starts, so the callback is in place even if the store answers
    // at once. It holds a Ref, so nothing happens if the popup is gone by then.
    GlobalStoreHelper::Init([self](const std::string&) {
        if (FreeGemsReachedPopup* popup = self) popup->ProductPurchased();
    });
    GlobalStoreHelper::PurchaseItem(key);
}

void FreeGemsReachedPopup::ProductPurchased() {
    // A popup closed while the purchase was running shows no confirmation.
    if (ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy()) StartCoroutine(ConfirmLater());
}

engine::Coroutine FreeGemsReachedPopup::ConfirmLater() {
    for (int frame = 0; frame < 4; ++frame) co_await engine::WaitForFrame();
    PurchaseCompletePopup* confirmation = PurchaseCompletePopup::Find();
    // Read only after the four frames, so a raise that lands within them picks the text: going
    // from level 1 to 2 uses index 1. At level 0 the confirmation opens without a new text or
    // icon.
    const int level = DailyGemLevel();
    if (confirmation != nullptr) {
        if (level >= 1 && level <= Levels) {
            confirmation->SetTextAndIcon(dailyGemsHeadlines[level - 1], dailyGemsIcons[level - 1]);
        }
        confirmation->Show();
    }
    gameObject().SetActive(false);
}
