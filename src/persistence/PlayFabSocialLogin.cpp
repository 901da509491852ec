// The backend handler's Facebook and Sign in with Apple flows: logins, links and the move to the
// account that already owns an identity.
#include <string>

#include "core/PlayerPrefKeys.h"
#include "core/PlayerPrefKeysNotSync.h"
#include "engine/Time.h"
#include "persistence/AppleSignInHandler.h"
#include "persistence/BackendGameLink.h"
#include "persistence/PlayFabHandler.h"
#include "platform/BackendClient.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SocialClient.h"

using platform::BackendClient;
using platform::BackendError;
using platform::Log;
using platform::PlayerPrefs;

namespace {

constexpr int kAccountAlreadyLinked = 1011;
constexpr int kLinkedIdentityAlreadyClaimed = 1012;
constexpr int kInvalidIdentityToken = 1004;
constexpr int kIdentifierAlreadyClaimed = 1184;

BackendGameLink& Game() { return BackendGameLink::Current(); }

BackendError LocalError(const char* name, const char* message) {
    BackendError error;
    error.name = name;
    error.message = message;
    return error;
}

}  // namespace

// ---- Facebook ----

void PlayFabHandler::FacebookActivation() {
    platform::ISocialClient* social = SocialClient();
    if (social == nullptr) {
        OnSocialInitialized(false);
        return;
    }
    if (!social->IsInitialized()) {
        // One start at a time: a second activation while the first is under way waits for it.
        if (socialInitPending_) return;
        socialInitPending_ = true;
        auto alive = std::weak_ptr<bool>(alive_);
        social->Init(
            [alive, this](bool initialized) {
                if (!alive.expired()) OnSocialInitialized(initialized);
            },
            // The network's own screen covers the game: game time stands still meanwhile.
            [](bool gameShown) { engine::Time::SetTimeScale(gameShown ? 1.0f : 0.0f); });
        return;
    }
    social->ActivateApp();
    if (tryingToLoginWithFacebook) LoginWithFacebook(nullptr, false);
}

void PlayFabHandler::OnSocialInitialized(bool initialized) {
    socialInitPending_ = false;
    if (initialized) {
        SocialClient()->ActivateApp();
        if (tryingToLoginWithFacebook) LoginWithFacebook(nullptr, false);
        return;
    }
    if (!tryingToLoginWithFacebook) return;
    Log::Warning("The social network did not start");
    HideSplashObject();
    AbandonFacebookLogin();
}

void PlayFabHandler::AbandonFacebookLogin() {
    tryingToLoginWithFacebook = false;
    isLoggingIn = false;
    if (loginFinishedCallback) {
        FinishLogin(false);
        return;
    }
    if (!Game().gameStarted()) {
        Log::Info("PlayFab Skip (Facebook login abandoned)");
        SkipLogin();
    }
}

void PlayFabHandler::LoginWithFacebook(LoginCallback completion, bool askForFriends) {
    Log::Info("PlayFab LoginWithFacebook");
    loginFinishedCallback = std::move(completion);
    tryingToLoginWithFacebook = true;
    platform::ISocialClient* social = SocialClient();
    if (social == nullptr) {
        AbandonFacebookLogin();
        return;
    }
    const std::optional<platform::SocialAccessToken> token = social->CurrentToken();
    if (token) hasFriendsPermission = token->Has("user_friends");
    requestFriendsPermission = false;
    if (token && (!askForFriends || hasFriendsPermission)) {
        DoFacebookLoginRequest();
        return;
    }
    if (token) requestFriendsPermission = true;
    LoginToFacebook();
}

void PlayFabHandler::LoginToFacebook() {
    platform::ISocialClient* social = SocialClient();
    if (social == nullptr) {
        AbandonFacebookLogin();
        return;
    }
    auto alive = std::weak_ptr<bool>(alive_);
    social->RefreshCurrentToken([alive, this](const std::optional<platform::SocialAccessToken>& refreshed) {
        if (alive.expired()) return;
        hasFriendsPermission = false;
        bool publicProfile = false;
        if (refreshed) {
            publicProfile = refreshed->Has("public_profile");
            hasFriendsPermission = refreshed->Has("user_friends");
        }
        if (publicProfile && (!requestFriendsPermission || hasFriendsPermission)) {
            DoFacebookLoginRequest();
            return;
        }
        platform::ISocialClient* client = SocialClient();
        if (client == nullptr) return AbandonFacebookLogin();
        client->LogInWithReadPermissions(
            {"public_profile", "user_friends"}, [alive, this](const std::optional<platform::SocialAccessToken>& granted) {
                if (alive.expired()) return;
                if (!granted) {
                    AbandonFacebookLogin();
                    return;
                }
                for (const std::string& permission : granted->permissions) Log::Info("PERM: " + permission);
                hasFriendsPermission = granted->Has("user_friends");
                DoFacebookLoginRequest();
            });
    });
}

