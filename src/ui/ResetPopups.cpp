/*
 * Leads the player through a progress reset, from the information popup to a confirmation and the
 * reset itself. ResetInfoPopup passes on to the hub, which opens the reset progress popup; both
 * confirmations end in ResetConfirmation::PerformReset. ResetProgress1Popup has a side path:
 * buying the permanent offline levels closes it and opens ResetProgress2Popup, so the purchase
 * alone does not reset anything.
 */
#include "ui/ResetPopups.h"

#include "addons/Addon.h"
#include "addons/AddonsHolder.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/PlayerData.h"
#include "core/PrestigeManager.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "platform/TextFormat.h"
#include "shop/GlobalStoreHelper.h"
#include "shop/PurchaseCompletePopup.h"
#include "ui/GameUIManager.h"
#include "ui/PrestigeUI.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"

namespace {

GameCore* Core() { return GameCore::instance; }

// A missing core or player counts as not owned, so the popups then show their unowned state.
bool OwnsPermanentOfflineLevels() {
    const PlayerData* player = Core() != nullptr ? Core()->GetPlayerData() : nullptr;
    return player != nullptr && player->permaBoostOfflineLevel == 1;
}

// Works from both sides: first each miner's add-on is detached from it, then the holder clears its
// assignments. The holder step runs even when there is no generator manager.
void TakeAddonsOffMiners(const GameCore& core) {
    if (const GeneratorManager* miners = core.GetGeneratorManager()) {
        for (const auto& miner : miners->generators()) {
            if (miner->HasAssignedAddon()) miner->GetAddon().RemoveFromGenerator();
        }
    }
    AddonsHolder::UnassignAll();
}

}  // namespace

// ---- information -----------------------------------------------------------------------------

std::string ResetInfoPopup::BonusLine(double value) {
    return "With your next reset you will start over with <color=yellow>" + platform::TextFormat::N0(value) +
           "%</color> increased income!";
}

void ResetInfoPopup::Show(bool firstReset) {
    StandardPopup::Show();
    const bool permanent = OwnsPermanentOfflineLevels();
    // At most one icon shows: the first when the levels are permanent, the second when they are
    // not and some miner is supercharged, otherwise neither.
    ui_refs::SetActive(icon_offlinelevel_1, permanent);
    ui_refs::SetActive(icon_offlinelevel_2, GameUIManager::AnyMinerSupercharged() && !permanent);
    // A first reset gets a continue button with its own close button; the other entry gets a
    // single close button.
    ui_refs::SetActive(closeButton2, firstReset);
    ui_refs::SetActive(continueButton, firstReset);
    ui_refs::SetActive(closeButton1, !firstReset);
}

void ResetInfoPopup::UpdateHypeBonus(double value) { ui_refs::SetText(bonusText, BonusLine(value)); }

void ResetInfoPopup::OnContinuePressed() {
    gameObject().SetActive(false);
    engine::Audio::Play(AudioIDs::click);
    if (GameUIManager* hub = GameUIManager::Of(Core())) hub->ShowResetProgressPopup();
}

// ---- the reset -------------------------------------------------------------------------------

void ResetConfirmation::PerformReset() {
    engine::Audio::Play(AudioIDs::click);
    engine::Audio::Play(AudioIDs::minerUnlock);
    GameCore* core = Core();
    // Without a prestige manager nothing is reset, although the caller has already closed its
    // popup and the sounds have played.
    if (core == nullptr || core->GetPrestigeManager() == nullptr) return;
    core->GetPrestigeManager()->BuyResetItem();
    GameUIManager* hub = GameUIManager::Of(core);
    // The hub and the hype screen are optional: without them the reset, the add-on removal and the
    // save below still happen.
    if (hub != nullptr) hub->SetNotificationEnabled("PRES", false);
    PrestigeUI* hype = hub != nullptr ? hub->Prestige() : nullptr;
    if (hype != nullptr) hype->Hide(false);
    TakeAddonsOffMiners(*core);
    core->SaveGame(true, false);
}

void ResetProgress2Popup::OnReset() {
    gameObject().SetActive(false);
    ResetConfirmation::PerformReset();
}

void ResetProgress1Popup::OnReset() {
    gameObject().SetActive(false);
    ResetConfirmation::PerformReset();
}

void ResetProgress1Popup::Show() {
    StandardPopup::Show();
    // Decided at each opening, so an owner of the permanent levels is not offered them again.
    ui_refs::SetActive(buyButton, !OwnsPermanentOfflineLevels());
    GlobalStoreHelper::MarkBuyButton(buyButton);
}

void ResetProgress1Popup::OnMakePurchase() {
    engine::Audio::Play(AudioIDs::click);
    const engine::Ref<ResetProgress1Popup> self = this;
    // Registered before the purchase starts, so the answer finds its handler. The product id is
    // ignored, since this popup buys a single product.
    GlobalStoreHelper::Init([self](const std::string&) {
        if (ResetProgress1Popup* popup = self) popup->ProductPurchased();
    });
    GlobalStoreHelper::PurchaseItem(GlobalStoreHelper::PermaOfflineLevels);
}

void ResetProgress1Popup::ProductPurchased() {
    // If the popup was closed while the store was busy, the follow-up popups are skipped.
    if (ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy()) StartCoroutine(PurchaseConfirmationStep());
}

engine::Coroutine ResetProgress1Popup::PurchaseConfirmationStep() {
    for (int frame = 0; frame < 4; ++frame) co_await engine::WaitForFrame();
    PurchaseCompletePopup::ShowFor(GlobalStoreHelper::PermaOfflineLevels);
    ui_refs::SetActive(buyButton, false);
    // Nothing is awaited after this line, so the coroutine still reaches the next popup although
    // its own object has just been switched off.
    gameObject().SetActive(false);
    if (resetProgress2Popup != nullptr) resetProgress2Popup->Show();
}
