/*
 * Runs a tap-value banner together with the coin's fire. Show stores the boost's values, records
 * the multiplier in the game core and lights the fire; Update counts down and keeps the current
 * boost's time equal to the banner's. When no time is left, Update hides the banner, which also
 * puts the fire out, and then reports the boost finished.
 */
#include "core/TapValueOverlay.h"

#include "core/BoostBannerText.h"
#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "core/TapArea.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"

namespace {

// The home screen's coin, whose fire burns while the banner runs.
TapArea* CoinTapArea() {
    GameCore* core = GameCore::instance;
    // Null without a game core, or when its tap area is not a TapArea; callers then skip the fire.
    return core != nullptr ? dynamic_cast<TapArea*>(core->tapArea) : nullptr;
}

}  // namespace

std::string TapValueOverlay::BodyText() const {
    return "TAP FAST!\n<color=" + color + ">x" + std::to_string(multiplier) + "</color> for <color=" + color + ">" +
           boost_banner::CeilSeconds(time) + "</color> seconds";
}

void TapValueOverlay::Show(int value, float timeInSeconds, int myLevel) {
    if (ui_refs::IsAttached(*this)) {
        gameObject().SetActive(true);
    }
    engine::Audio::Play(AudioIDs::tapFastBoost);
    multiplier = value;
    level = myLevel;
    // BodyText reads the colour, multiplier and time, so all three must be set before the first
    // text is built. Update reuses them for every redraw.
    color = boost_banner::LevelColor(myLevel);
    time = timeInSeconds;
    ui_refs::SetText(body, BodyText());
    isRunning = true;
    if (GameCore::instance != nullptr) {
        GameCore::instance->lastTapValueMultiplier = value;
    }
    if (TapArea* coin = CoinTapArea()) {
        coin->ShowFireAnimation();
    }
}

void TapValueOverlay::Hide() {
    // The fire goes out even if the banner itself is no longer attached.
    if (TapArea* coin = CoinTapArea()) {
        coin->HideFireAnimation();
    }
    if (ui_refs::IsAttached(*this)) {
        gameObject().SetActive(false);
    }
}

void TapValueOverlay::Update() {
    if (!isRunning) {
        return;
    }
    BoostManager* boosts = BoostManager::instance;
    if (time > 0) {
        time -= engine::Time::DeltaTime();
        ui_refs::SetText(body, BodyText());
        if (boosts != nullptr && boosts->currentTapValueBoost) {
            boosts->currentTapValueBoost->SetTime(time);
        }
        return;
    }
    time = 0;
    ui_refs::SetText(body, "");
    // Must be false before BoostFinished is called, or the next frame would end the boost again.
    isRunning = false;
    Hide();
    if (boosts != nullptr) {
        if (boosts->currentTapValueBoost) {
            boosts->currentTapValueBoost->SetTime(0);
        }
        boosts->BoostFinished(BoostManager::BoostType::TapValue);
    }
}
