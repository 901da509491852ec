#pragma once

#include <optional>
#include <string>

#include "engine/Ref.h"
#include "ui/StandardPopup.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The account and cloud-backup screen. It keeps nothing of its own: each time it shows, after
// each button and after each login's completion it reads the login state again.
class CloudBackupPopup : public engine::ComponentOf<CloudBackupPopup, StandardPopup> {
public:
    enum class State { AppleWithFacebook, Apple, Facebook, Device, LoggedOut, NoConnection };

    // What one state shows; the device-login button's interactability only where a state sets it.
    struct Layout {
        std::string idText;
        bool backedUp = false, noBackup = false, login = false, loggedIn = false;
        bool facebookLogin = false, facebookLogout = false, appleLogin = false;
        std::optional<bool> deviceLoginInteractable;
    };

    struct Facts {
        bool loggedIn = false;
        bool apple = false;     // LoggedInWithApple == 1
        bool facebook = false;  // LoggedInWithFacebook == 1
        bool reachable = false;
    };
    static State PickState(const Facts& facts);
    // storedId: the stored backend player id; deviceId: the login's device id, of which only a
    // short fingerprint is ever shown (the id itself is the account's credential).
    static Layout LayoutFor(State state, bool isiOS, const std::string& storedId, const std::string& deviceId);

    engine::Ref<engine::GameObject> backedUpText, noBackupText, loginText, loggedInText;
    engine::Ref<engine::GameObject> facebookLoginButton, facebookLogOutButton, appleLoginButton;
    engine::Ref<engine::ui::Text> playFabIdText;
    engine::Ref<engine::ui::Button> deviceLogInButton;
    engine::Ref<engine::GameObject> loaderOverlay;
    // The build offers Sign in with Apple (set where the scene is built for the platform).
    bool isiOS = false;

    void Show() override;
    void InitState();
    void FacebookLoginPressed();
    void FacebookLogoutPressed();
    void AppleLoginPressed();
    void DisablePressed();
    void EnablePressed();
    void LoginFinished(bool success);

private:
    void Apply(const Layout& layout);
    void SetLoader(bool shown);
    // A completion reaches the popup only while it lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
