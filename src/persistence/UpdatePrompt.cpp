/*
 * Logs the required version and shows the inherited popup; the button handler plays a click, tries
 * the Google Play link and then asks the current backend link to quit.
 */
#include "persistence/UpdatePrompt.h"

#include "engine/audio/Audio.h"
#include "persistence/BackendGameLink.h"
#include "platform/Log.h"
#include "platform/UrlOpener.h"
#include "util/AudioIDs.h"

using platform::Log;

UpdatePrompt::UpdatePrompt()
    : GFAppStoreLink("https://apps.apple.com/app/glimmerfold/id0000000000"),
      GFGooglePlayLink("https://play.google.com/store/apps/details?id=com.glimmerfold.game") {}

void UpdatePrompt::Show(const std::string& newVersion) {
    Log::Info("Update required: " + newVersion);
    StandardPopup::Show();
}

void UpdatePrompt::ToStoreButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    if (!platform::UrlOpener().Open(GFGooglePlayLink)) {
        Log::Warning("Could not open the store page " + GFGooglePlayLink);
    }
    // Reached whether or not the page opened, since a failed open is only logged.
    BackendGameLink::Current().quitApplication();
}
