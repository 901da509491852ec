#pragma once

// The player's privacy consent and its popup.
// Still to be completed: the consent check over the geolocation service, the popup and the
// persistent single instance. For now the game core's start request is counted.
class PrivacyConsentHandler {
public:
    static constexpr const char* playerPrefKey = "PrivacyConsentGiven";
    static PrivacyConsentHandler instance;

    void StartHandler() { ++starts; }
    void ShowConsentPopup() {}

    bool userWithinEU = false;
    int starts = 0;
};
