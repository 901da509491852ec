/*
 * Shows the player's level and the earnings toward the next one, and runs the celebration for a
 * level just reached. UpdateCash pulls both values from the game core, rewriting the texts on a
 * change of level and the bar on each call. PlayLevelUpAnimation swaps the level text for the
 * animated objects and starts EndCelebration, which swaps them back; the two share
 * levelUpAnimIsPlaying and the coroutine handle.
 */
#include "ui/PlayerLevelUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/WorldProgress.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "util/AudioIDs.h"
#include "util/HapticFeedbackController.h"
#include "util/SimpleProgressBar.h"
#include "util/UiRefs.h"

namespace {

constexpr int kCelebrationPulses = 3;
constexpr float kPulseSpacing = 0.1f;

}  // namespace

float PlayerLevelUI::Progress(double earned, double prev, double next) {
    const double span = next - prev;
    // The negated test also catches NaN, as when both thresholds are infinite and their difference
    // is undefined.
    if (!(span > 0.0) || !std::isfinite(span)) return 1.0f;
    // With prev 100, next 300 and earned 150 the share is 50 / 200 = 0.25.
    const double share = (earned - prev) / span;
    // clamp would hand a NaN straight through to the bar.
    if (std::isnan(share)) return 0.0f;
    return static_cast<float>(std::clamp(share, 0.0, 1.0));
}

void PlayerLevelUI::UpdateCash() { UpdateUI(); }

void PlayerLevelUI::UpdateUI() {
    const GameCore* core = GameCore::instance;
    const PlayerData* player = core != nullptr ? core->GetPlayerData() : nullptr;
    if (player == nullptr) return;
    // The texts change only with the level; the bar moves with every payment.
    if (player->level != shownLevel_) {
        shownLevel_ = player->level;
        // Level 0 shows as 1; the wider type keeps the largest int from overflowing.
        const std::string shown = std::to_string(static_cast<long long>(player->level) + 1);
        ui_refs::SetText(levelText, shown);
        ui_refs::SetText(levelUpText, shown);
    }
    if (progressBar != nullptr) {
        const WorldProgress& world = core->worldProgress;
        progressBar->SetProgress(Progress(player->cashTotalSession, world.GetCostsForPrevLevel(), world.GetCostsForNextLevel()));
    }
}

void PlayerLevelUI::SetCelebrationActive(bool active) {
    ui_refs::SetActive(levelupBarAnim, active);
    ui_refs::SetActive(levelupNumberAnim, active);
}

void PlayerLevelUI::PlayLevelUpAnimation() {
    // Off first and on again below, so that a celebration already running starts over.
    SetCelebrationActive(false);
    // The earlier timer would otherwise end the new celebration before its 2.5 seconds are up.
    StopCoroutine(levelUpDelay);
    if (HapticFeedbackController* haptics = HapticFeedbackController::instance()) {
        haptics->TriggerFeedbackMultipleTimes(HapticTypes::MediumImpact, kCelebrationPulses, kPulseSpacing);
    }
    // A second level reached during a celebration is silent.
    if (!levelUpAnimIsPlaying) engine::Audio::Play(AudioIDs::newItem);
    levelUpAnimIsPlaying = true;
    if (levelText != nullptr) ui_refs::SetActive(&levelText->gameObject(), false);
    SetCelebrationActive(true);
    if (levelupNumberAnim != nullptr) {
        if (auto* animator = levelupNumberAnim->GetComponent<engine::ui::Animator>()) animator->Play(levelUpAnimState);
    }
    if (ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy()) levelUpDelay = StartCoroutine(EndCelebration());
}

engine::Coroutine PlayerLevelUI::EndCelebration() {
    co_await engine::WaitForSeconds(celebrationSeconds);
    levelUpAnimIsPlaying = false;
    if (levelText != nullptr) ui_refs::SetActive(&levelText->gameObject(), true);
    SetCelebrationActive(false);
}
