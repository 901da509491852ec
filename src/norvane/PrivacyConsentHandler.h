#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "engine/Ref.h"
#include "norvane/UserConsentState.h"

class ConsentPopup;
namespace IpStack {
struct IpStackLocation;
struct IpStackResponse;
}  // namespace IpStack

// Settles, before the ad networks start, whether the player must be asked for consent to
// personalised ads and data use: the geolocation check decides EU or not; EU players answer the
// consent popup, and so do players whose location the check could not tell. The first settled
// decision of the process starts the ad networks. Survives
// scene loads; the game core starts it at every game start.
class PrivacyConsentHandler : public engine::ComponentOf<PrivacyConsentHandler> {
public:
    using UserConsentStates = ::UserConsentStates;
    static constexpr const char* playerPrefKey = UserConsentState::playerPrefKey;

    // The registered handler, else the first in the scene (which is then registered); null when
    // the scene has none.
    static PrivacyConsentHandler* Instance();

    bool showConsentPopupAutomatically = true;
    engine::Ref<ConsentPopup> consentPopup;
    bool userWithinEU = false;
    bool waitForInternetConnection = false;
    bool adNetworkInitialized = false;
    bool gameAnalyticsInitialized = false;
    bool willShowConsentPopup = false;
    bool handlerStarted = false;

    void StartHandler();
    void Update() override;

    UserConsentStates GetSavedUserConsentState() const { return UserConsentState::Load(); }
    void SaveUserConsentState(UserConsentStates state);
    void ConsentReceived(bool consentUpdated);
    void ShowConsentPopup();
    void ShowConsentPopupWhenAvailable();

    // The geolocation answer (public for the tests of its cases).
    void OnLocationReply(const IpStack::IpStackResponse& reply);

private:
    void CheckConsent();
    void RequestFinished(const IpStack::IpStackLocation* location);
    void LocationUnknown();
    void AskForConsent();
    ConsentPopup* Popup();
    static void SendConsentChange(bool deleteUser);

    static engine::EngineStatic<engine::Ref<PrivacyConsentHandler>> instance_;
};
