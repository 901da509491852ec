/*
 * Runs the achievement banner from appearing to vanishing. ShowAchievementInfoText resets the
 * holder to scale zero, starts GrowHoldShrink and fills in the title, icon and stars; the
 * coroutine then does the timed scaling and switches the object off. showing_ keeps the handle of
 * that run, so a new message or a press can cancel it.
 */
#include "ui/AchievementInfo.h"

#include "core/GameCore.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/AchievementsUI.h"
#include "ui/GameUIManager.h"
#include "util/AudioIDs.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

namespace {
// The banner grows in, stays readable for three seconds and shrinks away.
constexpr float kGrowSeconds = 0.4f;
constexpr float kHoldSeconds = 3.0f;
}  // namespace

void AchievementInfo::Awake() {
    if (holder != nullptr) {
        holder->transform().SetLocalScale({0, 0, 1});
        holder->SetActive(true);
    }
}

void AchievementInfo::ShowAchievementInfoText(const std::string& achText, int level, int maxLevel,
                                              const engine::ui::Sprite& icon) {
    engine::Audio::Play(AudioIDs::notification);
    gameObject().SetActive(true);
    VyTween::Stop(gameObject());
    if (holder != nullptr) {
        VyTween::Stop(*holder);
        holder->transform().SetLocalScale({0, 0, 1});
        // A full run lasts 0.4 + 3.0 + 0.4 = 3.8 seconds. Without this stop, a banner shown again
        // after 2 seconds would be switched off by the old run 1.8 seconds later.
        StopCoroutine(showing_);
        showing_ = StartCoroutine(GrowHoldShrink());
    }
    if (achievementTitleText != nullptr) achievementTitleText->SetText(achText);
    if (achievementIcon != nullptr) achievementIcon->SetSprite(icon);
    for (int i = 0; i < 5; ++i) {
        // With level 2 of maxLevel 3, three star objects show and two of them are filled.
        if (stars[static_cast<std::size_t>(i)] != nullptr) stars[static_cast<std::size_t>(i)]->SetActive(i < maxLevel);
        if (stars_fill[static_cast<std::size_t>(i)] != nullptr) stars_fill[static_cast<std::size_t>(i)]->SetActive(i < level);
    }
}

engine::Coroutine AchievementInfo::GrowHoldShrink() {
    VyTween::ScaleTo(*holder, VyTweenObject(1, 1, 1, kGrowSeconds, 0, VyTween::EaseType_easeOutBack, true, false));
    // The wait starts together with the growing, so it covers both the growing time and the hold.
    co_await engine::WaitForSeconds(kGrowSeconds + kHoldSeconds);
    // The holder is tested again because it may have gone during the wait.
    if (holder == nullptr) co_return;
    VyTween::ScaleTo(*holder, VyTweenObject(0, 0, 0, kGrowSeconds, 0, VyTween::EaseType_easeInBack, true, false));
    co_await engine::WaitForSeconds(kGrowSeconds);
    // Gone from sight, gone from the screen: nothing of it stays in front of the coin.
    gameObject().SetActive(false);
}

void AchievementInfo::InfoPressed() {
    engine::Audio::Play(AudioIDs::click);
    if (GameUIManager* hub = GameUIManager::Of(GameCore::instance)) {
        hub->CloseAllPopups();
        hub->ShowAchievements();
    }
    // A press cuts the sequence short, so the scale is put back to zero here by hand and the timed
    // switch-off is no longer needed.
    StopCoroutine(showing_);
    VyTween::Stop(gameObject());
    if (holder != nullptr) {
        VyTween::Stop(*holder);
        holder->transform().SetLocalScale({0, 0, 1});
    }
    gameObject().SetActive(false);
}
