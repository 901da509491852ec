#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/SocialClient.h"

namespace platform {

// How a desktop stand-in of a social service answers, and who the player is there.
enum class StandInOutcome { Success, Cancel, Error, NoFriendsPermission, OtherCredential, InitFailure, Pending, Never };

struct SocialIdentity {
    std::string subject;
    std::string name;
    std::vector<std::string> friends;
    std::string email;  // Sign in with Apple only
};

struct StandInSettings {
    StandInOutcome outcome = StandInOutcome::Success;
    SocialIdentity identity;
    // Reads a section of the stand-ins' settings file ({"outcome", "subject", "name", "friends",
    // "email"}); a bad value keeps its default with one warning naming the key.
    static StandInSettings FromJson(const nlohmann::json& section, const std::string& service, StandInSettings defaults);
};

// Mints a token of the backend's test identity provider: kind "facebook" or "apple".
using TokenMinter = std::function<std::string(const std::string& kind, const SocialIdentity& identity)>;

// Where a stand-in hands each record of what it was asked (a JSON object). The game hands it the
// data directory's JSON-lines files; without a sink nothing is recorded (most tests).
class StandInRecord {
public:
    using Sink = std::function<void(nlohmann::json)>;
    StandInRecord() = default;
    explicit StandInRecord(Sink sink) : sink_(std::move(sink)) {}
    void Append(nlohmann::json line) const {
        if (sink_) sink_(std::move(line));
    }

private:
    Sink sink_;
};

// The social network of a desktop: its tokens are minted for the configured identity by the
// backend's test identity provider, so logins and links run end to end against the backend.
// Its calls go to one record, invitations to another (the outbox).
class LocalSocialClient final : public ISocialClient {
public:
    LocalSocialClient(StandInSettings settings, TokenMinter minter, StandInRecord log, StandInRecord outbox);

    void SetSettings(StandInSettings settings) { settings_ = std::move(settings); }
    // Delivers the answers held while the outcome was Pending.
    void ReleasePending();

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void(bool)> onInit, std::function<void(bool)> onVisibility) override;
    void ActivateApp() override;
    std::optional<SocialAccessToken> CurrentToken() const override { return token_; }
    void RefreshCurrentToken(TokenAnswer answer) override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, TokenAnswer answer) override;
    void LogOut() override;
    void Api(const std::string& path, ApiAnswer answer) override;
    void AppRequest(const std::string& message, const std::string& title, RequestAnswer answer) override;

private:
    // Runs the answer a frame later, holds it (Pending) or drops it (Never).
    void Answer(std::function<void()> answer);
    SocialAccessToken Mint(const std::vector<std::string>& permissions) const;

    StandInSettings settings_;
    TokenMinter minter_;
    StandInRecord log_, outbox_;
    bool initialized_ = false;
    std::optional<SocialAccessToken> token_;
    std::vector<std::function<void()>> held_;
};

// Sign in with Apple on a desktop: an Apple ID credential for the configured identity, its
// identity token minted by the backend's test identity provider.
class LocalAppleSignInClient final : public IAppleSignInClient {
public:
    LocalAppleSignInClient(StandInSettings settings, TokenMinter minter, StandInRecord log);
    void SetSettings(StandInSettings settings) { settings_ = std::move(settings); }
    void LoginWithAppleId(bool askFullName, bool askEmail, Answer answer) override;
    void Update() override;
    void ReleasePending();

private:
    StandInSettings settings_;
    TokenMinter minter_;
    StandInRecord log_;
    std::vector<std::function<void()>> ready_, held_;
};

}  // namespace platform
