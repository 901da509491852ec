/*
 * Declares the handlers for accounts: each public method takes one request and returns the JSON
 * body of its answer, or throws. The private methods hold the steps that the providers share, so
 * the Facebook and Apple variants differ only in the kind and token field they pass on.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "backend/HandlerContext.h"

namespace backend {

// Logins, identity links and the player's public profile.
class AccountHandlers {
public:
    explicit AccountHandlers(HandlerContext context) : ctx_(std::move(context)) {}

    nlohmann::json LoginDevice(const Request& request);
    nlohmann::json LoginFacebook(const Request& request);
    nlohmann::json LoginApple(const Request& request);
    nlohmann::json LinkDevice(const Request& request);
    nlohmann::json LinkFacebook(const Request& request);
    nlohmann::json LinkApple(const Request& request);
    nlohmann::json UnlinkFacebook(const Request& request);
    nlohmann::json UnlinkApple(const Request& request);
    nlohmann::json UpdateDisplayName(const Request& request);
    nlohmann::json UpdateAvatarUrl(const Request& request);

private:
    // `social` may be null, and is for device logins; it is only read during the call.
    nlohmann::json LoginWith(const Identity& identity, bool createAccount,
                             const VerifiedIdentity* social);
    nlohmann::json LoginSocial(const Request& request, IdentityKind kind, const char* tokenField);
    nlohmann::json LinkSocial(const Request& request, IdentityKind kind, const char* tokenField);
    nlohmann::json Unlink(const Request& request, IdentityKind kind);
    // Throws instead of returning an unverified identity.
    VerifiedIdentity VerifyToken(IdentityKind kind, const std::string& token) const;
    void RememberSocialProfile(const std::string& playerId, IdentityKind kind,
                               const VerifiedIdentity& social);

    // The only member: the handlers keep nothing of their own between requests.
    HandlerContext ctx_;
};

}  // namespace backend