void PlayFabHandler::DoFacebookLoginRequest() {
    Log::Info("DoFacebookLoginRequest");
    facebookRelinked_ = false;
    platform::ISocialClient* social = SocialClient();
    BackendClient* client = BackendClient::Current();
    const std::optional<platform::SocialAccessToken> token = social != nullptr ? social->CurrentToken() : std::nullopt;
    if (client == nullptr || !token) {
        OnLoginFailure(LocalError("NoBackend", "no backend client or social token"));
        return;
    }
    if (isLoggedIn) {
        LinkFacebookAccount();
        forceConflictResolutionAfterMigration = true;
    } else {
        client->LoginWithFacebook(token->token, true, Guard(&PlayFabHandler::OnLoginSuccess),
                                  Guard(&PlayFabHandler::OnLoginFailure));
    }
    LoadUserData();
}

void PlayFabHandler::LoadUserData() {
    platform::ISocialClient* social = SocialClient();
    if (social == nullptr) return;
    auto alive = std::weak_ptr<bool>(alive_);
    social->Api("/me?fields=first_name,last_name", [alive, this](const nlohmann::json& result, const std::string& error) {
        if (alive.expired()) return;
        const bool complete = error.empty() && result.is_object() && result.contains("first_name") &&
                              result.contains("last_name") && result["first_name"].is_string() &&
                              result["last_name"].is_string();
        facebookName = complete ? result["first_name"].get<std::string>() + " " + result["last_name"].get<std::string>()
                                : std::string();
    });
}

void PlayFabHandler::LinkFacebookAccount() {
    Log::Info("PlayFab LinkFacebookAccount");
    platform::ISocialClient* social = SocialClient();
    BackendClient* client = BackendClient::Current();
    const std::optional<platform::SocialAccessToken> token = social != nullptr ? social->CurrentToken() : std::nullopt;
    if (client == nullptr || !token) {
        OnLinkFacebookFailure(LocalError("NoBackend", "no backend client or social token"));
        return;
    }
    auto alive = std::weak_ptr<bool>(alive_);
    client->LinkFacebook(
        token->token, false,
        [alive, this] {
            if (alive.expired()) return;
            Log::Info("PlayFab Facebook link success");
            PlayerPrefs::SetInt(PlayerPrefKeys::LoggedInWithFacebook, 1);
            tryingToLoginWithFacebook = false;
            FinishLogin(true);
            Log::Info("PlayFab GetUserData (OnLinkFacebookSuccess)");
            GetUserData();
        },
        Guard(&PlayFabHandler::OnLinkFacebookFailure));
}

void PlayFabHandler::OnLinkFacebookFailure(const BackendError& error) {
    Log::Info("OnLinkFacebookFailure: " + error.Report());
    if (error.code == kLinkedIdentityAlreadyClaimed) {
        Log::Info("PlayFab LinkedAccountAlreadyClaimed");
        if (BackendClient* client = BackendClient::Current()) client->ForgetAllCredentials();
        forceConflictResolutionAfterMigration = true;
        isLoggedIn = false;
        LoginWithFacebook(std::move(loginFinishedCallback), false);
        return;
    }
    // Unlinking the old identity and linking again is tried once; the backend may keep refusing.
    if (error.code == kAccountAlreadyLinked && !facebookRelinked_) {
        Log::Info("PlayFab AccountAlreadyLinked");
        facebookRelinked_ = true;
        UnlinkFacebookAccount();
        return;
    }
    tryingToLoginWithFacebook = false;
    FinishLogin(false);
}

void PlayFabHandler::UnlinkFacebookAccount() {
    Log::Info("PlayFab Force UnlinkFacebookAccount");
    BackendClient* client = BackendClient::Current();
    if (client == nullptr) {
        OnLinkFacebookFailure(LocalError("NoBackend", "no backend client"));
        return;
    }
    auto alive = std::weak_ptr<bool>(alive_);
    client->UnlinkFacebook(
        [alive, this] {
            if (alive.expired()) return;
            Log::Info("PlayFab Unlink Facebook success");
            PlayerPrefs::SetInt(PlayerPrefKeys::LoggedInWithFacebook, 0);
            LinkFacebookAccount();
        },
        Guard(&PlayFabHandler::OnLinkFacebookFailure));
}

// ---- Sign in with Apple ----

