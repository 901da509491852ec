/*
 * Handles presses on the coin: each accepted press pays one tap, and holding it starts the
 * auto-tapper. OnPointerDown filters by distance and hands over to TouchDown, which counts fingers
 * and calls Tap, while TouchExit counts them down again. Update uses that finger count to run the
 * start delay and the auto-tap labels, and corrects it when a release was lost. Most references
 * are tested for null, so a missing coin, pool or core skips its part.
 */
#include "core/TapArea.h"

#include <algorithm>
#include <array>

#include "core/CryptoManager.h"
#include "core/GameCore.h"
#include "core/GlobalSettings.h"
#include "core/IFirstRunTutorial.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "core/TapCashOverlay.h"
#include "core/TapUpgrades.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "norvane/CurrentPlatform.h"
#include "platform/PlayerPrefs.h"
#include "rewards/QuestManager.h"
#include "util/AudioIDs.h"
#include "util/SceneObjectPool.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

namespace {

// Taps per second paid, and visual taps shown, by permanent auto-miner level 0..6.
constexpr std::array<float, 7> kAutoTapSpeed{0, 20, 30, 40, 50, 50, 50};
// Needs as many entries as kAutoTapSpeed, since AutoTap checks the level against that table only.
// At level 4, 50 taps per second are paid but 35 are shown.
constexpr std::array<float, 7> kAutoTapAnimation{0, 15, 20, 30, 35, 50, 50};

void ScaleTo(engine::GameObject& target, float scale, float time, const std::string& ease) {
    VyTween::ScaleTo(target, VyTweenObject(scale, scale, 1.0f, time, 0.0f, ease, true, false));
}

}  // namespace

void TapArea::OnPointerDown(const engine::PointerEventData& eventData) {
    if (UICam != nullptr) {
        // Press and centre are both converted to world space, so tapRadius is a world distance. A
        // press exactly on the radius is refused, and without a camera no press is filtered out.
        const engine::Vector3 press = UICam->ScreenToWorldPoint(eventData.position);
        const engine::Vector3 centre = UICam->ScreenToWorldPoint(transform().Position().XY());
        if (engine::Vector2::Distance(press.XY(), centre.XY()) >= tapRadius) return;
    }
    TouchDown();
}

void TapArea::TouchDown() {
    ++fingerCount;
    // Only the first finger squashes the coin; further fingers still pay through Tap.
    if (fingerCount == 1) Squash(0.97f, 0.95f);
    const PlayerData* player = GameCore::instance != nullptr ? GameCore::instance->GetPlayerData() : nullptr;
    // Loads the rates for the current auto-miner level on each press, so an upgrade takes effect
    // from the next press on.
    if (player != nullptr && player->permaBoostAutoMiner > 0) AutoTap();
    Tap();
}

void TapArea::Tap() {
    engine::Audio::Play(AudioIDs::coinTap);
    GameCore* core = GameCore::instance;
    if (core == nullptr) return;
    const double coins = TapUpgrades::GetCoinsPerTap();
    core->AddCoins(coins, true);
    core->AddTap();
    // The tutorial is held weakly, so lock gives null once it is gone and the tap goes on without
    // it.
    if (const auto tutorial = core->tutorialManager.lock(); tutorial != nullptr && !tutorial->IsTutorialCompleted()) {
        tutorial->CoinTapped();
    }
    // This cash value feeds the label and the progress of a MINE quest; the player was already
    // credited in coins above.
    const double cash = core->GetCashForCoins(coins, CryptoManager::GetCurrentCoinValue(), false);
    const QuestManager* quests = core->GetQuestManager();
    if (quests != nullptr && quests->currQuest && quests->currQuest->GetQuestType() == "MINE") {
        core->AddMinedInQuest(cash);
    }
    ShowCashOverlay(cash);
}

