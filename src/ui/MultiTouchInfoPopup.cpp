/*
 * Closes the hint with a click sound, from its button or the back key.
 */
#include "ui/MultiTouchInfoPopup.h"

#include "engine/Input.h"
#include "engine/audio/Audio.h"
#include "util/AudioIDs.h"

void MultiTouchInfoPopup::OnGotItPressed() {
    engine::Audio::Play(AudioIDs::click);
    Hide();
}

void MultiTouchInfoPopup::LateUpdate() {
    if (engine::Input::BackKeyHeld()) {
        OnGotItPressed();
    }
}
