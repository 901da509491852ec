/*
 * Turns the current login state into what the account screen shows. InitState gathers the facts,
 * PickState reduces them to one state, LayoutFor maps that to texts and flags, and Apply writes
 * them to the widgets. The two middle steps are static and touch no widget. Logins end later in
 * LoginFinished, which runs the same chain again, while the logout buttons run it at once.
 */
#include "ui/CloudBackupPopup.h"

#include "core/PlayerPrefKeys.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/FirebaseEventCreator.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/VyNetwork.h"
#include "platform/PlayerPrefs.h"
#include "util/AudioIDs.h"

using platform::PlayerPrefs;

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void Track(const char* attribution) { Norvane::Analytics::AnalyticsManager::Instance().TrackEvent(attribution); }

}  // namespace

// The order of the tests decides. Both providers together are tested before either alone, and a
// login with neither is a device login. Provider flags count only while logged in: with apple set
// but loggedIn false, the result is LoggedOut or NoConnection.
CloudBackupPopup::State CloudBackupPopup::PickState(const Facts& facts) {
    if (facts.loggedIn) {
        if (facts.apple && facts.facebook) return State::AppleWithFacebook;
        if (facts.apple) return State::Apple;
        if (facts.facebook) return State::Facebook;
        return State::Device;
    }
    return facts.reachable ? State::LoggedOut : State::NoConnection;
}

CloudBackupPopup::Layout CloudBackupPopup::LayoutFor(State state, bool isiOS, const std::string& storedId,
                                                     const std::string& deviceId) {
    Layout layout;
    switch (state) {
        case State::AppleWithFacebook:
        case State::Apple:
        case State::Facebook:
            layout.idText = "User ID: " + storedId;
            layout.backedUp = layout.loggedIn = true;
            // Of the three provider states only Apple still lacks a Facebook link, so it offers
            // the login; the other two offer the logout. Apple gives facebookLogin true and
            // facebookLogout false.
            layout.facebookLogin = state == State::Apple;
            layout.facebookLogout = !layout.facebookLogin;
            return layout;
        case State::Device:
            layout.idText = "User ID: " + storedId;
            layout.backedUp = layout.login = layout.facebookLogin = true;
            layout.appleLogin = isiOS;
            return layout;
        case State::LoggedOut:
        case State::NoConnection:
            // A player id left from an earlier login is shown as it is, without the "User ID: "
            // prefix; the fingerprint stands in only when none is stored.
            layout.idText = !storedId.empty() ? storedId : "Device ID: #" + PlayFabHandler::DeviceIdFingerprint(deviceId);
            layout.noBackup = layout.login = layout.facebookLogin = true;
            layout.appleLogin = isiOS;
            // The one difference between the two states: without a connection the device login
            // stays visible but cannot be pressed.
            layout.deviceLoginInteractable = state == State::LoggedOut;
            return layout;
    }
    return layout;
}

void CloudBackupPopup::Show() {
    StandardPopup::Show();
    InitState();
}

void CloudBackupPopup::InitState() {
    const PlayFabHandler* handler = PlayFabHandler::Instance();
    Facts facts;
    // A missing handler counts as logged out, so the screen still gets a full layout.
    facts.loggedIn = handler != nullptr && handler->isLoggedIn;
    facts.apple = PlayerPrefs::GetInt(PlayerPrefKeys::LoggedInWithApple) == 1;
    facts.facebook = PlayerPrefs::GetInt(PlayerPrefKeys::LoggedInWithFacebook) == 1;
    facts.reachable = VyNetwork::InternetReachable;
    const State state = PickState(facts);
    const bool loggedOut = state == State::LoggedOut || state == State::NoConnection;
    const std::string storedId = PlayerPrefs::GetString(PlayerPrefKeys::UserPlayFabID);
    // The device id is read only where it is shown.
    const std::string deviceId = loggedOut && storedId.empty() ? PlayFabHandler::GetDeviceID() : std::string();
    Apply(LayoutFor(state, isiOS, storedId, deviceId));
}

void CloudBackupPopup::Apply(const Layout& layout) {
    if (playFabIdText != nullptr) playFabIdText->SetText(layout.idText);
    SetShown(backedUpText, layout.backedUp);
    SetShown(noBackupText, layout.noBackup);
    SetShown(loginText, layout.login);
    SetShown(loggedInText, layout.loggedIn);
    SetShown(facebookLoginButton, layout.facebookLogin);
    SetShown(facebookLogOutButton, layout.facebookLogout);
    SetShown(appleLoginButton, layout.appleLogin);
    // An empty optional leaves the button as it was, which is the case in all four logged-in
    // states.
    if (layout.deviceLoginInteractable && deviceLogInButton != nullptr) {
        deviceLogInButton->SetInteractable(*layout.deviceLoginInteractable);
    }
}

void CloudBackupPopup::SetLoader(bool shown) { SetShown(loaderOverlay, shown); }

// The result is not needed, because InitState reads the login state itself; a failed login simply
// shows the previous state again.
void CloudBackupPopup::LoginFinished(bool /*success*/) {
    SetLoader(false);
    InitState();
}

namespace {

// The callback holds the popup by plain reference and alive_ only weakly. When the popup is
// destroyed its alive_ goes too, the weak pointer expires and a late login result is dropped
// before the reference is used. Capturing the shared pointer itself would keep the flag alive and
// defeat the test.
PlayFabHandler::LoginCallback Completion(CloudBackupPopup& popup, const std::shared_ptr<bool>& alive) {
    return [&popup, alive = std::weak_ptr<bool>(alive)](bool success) {
        if (!alive.expired()) popup.LoginFinished(success);
    };
}

}  // namespace

void CloudBackupPopup::FacebookLoginPressed() {
    engine::Audio::Play(AudioIDs::click);
    PlayFabHandler* handler = PlayFabHandler::Instance();
    // Leaves before the loader goes up, since without a handler no completion would take it down.
    if (handler == nullptr) return;
    // Raised before the login starts, so that a completion arriving at once still hides it.
    SetLoader(true);
    handler->LoginWithFacebook(Completion(*this, alive_), false);
    Track("LOGIN_WITH_FACEBOOK");
    FirebaseEventCreator::LogEvent("login_with_facebook");
}

void CloudBackupPopup::FacebookLogoutPressed() {
    engine::Audio::Play(AudioIDs::click);
    if (PlayFabHandler* handler = PlayFabHandler::Instance()) handler->LogoutFacebook();
    InitState();
}

void CloudBackupPopup::AppleLoginPressed() {
    engine::Audio::Play(AudioIDs::click);
    PlayFabHandler* handler = PlayFabHandler::Instance();
    if (handler == nullptr) return;
    SetLoader(true);
    handler->LoginApple(Completion(*this, alive_));
}

void CloudBackupPopup::DisablePressed() {
    engine::Audio::Play(AudioIDs::click);
    if (PlayFabHandler* handler = PlayFabHandler::Instance()) handler->LogoutPlayfab();
    Track("PLAYFAB_OPT_OUT");
    FirebaseEventCreator::LogEvent("playfab_opt", FirebaseEventCreator::Parameter{"type", std::string("out")});
    InitState();
}

void CloudBackupPopup::EnablePressed() {
    engine::Audio::Play(AudioIDs::click);
    Track("PLAYFAB_OPT_IN");
    FirebaseEventCreator::LogEvent("playfab_opt", FirebaseEventCreator::Parameter{"type", std::string("in")});
    // No loader is raised here, and the screen is redrawn only when the completion arrives.
    if (PlayFabHandler* handler = PlayFabHandler::Instance()) handler->LoginWithDeviceID(Completion(*this, alive_));
}