// Despite the name it performs no tap. It loads the two rates for the auto-miner level: level 2
// gives 30 paid and 20 shown per second.
void TapArea::AutoTap() {
    const PlayerData* player = GameCore::instance != nullptr ? GameCore::instance->GetPlayerData() : nullptr;
    if (player == nullptr || player->permaBoostAutoMiner < 0) return;
    const auto level = static_cast<std::size_t>(player->permaBoostAutoMiner);
    if (level >= kAutoTapSpeed.size()) return;  // above the table: keep what was loaded
    autoTapSpeed = kAutoTapSpeed[level];
    autoTapAnimationAmount = kAutoTapAnimation[level];
}

// Plays the sound and shows a label for one tap's worth of cash, but adds neither coins nor taps.
void TapArea::MultiTapVisualization() {
    engine::Audio::Play(AudioIDs::coinTap);
    const GameCore* core = GameCore::instance;
    if (core == nullptr) return;
    ShowCashOverlay(core->GetCashForCoins(TapUpgrades::GetCoinsPerTap(), CryptoManager::GetCurrentCoinValue(), false));
}

void TapArea::TouchExit() {
    // Tested before the count goes down, so the coin springs back and the release event fires only
    // when the last finger lifts.
    if (fingerCount == 1) Squash(0.95f, 1.0f);
    if (fingerCount == 1) OnCoinTapReleased.Invoke();
    --fingerCount;
    // A release without a counted press, such as one refused by the radius test, would take the
    // count to -1. It is put back to 0, and the start delay is rearmed for the next hold.
    if (fingerCount <= 0) {
        isAutoTapperActive = false;
        fingerCount = 0;
        timeCounter = autoTapStartDelay;
    }
}

// Forces the count to 1 so that TouchExit takes its last-finger path: with three fingers counted,
// the coin is still released in one step and the event fires once.
void TapArea::ReleaseLastFinger() {
    fingerCount = 1;
    TouchExit();
}

// Ended and cancelled touches can still be in the list for the frame, so the phase decides. An
// empty list means nothing is down.
bool TapArea::AnyPointerDown() const {
    return std::any_of(engine::Input::Touches().begin(), engine::Input::Touches().end(), [](const engine::Touch& touch) {
        return touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled;
    });
}

void TapArea::Update() {
    const float dt = engine::Time::DeltaTime();
    // A press whose release never reached the coin (its object was switched off meanwhile, or the
    // platform sent a second press for the same finger) would keep the auto-tapper paying for
    // good: once no pointer is down anywhere, the coin is released.
    if (fingerCount > 0 && !AnyPointerDown()) ReleaseLastFinger();

    // The stored setting is read only while a finger is down: a lookup in the store every frame
    // for a coin nobody holds cost a measurable share of the frame.
    if (fingerCount >= 1 && autoTapSpeed > 0 && GlobalSettings::IsAutotapperOn()) {
        // Counts down the start delay and stays at or below 0 while the hold lasts, so the delay
        // is served once per hold.
        timeCounter -= dt;
        if (timeCounter <= 0) {
            if (multiTapVisualizationUpdate > 0) {
                multiTapVisualizationUpdate -= dt;
            } else {
                isAutoTapperActive = true;
                MultiTapVisualization();
                // At 20 labels per second the next one is due after 0.05 seconds. At most one is
                // shown per frame, so the rate is an upper bound. In the tables this amount is 0
                // only where autoTapSpeed is too, which the test above excludes.
                multiTapVisualizationUpdate = 1.0f / autoTapAnimationAmount;
            }
        }
    }
    cashLanes.Advance(dt);
    pauseCountRefreshTimer += dt;
    if (pauseCountRefreshTimer > 2.0f) {
        pauseCount = 0;
        // Subtracting keeps the part of the frame beyond 2 seconds. The windows are fixed, so
        // pauses on both sides of a reset are not added together.
        pauseCountRefreshTimer -= 2.0f;
    }
}

