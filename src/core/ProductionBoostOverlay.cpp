/*
 * Runs the countdown of a production boost and its banner text. Show loads the values and starts
 * the clock, and Update then carries the remaining time to the store, the boost and the text. Once
 * the time is used up, a later Update clears all three, reports the end to BoostManager and hides
 * the banner.
 */
#include "core/ProductionBoostOverlay.h"

#include <algorithm>
#include <cmath>

#include "core/BoostBannerText.h"
#include "core/BoostManager.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "platform/PlayerPrefs.h"
#include "platform/TextFormat.h"
#include "util/UiRefs.h"

std::string ProductionBoostOverlay::FormatTime(double seconds) {
    // For 3723 seconds this gives 1 hour, 2 minutes and 3 seconds, so the text is 1:02:03.
    const double hours = std::floor(seconds / 3600);
    const auto minutes = static_cast<std::int64_t>(std::floor(std::fmod(seconds / 60, 60)));
    const auto secs = static_cast<std::int64_t>(std::floor(std::fmod(seconds, 60)));
    const std::string hoursText = platform::TextFormat::RoundTrip(hours);
    const std::string rest = platform::TextFormat::ZeroPad(minutes, 2) + ":" + platform::TextFormat::ZeroPad(secs, 2);
    return hoursText == "0" ? rest : hoursText + ":" + rest;
}

std::string ProductionBoostOverlay::BodyText() const {
    // The last countdown step can take time just below 0, and flooring a negative value would show
    // -1 hours.
    const double left = std::max(0.0, static_cast<double>(time));
    return "<color=" + color + ">x" + std::to_string(multiplier) + "</color> mining power on all Miners for <color=" +
           color + ">" + FormatTime(left) + "</color>";
}

void ProductionBoostOverlay::Show(int value, float timeInSeconds, int myLevel) {
    if (ui_refs::IsAttached(*this)) {
        gameObject().SetActive(true);
    }
    ui_refs::SetActive(naviAnimation, true);
    level = myLevel;
    multiplier = value;
    color = boost_banner::LevelColor(myLevel);
    time = timeInSeconds;
    ui_refs::SetText(body, BodyText());
    isRunning = true;
}

// Changes visibility only; isRunning and time keep their values, so hiding is not what ends the
// boost.
void ProductionBoostOverlay::Hide() {
    ui_refs::SetActive(naviAnimation, false);
    if (ui_refs::IsAttached(*this)) {
        gameObject().SetActive(false);
    }
}

void ProductionBoostOverlay::Update() {
    if (!isRunning) {
        return;
    }
    BoostManager* boosts = BoostManager::instance;
    // A step that uses up the time still returns from this branch, so the ending below runs on the
    // next Update. Show with 0 seconds goes straight to the ending.
    if (time > 0) {
        time -= engine::Time::DeltaTime();
        platform::PlayerPrefs::SetFloat(BoostManager::currentBoostTimeSaveID, time);
        if (boosts != nullptr && boosts->currentProdBoost) {
            boosts->currentProdBoost->SetTime(time);
        }
        ui_refs::SetText(body, BodyText());
        return;
    }
    time = 0;
    ui_refs::SetText(body, "");
    // From here on Update returns at its first test, so one Show leads to one BoostFinished call.
    isRunning = false;
    platform::PlayerPrefs::SetFloat(BoostManager::currentBoostTimeSaveID, 0.0f);
    if (boosts != nullptr) {
        if (boosts->currentProdBoost) {
            boosts->currentProdBoost->SetTime(0);
        }
        // Called after the stored time and the boost's own time are both 0, so neither still holds
        // a remainder when the boost is reported finished.
        boosts->BoostFinished(BoostManager::BoostType::Production);
    }
    Hide();
}
