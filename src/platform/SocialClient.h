#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// A social network's access token with the permissions the player granted it.
struct SocialAccessToken {
    std::string token;
    std::vector<std::string> permissions;
    bool Has(const std::string& permission) const;
};

// The social network's client as the game uses it: login dialogue, token, profile reads and app
// requests. Every answer arrives on the main thread in a later frame, or never.
class ISocialClient {
public:
    using TokenAnswer = std::function<void(const std::optional<SocialAccessToken>&)>;
    // The profile read's answer: the JSON result, or an error text.
    using ApiAnswer = std::function<void(const nlohmann::json& result, const std::string& error)>;
    // An app request's answer: an error text, or none and whether the player cancelled.
    using RequestAnswer = std::function<void(const std::string& error, bool cancelled)>;

    virtual ~ISocialClient() = default;

    virtual bool IsInitialized() const = 0;
    // onInit(initialised); onVisibility(gameShown) while the network's own screen covers the game.
    virtual void Init(std::function<void(bool)> onInit, std::function<void(bool)> onVisibility) = 0;
    virtual void ActivateApp() = 0;
    virtual std::optional<SocialAccessToken> CurrentToken() const = 0;
    virtual void RefreshCurrentToken(TokenAnswer answer) = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, TokenAnswer answer) = 0;
    virtual void LogOut() = 0;
    virtual void Api(const std::string& path, ApiAnswer answer) = 0;
    virtual void AppRequest(const std::string& message, const std::string& title, RequestAnswer answer) = 0;
};

// The platform's Sign in with Apple client.
struct AppleCredential {
    bool isAppleId = true;  // false: another kind of credential (a stored password, ...)
    std::string user;
    std::string identityToken;
    std::string email;
};

class IAppleSignInClient {
public:
    // The credential, or an error text.
    using Answer = std::function<void(const std::optional<AppleCredential>&, const std::string& error)>;
    virtual ~IAppleSignInClient() = default;
    virtual void LoginWithAppleId(bool askFullName, bool askEmail, Answer answer) = 0;
    // The client's turn to deliver answers it holds.
    virtual void Update() = 0;
};

}  // namespace platform
