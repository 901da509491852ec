#pragma once

#include <string>

#include "persistence/RequiredVersionCheck.h"
#include "ui/StandardPopup.h"

// The forced-update popup: shown when the backend asks for a newer version than this one. Its
// only button opens the store page and quits; start-up does not go on behind it.
class UpdatePrompt : public engine::ComponentOf<UpdatePrompt, StandardPopup>, public RequiredVersionCheck {
public:
    UpdatePrompt();

    // The store pages of the game: settings of the build.
    std::string GFAppStoreLink;
    std::string GFGooglePlayLink;

    using StandardPopup::Show;
    // The version text is not displayed.
    void Show(const std::string& newVersion);
    // Bound to the popup's button.
    void ToStoreButtonPressed();
};
