/*
 * Show offers the buy button only to players without the permanent offline level. A purchase comes
 * back through the store callback to ProductPurchased, which starts a short coroutine that
 * confirms it, removes the button and updates the Miners tab.
 */
#include "ui/OfflineIncomeInfoPopup.h"

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "engine/Input.h"
#include "engine/audio/Audio.h"
#include "shop/GlobalStoreHelper.h"
#include "shop/PurchaseCompletePopup.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"

namespace {
bool OwnsPermaOffline() {
    const GameCore* core = GameCore::instance;
    // Without a core or player data the player counts as not owning it, so the button shows.
    return core != nullptr && core->playerData && core->playerData->permaBoostOfflineLevel != 0;
}
}  // namespace

void OfflineIncomeInfoPopup::Show() {
    StandardPopup::Show();
    ui_refs::SetActive(buyButton, !OwnsPermaOffline());
    GlobalStoreHelper::MarkBuyButton(buyButton);
}

void OfflineIncomeInfoPopup::LateUpdate() {
    if (engine::Input::BackKeyHeld()) {
        Hide();
    }
}

void OfflineIncomeInfoPopup::OnBuyButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    // The store answers later, so the callback keeps a Ref and tests it before calling the popup.
    const engine::Ref<OfflineIncomeInfoPopup> self = this;
    GlobalStoreHelper::Init([self](const std::string&) {
        if (OfflineIncomeInfoPopup* popup = self) popup->ProductPurchased();
    });
    GlobalStoreHelper::PurchaseItem(GlobalStoreHelper::PermaOfflineLevels);
}

void OfflineIncomeInfoPopup::ProductPurchased() {
    // The coroutine runs on this object, so it is started only while the popup is active in the
    // scene.
    if (ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy()) {
        StartCoroutine(ConfirmationStep());
    }
}

engine::Coroutine OfflineIncomeInfoPopup::ConfirmationStep() {
    // Lets four frames pass before the confirmation opens.
    for (int frame = 0; frame < 4; ++frame) {
        co_await engine::WaitForFrame();
    }
    // The same confirmation the Miners tab's make-permanent button shows for this product.
    PurchaseCompletePopup::ShowFor(GlobalStoreHelper::PermaOfflineLevels);
    ui_refs::SetActive(buyButton, false);
    // The Miners tab is told only while its object is switched on.
    if (generatorsPopUpUIManager != nullptr && ui_refs::IsAttached(*generatorsPopUpUIManager) &&
        generatorsPopUpUIManager->gameObject().ActiveSelf()) {
        generatorsPopUpUIManager->PermaOfflinePurchased();
    }
}
