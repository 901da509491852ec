/*
 * Answers social network and Apple sign-in calls locally, following a configured outcome and
 * identity. Both clients record a call when it arrives, then let the outcome decide whether the
 * answer is sent on, held for ReleasePending or dropped. LocalSocialClient posts its answers to
 * MainThreadQueue and keeps the current token between calls; LocalAppleSignInClient queues its
 * answers until Update runs them. The settings of both can be read from a JSON section with
 * FromJson, which falls back to the values passed in.
 */
#include "platform/LocalSocialClient.h"

#include <utility>

#include "platform/Log.h"
#include "platform/MainThreadQueue.h"

namespace platform {
namespace {

// Matches the exact, case-sensitive spelling; other text gives nothing, so the caller can warn and
// keep its value.
std::optional<StandInOutcome> ParseOutcome(const std::string& text) {
    static const std::pair<const char*, StandInOutcome> kNames[] = {
        {"success", StandInOutcome::Success},
        {"cancel", StandInOutcome::Cancel},
        {"error", StandInOutcome::Error},
        {"no_friends_permission", StandInOutcome::NoFriendsPermission},
        {"other_credential", StandInOutcome::OtherCredential},
        {"init_failure", StandInOutcome::InitFailure},
        {"pending", StandInOutcome::Pending},
        {"never", StandInOutcome::Never},
    };
    for (const auto& [name, outcome] : kNames) {
        if (text == name) return outcome;
    }
    return std::nullopt;
}

void Warn(const std::string& service, const char* key) {
    Log::Warning("Stand-in settings: \"" + service + "." + key + "\" is not valid; the default is used");
}

template <typename T>
void ReadText(const nlohmann::json& section, const std::string& service, const char* key, T& field) {
    // A missing key stays silent; the warning is for a key that is present with the wrong type.
    if (!section.contains(key)) return;
    if (!section[key].is_string()) return Warn(service, key);
    field = section[key].get<std::string>();
}

}  // namespace

StandInSettings StandInSettings::FromJson(const nlohmann::json& section, const std::string& service,
                                          StandInSettings settings) {
    if (!section.is_object()) return settings;
    if (section.contains("outcome")) {
        const std::optional<StandInOutcome> outcome =
            section["outcome"].is_string() ? ParseOutcome(section["outcome"].get<std::string>()) : std::nullopt;
        if (outcome) settings.outcome = *outcome;
        else Warn(service, "outcome");
    }
    ReadText(section, service, "subject", settings.identity.subject);
    ReadText(section, service, "name", settings.identity.name);
    ReadText(section, service, "email", settings.identity.email);
    if (section.contains("friends")) {
        // The list is taken whole or not at all: ["a", 3] leaves the earlier friends in place,
        // which is why entries gather in a local first. An empty array is valid and clears them.
        std::vector<std::string> friends;
        bool valid = section["friends"].is_array();
        for (const auto& entry : valid ? section["friends"] : nlohmann::json::array()) {
            if (!entry.is_string()) { valid = false; break; }
            friends.push_back(entry.get<std::string>());
        }
        if (valid) settings.identity.friends = std::move(friends);
        else Warn(service, "friends");
    }
    return settings;
}

// ---- Social network ----

LocalSocialClient::LocalSocialClient(StandInSettings settings, TokenMinter minter, StandInRecord log,
                                     StandInRecord outbox)
    : settings_(std::move(settings)), minter_(std::move(minter)), log_(std::move(log)), outbox_(std::move(outbox)) {}

// Under Never the callback is destroyed uncalled. An answer that captures this needs the client to
// be alive when the queue runs it.
void LocalSocialClient::Answer(std::function<void()> answer) {
    switch (settings_.outcome) {
        case StandInOutcome::Never:
            return;
        case StandInOutcome::Pending:
            held_.push_back(std::move(answer));
            return;
        default:
            MainThreadQueue::Post(std::move(answer));
    }
}

void LocalSocialClient::ReleasePending() {
    for (auto& answer : std::exchange(held_, {})) MainThreadQueue::Post(std::move(answer));
}

SocialAccessToken LocalSocialClient::Mint(const std::vector<std::string>& permissions) const {
    SocialAccessToken token;
    token.permissions = permissions;
    if (minter_) token.token = minter_("facebook", settings_.identity);
    return token;
}

void LocalSocialClient::Init(std::function<void(bool)> onInit, std::function<void(bool)> /*onVisibility*/) {
    // InitFailure alone makes this fail; with Cancel or Error the client still initialises. The
    // flag changes when the answer runs, so under Pending it keeps its old value until the
    // release.
    const bool ok = settings_.outcome != StandInOutcome::InitFailure;
    log_.Append({{"call", "init"}, {"initialised", ok}});
    Answer([this, ok, onInit = std::move(onInit)] {
        initialized_ = ok;
        if (onInit) onInit(ok);
    });
}

void LocalSocialClient::ActivateApp() { log_.Append({{"call", "activateApp"}}); }

void LocalSocialClient::RefreshCurrentToken(TokenAnswer answer) {
    log_.Append({{"call", "refreshToken"}, {"hadToken", token_.has_value()}});
    // The token is looked at when the answer runs, so a logout in between is not undone and the
    // caller gets no token.
    Answer([this, answer = std::move(answer)] {
        // A refresh renews what was granted before; it never grants anything new.
        if (token_) token_ = Mint(token_->permissions);
        if (answer) answer(token_);
    });
}

void LocalSocialClient::LogInWithReadPermissions(const std::vector<std::string>& permissions, TokenAnswer answer) {
    log_.Append({{"call", "login"}, {"permissions", permissions}, {"subject", settings_.identity.subject}});
    std::vector<std::string> granted;
    // The login still succeeds without the friends permission: asked for public_profile and
    // user_friends under NoFriendsPermission, it grants public_profile alone.
    for (const std::string& permission : permissions) {
        if (permission == "user_friends" && settings_.outcome == StandInOutcome::NoFriendsPermission) continue;
        granted.push_back(permission);
    }
    // Decided at the call, so a login held under Pending still succeeds on release even if the
    // settings have changed since. A refused login answers with no token but leaves an earlier one
    // in token_.
    const bool refused = settings_.outcome == StandInOutcome::Cancel || settings_.outcome == StandInOutcome::Error;
    Answer([this, refused, granted = std::move(granted), answer = std::move(answer)] {
        if (!refused) token_ = Mint(granted);
        if (answer) answer(refused ? std::nullopt : token_);
    });
}

void LocalSocialClient::LogOut() {
    log_.Append({{"call", "logout"}});
    token_.reset();
}

// The path is recorded but does not shape the answer, which is the name of the configured
// identity.
void LocalSocialClient::Api(const std::string& path, ApiAnswer answer) {
    log_.Append({{"call", "api"}, {"path", path}});
    // Whether there is a token is fixed at the call, while the Error outcome and the name are read
    // when the answer runs.
    const bool hasToken = token_.has_value();
    Answer([this, hasToken, answer = std::move(answer)] {
        if (!answer) return;
        if (!hasToken || settings_.outcome == StandInOutcome::Error) return answer(nlohmann::json(), "not logged in");
        const std::string& name = settings_.identity.name;
        // The name splits at its first space: "One Two Three" gives "One" and "Two Three", and a
        // name without a space becomes the first name with an empty last name.
        const auto space = name.find(' ');
        answer({{"first_name", name.substr(0, space)}, {"last_name", space == std::string::npos ? "" : name.substr(space + 1)}},
               "");
    });
}

void LocalSocialClient::AppRequest(const std::string& message, const std::string& title, RequestAnswer answer) {
    const bool cancelled = settings_.outcome == StandInOutcome::Cancel;
    const bool failed = settings_.outcome == StandInOutcome::Error || !token_;
    // Written at the call, so the invitation is in the outbox even when the answer is held or
    // dropped.
    if (!cancelled && !failed) outbox_.Append({{"title", title}, {"message", message}, {"from", settings_.identity.subject}});
    Answer([cancelled, failed, answer = std::move(answer)] {
        if (answer) answer(failed ? "the request could not be sent" : "", cancelled);
    });
}

// ---- Sign in with Apple ----

LocalAppleSignInClient::LocalAppleSignInClient(StandInSettings settings, TokenMinter minter, StandInRecord log)
    : settings_(std::move(settings)), minter_(std::move(minter)), log_(std::move(log)) {}

void LocalAppleSignInClient::LoginWithAppleId(bool askFullName, bool askEmail, Answer answer) {
    log_.Append({{"call", "appleSignIn"}, {"fullName", askFullName}, {"email", askEmail},
                 {"subject", settings_.identity.subject}});
    const StandInOutcome outcome = settings_.outcome;
    std::optional<AppleCredential> credential;
    std::string error;
    if (outcome == StandInOutcome::Cancel || outcome == StandInOutcome::Error) {
        error = outcome == StandInOutcome::Cancel ? "the player cancelled" : "sign-in failed";
    } else {
        credential.emplace();
        credential->isAppleId = outcome != StandInOutcome::OtherCredential;
        credential->user = settings_.identity.subject;
        credential->email = askEmail ? settings_.identity.email : "";
        // OtherCredential gives a credential that is no Apple ID and so gets no identity token.
        if (minter_ && credential->isAppleId) credential->identityToken = minter_("apple", settings_.identity);
    }
    auto deliver = [credential = std::move(credential), error = std::move(error), answer = std::move(answer)] {
        if (answer) answer(credential, error);
    };
    if (outcome == StandInOutcome::Never) return;
    if (outcome == StandInOutcome::Pending) return held_.push_back(std::move(deliver));
    ready_.push_back(std::move(deliver));
}

void LocalAppleSignInClient::Update() {
    // ready_ is emptied before the answers run, so one that signs in again adds to the fresh list
    // and is answered by a later Update.
    for (auto& answer : std::exchange(ready_, {})) answer();
}

void LocalAppleSignInClient::ReleasePending() {
    // Released answers are not run here; they wait in ready_ for the next Update.
    for (auto& answer : std::exchange(held_, {})) ready_.push_back(std::move(answer));
}

}  // namespace platform
