/*
 * Each button plays the click, hides the popup and then passes the player's choice to the PlayFab
 * handler, which is skipped when no instance exists.
 */
#include "ui/SaveGameConflictPopup.h"

#include "engine/audio/Audio.h"
#include "persistence/PlayFabHandler.h"
#include "util/AudioIDs.h"

void SaveGameConflictPopup::UseLocalSaveButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    Hide();
    if (PlayFabHandler* handler = PlayFabHandler::Instance()) handler->ResolveConlictUseLocalSave();
}

void SaveGameConflictPopup::UseCloudSaveButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    Hide();
    if (PlayFabHandler* handler = PlayFabHandler::Instance()) handler->ResolveConlictUseCloudSave();
}
