/*
 * Passes the player's answer to PlayFabHandler and closes; without a handler the popup still
 * closes. The new-game answer only raises the confirmation panel, and cancelling returns to the
 * choice.
 */
#include "ui/NewGamePopup.h"

#include "engine/audio/Audio.h"
#include "persistence/PlayFabHandler.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"

// Confirming closes the popup with the panel still on, so each opening has to reset it.
void NewGamePopup::OnEnable() { ui_refs::SetActive(confirmation, false); }

void NewGamePopup::ContinueButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    if (PlayFabHandler* handler = PlayFabHandler::instance) {
        handler->ContinueCloudGame();
    }
    Hide();
}

void NewGamePopup::NewGameButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    ui_refs::SetActive(confirmation, true);
}

void NewGamePopup::ConfirmNewGamePressed() {
    engine::Audio::Play(AudioIDs::click);
    if (PlayFabHandler* handler = PlayFabHandler::instance) {
        handler->ResolveConlictUseLocalSave();
    }
    Hide();
}

void NewGamePopup::CancelNewGamePressed() {
    engine::Audio::Play(AudioIDs::click);
    ui_refs::SetActive(confirmation, false);
}
