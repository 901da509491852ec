#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Clock.h"
#include "backend/Storage.h"

namespace backend {

// What a social identity provider vouches for once it accepted a token.
struct VerifiedIdentity {
    std::string subject;               // the provider's stable user id
    std::string name;                  // the profile's full name, may be empty
    std::vector<std::string> friends;  // the subjects of the user's friends, Facebook only
};

// Checks a Facebook access token or an Apple identity token. The service never trusts a token
// it could not check; a production build would plug in the real providers here.
class IIdentityVerifier {
public:
    virtual ~IIdentityVerifier() = default;
    virtual std::optional<VerifiedIdentity> Verify(IdentityKind kind, std::string_view token,
                                                   TimePoint now) const = 0;
};

// A verifier that accepts nothing: the service runs without social logins when no test
// identity provider key is configured.
class RefuseAllVerifier final : public IIdentityVerifier {
public:
    std::optional<VerifiedIdentity> Verify(IdentityKind, std::string_view,
                                           TimePoint) const override {
        return std::nullopt;
    }
};

}  // namespace backend
