#include "ui/StandardPopup.h"

#include "engine/Input.h"
#include "engine/audio/Audio.h"
#include "util/AudioIDs.h"
#include "util/PopupAnimations.h"

void StandardPopup::Show() {
    gameObject().SetActive(true);
    if (fader != nullptr && holder != nullptr) {
        PopupAnimations::Show(*fader, *holder, 0.0f);
    }
}

void StandardPopup::Hide() {
    OnClose.Invoke();
    gameObject().SetActive(false);
}

void StandardPopup::OnCloseButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    Hide();
}

bool StandardPopup::IsOpen() const { return gameObject().ActiveInHierarchy(); }

void StandardPopup::LateUpdate() {
    // Held, not just pressed this frame: the popup closes on the first such frame and, being
    // inactive then, stops asking.
    if (engine::Input::BackKeyHeld()) {
        OnCloseButtonPressed();
    }
}
