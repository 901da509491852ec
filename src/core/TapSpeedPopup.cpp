/*
 * Presents a tap-speed boost and hands it on when the player accepts: Show keeps the offered
 * values, and StartButtonPressed closes the popup and passes them to the overlay, which does the
 * counting down.
 */
#include "core/TapSpeedPopup.h"

#include <string>

#include "core/BoostManager.h"
#include "core/BoostUIHandler.h"
#include "core/TapSpeedOverlay.h"
#include "engine/audio/Audio.h"
#include "platform/TextFormat.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"

void TapSpeedPopup::Show(int value, float timeInSeconds) {
    engine::Audio::Play(AudioIDs::itemCollect);
    if (ui_refs::IsAttached(*this)) {
        gameObject().SetActive(true);
    }
    // Kept because the start button comes later and has no arguments of its own.
    time = timeInSeconds;
    multiplier = value;
    ui_refs::SetText(bodyText, "Hold finger to tap (+" + std::to_string(value) + "/sec) for " +
                                   platform::TextFormat::Float7(timeInSeconds) + " seconds");
}

void TapSpeedPopup::StartButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    StandardPopup::Hide();
    BoostManager* boosts = BoostManager::instance;
    // Each link to the overlay may be absent; then the popup just closes and no banner starts.
    if (boosts != nullptr && boosts->uiHandler != nullptr && boosts->uiHandler->tapSpeedOverlay != nullptr) {
        boosts->uiHandler->tapSpeedOverlay->Show(multiplier, time);
    }
}

void TapSpeedPopup::DeclineButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    StandardPopup::Hide();
}