void TapArea::OnApplicationPause(bool paused) {
    if (!paused) {
        if (coin != nullptr) {
            // Pausing clears the finger count without TouchExit, so the coin may still be squashed
            // and is brought back to full size here.
            VyTween::Stop(*coin);
            ScaleTo(*coin, 1.0f, 1.0f, VyTween::EaseType_easeOutElastic);
        }
        return;
    }
    fingerCount = 0;
    isAutoTapperActive = false;
    ++pauseCount;
    CheckMultiTouchWarning();
}

void TapArea::CheckMultiTouchWarning() {
    // Needs four pauses since the last reset of pauseCount, on an iOS tablet.
    if (pauseCount < 4 || Norvane::CurrentPlatform::DeviceClass() != "TABLET" ||
        Norvane::CurrentPlatform::Platform() != "iOS") {
        return;
    }
    if (platform::PlayerPrefs::GetInt(PlayerPrefKeys::HAS_SEEN_MULTI_TOUCH_WARNING) == 1) return;
    // Stored before the popup is requested, so later calls stop at the test above.
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::HAS_SEEN_MULTI_TOUCH_WARNING, 1);
    const std::shared_ptr<IGameScreens> screens = GameCore::instance != nullptr ? GameCore::instance->gameUI.lock() : nullptr;
    if (screens) screens->ShowMultiTouchInfoPopup();
}

void TapArea::SetCoinSprite(const engine::ui::Sprite& sprite) {
    if (coin == nullptr) return;
    if (auto* image = coin->GetComponent<engine::ui::Image>()) image->SetSprite(sprite);
}

void TapArea::ShowFireAnimation() {
    if (fireAnimation == nullptr) return;
    // A switch-off still waiting from HideFireAnimation would otherwise turn off the fire that is
    // being shown now.
    StopCoroutine(fireOff_);
    fireAnimation->SetActive(true);
    VyTween::Stop(*fireAnimation);
    fireAnimation->transform().SetLocalScale({0.3f, 0.3f, 0.0f});
    VyTween::ScaleIn(*fireAnimation, 0.35f, 0.0f, VyTween::EaseType_easeOutBack, false);
}

void TapArea::HideFireAnimation() {
    if (fireAnimation == nullptr) return;
    VyTween::Stop(*fireAnimation);
    // Starts from full size even if the fire was still growing in.
    fireAnimation->transform().SetLocalScale({1.0f, 1.0f, 0.0f});
    VyTween::ScaleOut(*fireAnimation, 0.35f, 0.0f, VyTween::EaseType_easeInBack, false);
    fireOff_ = StartCoroutine(SwitchFireOffLater());
}

engine::Coroutine TapArea::SwitchFireOffLater() {
    // Slightly longer than the 0.35 second shrink, so the object goes off after the tween has
    // ended.
    co_await engine::WaitForSeconds(0.4f);
    if (fireAnimation != nullptr) fireAnimation->SetActive(false);
}

void TapArea::ShowCashOverlay(double cash) {
    if (tapCashOverlayPool == nullptr) return;
    engine::GameObject* label = tapCashOverlayPool->GetPooledObject();
    if (label == nullptr) return;  // an exhausted pool that may not grow shows nothing; the tap still pays
    auto* overlay = label->GetComponent<TapCashOverlay>();
    if (overlay == nullptr) return;
    overlay->Show(cash);
    // Taken only once a label is certain, so a tap without one uses up no lane. The lane is an
    // offset added to the position the label has after Show.
    const engine::Vector2 lane = cashLanes.Take();
    const engine::Vector3 rest = label->transform().LocalPosition();
    label->transform().SetLocalPosition({rest.x + lane.x, rest.y + lane.y, rest.z});
    // The newest label draws over any older one still fading beside it.
    label->transform().SetAsLastSibling();
}

// Jumps to the first scale and springs to the second within a second. The earlier tween is stopped
// first, so quick presses do not leave two of them working on the coin.
void TapArea::Squash(float from, float to) {
    if (coin == nullptr) return;
    VyTween::Stop(*coin);
    coin->transform().SetLocalScale({from, from, 1.0f});
    ScaleTo(*coin, to, 1.0f, VyTween::EaseType_easeOutElastic);
}
