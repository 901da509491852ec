/*
 * Shows and hides the home screen's box counters, runs the popup that grants a box, and removes
 * the shop's add-on notice. Fiesta and tap boost events set one flag each, and the counters return
 * when both are clear. The grant popup goes from Show through a delayed coroutine, which records
 * and credits the box, to ClaimButtonPressed or Hide.
 */
#include "ui/LootboxesHolderUI.h"

#include "addons/AddonGlobals.h"
#include "addons/LootboxesDataAccessor.h"
#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "platform/PlayerPrefs.h"
#include "rewards/RandomGiftManager.h"
#include "ui/GameUIManager.h"
#include "util/PopupAnimations.h"

void LootboxesHolderUI::Awake() {
    RandomGiftManager::OnFiestaStarted.AddListener(*this, [this](int) { SetReason(fiestaRunning_, true); });
    RandomGiftManager::OnFiestaEnded.AddListener(*this, [this] { SetReason(fiestaRunning_, false); });
    BoostManager::TapBoostStarted.AddListener(*this, [this] { SetReason(tapBoostRunning_, true); });
    BoostManager::TapBoostEnded.AddListener(*this, [this] { SetReason(tapBoostRunning_, false); });
}

void LootboxesHolderUI::SetReason(bool& reason, bool running) {
    reason = running;
    if (running) {
        if (LootboxesHolder) LootboxesHolder->SetActive(false);
        return;
    }
    TryShowBoxes();
}

// If the fiesta ends while a tap boost still runs, the early return keeps the holder hidden until
// TapBoostEnded leads here again.
void LootboxesHolderUI::TryShowBoxes() {
    if (fiestaRunning_ || tapBoostRunning_) return;
    if (LootboxesHolder) LootboxesHolder->SetActive(true);
}

namespace Lootboxes {

engine::EngineStatic<bool> LootboxesForExistingUsersUI::isInProgress{false};

bool LootboxesForExistingUsersUI::WasGranted() { return platform::PlayerPrefs::GetInt(GrantedKey) == 1; }

void LootboxesForExistingUsersUI::Show() {
    // GrantedKey is set after the delay in ShowNewUsers, so isInProgress has to stop a second Show
    // during that second; otherwise two coroutines would credit two boxes.
    if (WasGranted() || isInProgress) return;
    PrepareForShowingNew();
    StartCoroutine(ShowNewUsers());
}

void LootboxesForExistingUsersUI::PrepareForShowingNew() {
    // The object goes active with its fader and holders hidden, so they stay out of sight until
    // the delay is over.
    if (Fader) Fader->SetActive(false);
    if (HolderExistingUsers) HolderExistingUsers->SetActive(false);
    if (HolderNewUsers) HolderNewUsers->SetActive(false);
    gameObject().SetActive(true);
}

engine::Coroutine LootboxesForExistingUsersUI::ShowNewUsers() {
    isInProgress = true;
    co_await engine::WaitForSeconds(ShowDelaySeconds);
    // Owed first, then paid and saved: a crash in between never pays twice nor loses the box.
    platform::PlayerPrefs::SetInt(GrantedKey, 1);
    LootboxesDataAccessor::IncreaseLootboxAmount(LootboxType::Normal, 1);
    platform::PlayerPrefs::Save();
    gameObject().SetActive(true);
    if (HolderExistingUsers) HolderExistingUsers->SetActive(false);
    if (HolderNewUsers) HolderNewUsers->SetActive(true);
    if (Fader) Fader->SetActive(true);
    if (Fader && HolderNewUsers) PopupAnimations::Show(*Fader, *HolderNewUsers, 0.0f);
}

void LootboxesForExistingUsersUI::ClaimButtonPressed() {
    // The box is already credited: the overlay only opens it.
    if (GameUIManager* hub = GameUIManager::Of(GameCore::instance)) hub->ShowAddonsUnboxOverlay(LootboxType::Normal);
    Hide();
}

void LootboxesForExistingUsersUI::Hide() {
    if (HolderExistingUsers) HolderExistingUsers->SetActive(false);
    if (HolderNewUsers) HolderNewUsers->SetActive(false);
    gameObject().SetActive(false);
    isInProgress = false;
}

}  // namespace Lootboxes

void ShopAddonsUnlocksAtUI::OnEnable() {
    // Both conditions must hold: a player who has unlocked add-ons but never created one keeps the
    // notice.
    if (AddonGlobals::HasPlayerUnlockedAddons() && AddonGlobals::HasUserEverCreatedAddon()) {
        gameObject().SetActive(false);
    }
}
