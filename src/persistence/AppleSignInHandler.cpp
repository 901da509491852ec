/*
 * Signs the player in through an installed platform client and keeps the resulting identity for
 * later logins. The client has to be installed before the component's Start, which copies it into
 * the instance; Update then drives that copy and Login asks it. The user id and e-mail go to the
 * preferences, the token to the backend handler's keychain or, without one, to a static string.
 * Login state and token are static, so they do not depend on one handler object.
 */
#include "persistence/AppleSignInHandler.h"

#include "core/PlayerPrefKeysNotSync.h"
#include "engine/GameObject.h"
#include "persistence/PlayFabHandler.h"
#include "platform/DeviceInfo.h"
#include "platform/Keychain.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SocialClient.h"

using platform::Log;
using platform::PlayerPrefs;

engine::Ref<AppleSignInHandler> AppleSignInHandler::instance;
engine::EngineStatic<bool> AppleSignInHandler::isLoggedIn{false};
engine::EngineStatic<std::shared_ptr<platform::IAppleSignInClient>> AppleSignInHandler::platformClient_;
engine::EngineStatic<std::string> AppleSignInHandler::volatileToken_;

void AppleSignInHandler::SetPlatformClient(std::shared_ptr<platform::IAppleSignInClient> client) {
    platformClient_ = std::move(client);
}

bool AppleSignInHandler::PlatformSupportsSignIn() {
    return platform::DeviceInfo::Platform() == "iOS" && platformClient_.Get() != nullptr;
}

std::string AppleSignInHandler::IdentityToken() {
    platform::Keychain* keychain = PlayFabHandler::KeychainStore();
    const char* key = PlayerPrefKeysNotSync::APPLE_SIGN_ID_TOKEN;
    // An older build kept the token in the store: it moves to the keychain on its first read.
    if (PlayerPrefs::HasKey(key)) {
        const std::string legacy = PlayerPrefs::GetString(key);
        // An empty old text is not copied, so it cannot replace a token the keychain already
        // holds.
        if (keychain != nullptr && !legacy.empty()) keychain->Set(key, legacy);
        PlayerPrefs::DeleteKey(key);
        // The store entry has just been deleted, so without a keychain this copy is what the
        // return below can still find.
        if (keychain == nullptr) volatileToken_ = legacy;
    }
    if (keychain == nullptr) return volatileToken_;
    // A missing entry reads as an empty string, so callers see "no token" in the same form with
    // and without a keychain.
    return keychain->Get(key).value_or("");
}

void AppleSignInHandler::StoreIdentityToken(const std::string& token) {
    if (platform::Keychain* keychain = PlayFabHandler::KeychainStore()) {
        keychain->Set(PlayerPrefKeysNotSync::APPLE_SIGN_ID_TOKEN, token);
        return;
    }
    Log::Warning("No keychain: the Apple identity token is kept for this run only");
    volatileToken_ = token;
}

// Clears all three places a token can sit in: the old store entry, the keychain and memory. If the
// store entry stayed, the next IdentityToken() would move the old token back into the keychain.
void AppleSignInHandler::ForgetStoredIdentity() {
    PlayerPrefs::DeleteKey(PlayerPrefKeysNotSync::APPLE_SIGN_IN_USER_ID);
    PlayerPrefs::DeleteKey(PlayerPrefKeysNotSync::APPLE_SIGN_ID_TOKEN);
    if (platform::Keychain* keychain = PlayFabHandler::KeychainStore()) {
        keychain->Delete(PlayerPrefKeysNotSync::APPLE_SIGN_ID_TOKEN);
    }
    volatileToken_.Get().clear();
    isLoggedIn = false;
}

void AppleSignInHandler::Awake() {
    if (platform::DeviceInfo::Platform() != "iOS") {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
}

void AppleSignInHandler::Start() {
    // With no client the pointer stays null, and Login then calls back at once unless a user id is
    // stored.
    if (PlatformSupportsSignIn()) appleAuthManager = platformClient_.Get();
}

void AppleSignInHandler::Update() {
    if (appleAuthManager) appleAuthManager->Update();
}

void AppleSignInHandler::OnDestroy() {
    *alive_ = false;
    // Clears the reference only when it points here, so a handler destroyed late does not
    // unregister the one that replaced it.
    if (instance == this) instance = nullptr;
}

void AppleSignInHandler::Login(std::function<void()> callback, std::function<void()> onOtherCredential) {
    const std::string storedUser = PlayerPrefs::GetString(PlayerPrefKeysNotSync::APPLE_SIGN_IN_USER_ID);
    // A stored id settles the login without asking the platform. The callback then runs before
    // Login returns, so the caller must have its own state ready beforehand.
    if (!storedUser.empty()) {
        Log::Info("APPLE USER ID = " + storedUser);
        isLoggedIn = true;
        if (callback) callback();
        return;
    }
    Log::Info("loginArgs: LoginOptions IncludeFullName, IncludeEmail; nonce: none; state: none");
    if (!appleAuthManager) {
        // No platform sign-in to ask: the flow goes on with whatever is stored and fails there.
        if (callback) callback();
        return;
    }
    appleAuthManager->LoginWithAppleId(
        true, true,
        [alive = std::weak_ptr<bool>(alive_), callback = std::move(callback), onOtherCredential = std::move(onOtherCredential)](
            const std::optional<platform::AppleCredential>& credential, const std::string& error) {
            if (alive.expired()) return;
            if (!credential) {
                Log::Warning("Sign in with Apple failed: " + error);
                // The same callback reports failure and success. Here nothing was stored and
                // isLoggedIn was not touched, so the caller has to look at those to tell the two
                // apart.
                if (callback) callback();
                return;
            }
            if (!credential->isAppleId) {
                if (onOtherCredential) onOtherCredential();
                return;
            }
            PlayerPrefs::SetString(PlayerPrefKeysNotSync::APPLE_SIGN_IN_USER_ID, credential->user);
            StoreIdentityToken(credential->identityToken);
            // Apple hands over the e-mail only at the first authorisation. Later sign-ins come
            // without it, and writing the empty text would wipe the address kept from the first.
            if (!credential->email.empty()) PlayerPrefs::SetString(PlayerPrefKeysNotSync::USER_EMAIL, credential->email);
            isLoggedIn = true;
            // Runs last, so the callback finds the user id, the token and the login flag already
            // in place.
            if (callback) callback();
        });
}