void PlayFabHandler::LoginApple(LoginCallback completion) {
    Log::Info("LoginWithApple...");
    loginFinishedCallback = std::move(completion);
    appleTokenRenewed_ = false;
    const bool storedUser = !PlayerPrefs::GetString(PlayerPrefKeysNotSync::APPLE_SIGN_IN_USER_ID).empty();
    if (IsClientLoggedIn()) {
        Log::Info("Client logged in. Linking....");
        willPotentiallyLinkIdentity = true;
        if (storedUser) LinkPlayfabToApple();
        else SignInWithApple([this] { LinkPlayfabToApple(); });
        return;
    }
    Log::Info("Login....");
    tryingToLoginWithApple = true;
    if (!storedUser) {
        SignInWithApple([this] { DoFreshAppleLogin(); });
        return;
    }
    LoginToPlayfabWithApple(Guard(&PlayFabHandler::OnLoginSuccess), [this](const BackendError& error) {
        if (!RetryWithFreshAppleToken(error, [this] { DoFreshAppleLogin(); })) OnLoginFailure(error);
    });
}

void PlayFabHandler::SignInWithApple(std::function<void()> next) {
    AppleSignInHandler* signIn = AppleSignInHandler::instance;
    if (signIn == nullptr) {
        Log::Warning("Sign in with Apple is not offered here");
        willPotentiallyLinkIdentity = false;
        tryingToLoginWithApple = false;
        FinishLogin(false);
        return;
    }
    auto alive = std::weak_ptr<bool>(alive_);
    signIn->Login(
        [alive, next = std::move(next)] {
            if (!alive.expired()) next();
        },
        [alive, this] {
            if (alive.expired()) return;
            Log::Warning("Sign in with Apple answered with another kind of credential");
            willPotentiallyLinkIdentity = false;
            tryingToLoginWithApple = false;
            FinishLogin(false);
        });
}

bool PlayFabHandler::RetryWithFreshAppleToken(const BackendError& error, std::function<void()> next) {
    if (error.code != kInvalidIdentityToken || appleTokenRenewed_) return false;
    appleTokenRenewed_ = true;
    Log::Info("The stored Apple identity token was refused; signing in again");
    AppleSignInHandler::ForgetStoredIdentity();
    SignInWithApple(std::move(next));
    return true;
}

void PlayFabHandler::LoginToPlayfabWithApple(std::function<void(const platform::BackendLoginResult&)> onLoggedIn,
                                             std::function<void(const BackendError&)> onError) {
    BackendClient* client = BackendClient::Current();
    if (client == nullptr) {
        onError(LocalError("NoBackend", "no backend client"));
        return;
    }
    auto alive = std::weak_ptr<bool>(alive_);
    client->LoginWithApple(
        AppleSignInHandler::IdentityToken(), true,
        [alive, onLoggedIn = std::move(onLoggedIn)](const platform::BackendLoginResult& result) {
            if (!alive.expired()) onLoggedIn(result);
        },
        [alive, onError = std::move(onError)](const BackendError& error) {
            if (!alive.expired()) onError(error);
        });
}

void PlayFabHandler::DoFreshAppleLogin() {
    LoginToPlayfabWithApple(
        [this](const platform::BackendLoginResult& result) {
            PlayerPrefs::SetInt(PlayerPrefKeys::LoggedInWithApple, 1);
            OnLoginSuccess(result);
        },
        [this](const BackendError& error) { OnLoginFailure(error); });
}

void PlayFabHandler::LinkPlayfabToApple() {
    BackendClient* client = BackendClient::Current();
    if (client == nullptr) {
        OnLinkAppleFailure(LocalError("NoBackend", "no backend client"));
        return;
    }
    auto alive = std::weak_ptr<bool>(alive_);
    client->LinkApple(
        AppleSignInHandler::IdentityToken(), false,
        [alive, this] {
            if (alive.expired()) return;
            Log::Info("PlayFab Apple link success");
            PlayerPrefs::SetInt(PlayerPrefKeys::LoggedInWithApple, 1);
            FinishLogin(true);
            GetUserData();
            willPotentiallyLinkIdentity = false;
        },
        Guard(&PlayFabHandler::OnLinkAppleFailure));
}

void PlayFabHandler::OnLinkAppleFailure(const BackendError& error) {
    Log::Info("OnLinkAppleFailure: " + error.message + " - " + error.name);
    if (RetryWithFreshAppleToken(error, [this] { LinkPlayfabToApple(); })) return;
    willPotentiallyLinkIdentity = false;
    // 1011 means this account already carries another Apple identity: switching would log into a
    // fresh, empty account made for this one and offer it as a conflict. It fails instead.
    if (error.code == kLinkedIdentityAlreadyClaimed || error.code == kIdentifierAlreadyClaimed) {
        SwitchToOtherAccountUsingApple();
        return;
    }
    FinishLogin(false);
}

void PlayFabHandler::SwitchToOtherAccountUsingApple() {
    if (BackendClient* client = BackendClient::Current()) client->ForgetAllCredentials();
    isLoggedIn = false;
    forceConflictResolutionAfterMigration = true;
    LoginApple(std::move(loginFinishedCallback));
}
