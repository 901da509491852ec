#pragma once

#include <chrono>

#include "backend/IdentityVerifier.h"

namespace backend {

// The service's own stand-in for Facebook and Sign in with Apple, so that social logins and
// links run end to end on a local machine. A token is base64url(JSON claims) + "." +
// base64url(HMAC-SHA256(key, kind + "." + claims)); the key comes from a setting and must be
// at least 32 bytes long.
class TestIdentityProvider final : public IIdentityVerifier {
public:
    static constexpr std::size_t kMinKeyLength = 32;

    // Throws std::invalid_argument for a key that is too short.
    explicit TestIdentityProvider(std::string key);

    std::string Mint(IdentityKind kind, const VerifiedIdentity& identity, TimePoint expiresAt) const;

    std::optional<VerifiedIdentity> Verify(IdentityKind kind, std::string_view token,
                                           TimePoint now) const override;

private:
    std::string Sign(IdentityKind kind, std::string_view claims) const;
    std::string key_;
};

}  // namespace backend
