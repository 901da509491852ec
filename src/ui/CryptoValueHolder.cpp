/*
 * Counts frame time down to a refresh about once a second, which turns the saved boost seconds
 * into the timer text, the bar and the core's adBoostActive flag. The two visible flags remember
 * which look is on, so the objects are switched when the state changes and not at each refresh. A
 * player with permanently removed ads takes a branch of its own that bypasses those flags.
 */
#include "ui/CryptoValueHolder.h"

#include <algorithm>
#include <string>

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/SaveGameManager.h"
#include "platform/Log.h"
#include "platform/TextFormat.h"
#include "ui/GameUIManager.h"
#include "ui/StandardPopup.h"
#include "ui/TutorialManager.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"

namespace {

TutorialManager* Tutorial() { return TutorialManager::Of(GameCore::instance); }

// False also when there is no tutorial manager, so a caller that needs the manager must still test
// it for null.
bool HasSeenAdBoostTip() {
    const TutorialManager* tutorial = Tutorial();
    return tutorial != nullptr && tutorial->HasSeenAdBoostTutorial();
}

}  // namespace

std::string CryptoValueHolder::FormatRemaining(int seconds) {
    const int r = std::max(0, seconds);
    using platform::TextFormat;
    // 3725 seconds give 1, 62 % 60 = 2 and 5, so "01:02:05". The hours are not wrapped at a day:
    // 90000 seconds read "25:00:00".
    return TextFormat::ZeroPad(r / 3600, 2) + ":" + TextFormat::ZeroPad(r / 60 % 60, 2) + ":" + TextFormat::ZeroPad(r % 60, 2);
}

void CryptoValueHolder::Start() { ShowDeactiveState(); }

void CryptoValueHolder::Update() {
    updateCounter -= engine::Time::DeltaTime();
    // The counter keeps falling while the game has not started, so the first frame after the start
    // refreshes at once.
    if (updateCounter > 0 || GameCore::instance == nullptr || !GameCore::instance->gameStarted) return;
    updateCounter = 1.0f;
    Refresh();
}

void CryptoValueHolder::Refresh() {
    GameCore& core = *GameCore::instance;
    const int remaining = SaveGameManager::GetAdBoostRemainingSeconds();
    ui_refs::SetText(timerText, FormatRemaining(remaining));
    if (timer_bar != nullptr) {
        const engine::Vector3 scale = timer_bar->transform().LocalScale();
        // The bar's full width stands for 24 hours: 43200 seconds scale x to 0.5. The other two
        // axes keep their scene values.
        timer_bar->transform().SetLocalScale({static_cast<float>(remaining / 3600.0 / 24.0), scale.y, scale.z});
    }
    const PlayerData* player = core.GetPlayerData();
    if (player != nullptr && player->permaRemoveAds == 1) {
        core.adBoostActive = true;
        ui_refs::SetActive(timer_on, false);
        ui_refs::SetActive(timer_off, false);
        ui_refs::SetActive(x2Icon, true);
        ui_refs::SetActive(boostOffIcon, false);
        return;
    }
    if (remaining != 0) {
        // The tip also counts as unseen without a manager, hence the second test before the call.
        if (!HasSeenAdBoostTip() && Tutorial() != nullptr) Tutorial()->SkipAdBoostTutorial();
        core.adBoostActive = true;
        if (!activeStateVisible) ShowActiveState();
    } else {
        core.adBoostActive = false;
        if (HasSeenAdBoostTip()) {
            if (activeStateVisible) ShowDeactiveState();
        } else if (!tutorialStateVisible) {
            ShowTutorialState();
        }
    }
    // Comes after adBoostActive is set, so the value of one coin is asked for with the flag
    // already up to date.
    if (GameUIManager* hub = GameUIManager::Of(&core)) hub->RefreshCoinValue(core.GetCashForCoins(1));
}

void CryptoValueHolder::ShowActiveState() {
    platform::Log::Info("!!!! ShowActiveState");
    ui_refs::SetActive(x2Icon, true);
    ui_refs::SetActive(boostOffIcon, false);
    ui_refs::SetActive(timer_on, true);
    ui_refs::SetActive(timer_off, false);
    activeStateVisible = true;
}

void CryptoValueHolder::ShowDeactiveState() {
    platform::Log::Info("!!!! ShowDeactiveState");
    ui_refs::SetActive(x2Icon, false);
    ui_refs::SetActive(boostOffIcon, true);
    ui_refs::SetActive(timer_on, false);
    ui_refs::SetActive(timer_off, true);
    activeStateVisible = false;
}

void CryptoValueHolder::ShowTutorialState() {
    platform::Log::Info("!!!! ShowTutorialState");
    ui_refs::SetActive(x2Icon, false);
    ui_refs::SetActive(boostOffIcon, false);
    ui_refs::SetActive(timer_on, true);
    ui_refs::SetActive(timer_off, false);
    // Cleared so that a boost starting from this look still passes the test in Refresh and shows
    // the active look.
    activeStateVisible = false;
    tutorialStateVisible = true;
}

void CryptoValueHolder::SetCoinSprite(const engine::ui::Sprite& sprite) {
    if (coinImage != nullptr) coinImage->SetSprite(sprite);
}

void CryptoValueHolder::AdBoostButtonPressed() {
    if (!TutorialManager::tutorialCompleted) return;
    engine::Audio::Play(AudioIDs::click);
    if (adBoostPopup != nullptr) adBoostPopup->Show();
    HideArrow();
}

void CryptoValueHolder::ShowArrow() { ui_refs::SetActive(tutorialArrow, true); }

void CryptoValueHolder::HideArrow() { ui_refs::SetActive(tutorialArrow, false); }
