#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "engine/Ref.h"

namespace platform {
class IAppleSignInClient;
}

// Sign in with Apple: runs the platform's sign-in once, keeps the Apple user id, the identity
// token (a credential: in the keychain, never in the store or the log) and the e-mail, and calls
// the backend handler's Apple flow back.
class AppleSignInHandler : public engine::ComponentOf<AppleSignInHandler> {
public:
    // The handler the Apple flow calls; set by the scene's handler on a platform that offers the
    // sign-in, empty elsewhere.
    static engine::Ref<AppleSignInHandler> instance;
    static engine::EngineStatic<bool> isLoggedIn;

    // The platform's sign-in client (on a desktop the stand-in); without one nothing offers it.
    static void SetPlatformClient(std::shared_ptr<platform::IAppleSignInClient> client);
    // Sign in with Apple exists on this platform (iOS with a client).
    static bool PlatformSupportsSignIn();

    static std::string IdentityToken();
    static void StoreIdentityToken(const std::string& token);
    // Forgets the Apple user id and its token, so the next login asks the platform again.
    static void ForgetStoredIdentity();

    // callback: after a sign-in, an error or a stored id; onOtherCredential: the platform answered
    // with a credential that is no Apple ID (nothing is stored then).
    void Login(std::function<void()> callback, std::function<void()> onOtherCredential = {});

    std::shared_ptr<platform::IAppleSignInClient> appleAuthManager;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    static engine::EngineStatic<std::shared_ptr<platform::IAppleSignInClient>> platformClient_;
    // Without a keychain (tests) the token lives for the run only.
    static engine::EngineStatic<std::string> volatileToken_;
};
