/*
 * Runs a tap-speed banner from Show to its end. Show stores the seconds and the factor; Update
 * then takes off each frame's time, rewrites the text and copies the remaining time into the
 * current boost, until it reports the boost finished.
 */
#include "core/TapSpeedOverlay.h"

#include "core/BoostBannerText.h"
#include "core/BoostManager.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "util/UiRefs.h"

std::string TapSpeedOverlay::BodyText() const {
    return "Hold to tap " + std::to_string(multiplier) + " times for " + boost_banner::CeilSeconds(time) + " seconds";
}

void TapSpeedOverlay::Show(int value, float timeInSeconds) {
    if (ui_refs::IsAttached(*this)) {
        gameObject().SetActive(true);
    }
    time = timeInSeconds;
    multiplier = value;
    ui_refs::SetText(body, BodyText());
    isRunning = true;
}

void TapSpeedOverlay::Hide() {
    if (ui_refs::IsAttached(*this)) {
        gameObject().SetActive(false);
    }
}

void TapSpeedOverlay::Update() {
    if (!isRunning) {
        return;
    }
    BoostManager* boosts = BoostManager::instance;
    if (time > 0) {
        time -= engine::Time::DeltaTime();
        ui_refs::SetText(body, BodyText());
        if (boosts != nullptr && boosts->currentTapSpeedBoost) {
            boosts->currentTapSpeedBoost->SetTime(time);
        }
        return;
    }
    // The frame that uses up the time still returns above, so the end comes one frame later, when
    // time may be slightly below 0.
    time = 0;
    ui_refs::SetText(body, "");
    // Cleared before the end is reported, so it is reported once per Show.
    isRunning = false;
    Hide();
    if (boosts != nullptr) {
        if (boosts->currentTapSpeedBoost) {
            boosts->currentTapSpeedBoost->SetTime(0);
        }
        boosts->BoostFinished(BoostManager::BoostType::TapSpeed);
    }
}
