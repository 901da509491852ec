/*
 * Issues and checks signed tokens that vouch for a social identity. Mint writes the claims as
 * JSON, encodes them and appends a signature; Verify recomputes that signature first and reads the
 * claims only once it matches. Both go through Sign, so a token verifies only under the key and
 * identity kind it was minted with. The key, fixed at construction, is the only state, and Verify
 * reports a refused token as none.
 */
#include "backend/TestIdentityProvider.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "backend/Crypto.h"

namespace backend {

TestIdentityProvider::TestIdentityProvider(std::string key) : key_(std::move(key)) {
    // Measures the member, since the parameter has already been moved from.
    if (key_.size() < kMinKeyLength) {
        throw std::invalid_argument("the test identity provider key must be at least 32 bytes");
    }
}

std::string TestIdentityProvider::Sign(IdentityKind kind, std::string_view claims) const {
    // The kind is part of the signed text, so a Facebook token never passes as an Apple one.
    std::string message(IdentityKindName(kind));
    message += '.';
    message += claims;
    return crypto::Base64UrlEncode(crypto::HmacSha256(key_, message));
}

std::string TestIdentityProvider::Mint(IdentityKind kind, const VerifiedIdentity& identity,
                                       TimePoint expiresAt) const {
    const nlohmann::json claims = {{"sub", identity.subject},
                                   {"name", identity.name},
                                   {"friends", identity.friends},
                                   {"exp", ToUnixSeconds(expiresAt)}};
    const std::string encoded = crypto::Base64UrlEncode(claims.dump());
    return encoded + "." + Sign(kind, encoded);
}

std::optional<VerifiedIdentity> TestIdentityProvider::Verify(IdentityKind kind,
                                                             std::string_view token,
                                                             TimePoint now) const {
    const auto dot = token.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view encoded = token.substr(0, dot);
    // The signature covers the encoded text as received, so the JSON never has to be serialized
    // again byte for byte. A second dot would land in the signature part and fail the comparison.
    if (!crypto::ConstantTimeEquals(Sign(kind, encoded), token.substr(dot + 1))) {
        return std::nullopt;
    }
    const auto text = crypto::Base64UrlDecode(encoded);
    if (!text) return std::nullopt;
    // With exceptions turned off, malformed JSON gives a discarded value, which the object check
    // below turns away.
    const auto claims = nlohmann::json::parse(*text, nullptr, false);
    if (!claims.is_object()) return std::nullopt;
    const auto sub = claims.find("sub");
    const auto exp = claims.find("exp");
    if (sub == claims.end() || !sub->is_string() || sub->get<std::string>().empty()) {
        return std::nullopt;
    }
    if (exp == claims.end() || !exp->is_number_integer()) return std::nullopt;
    // The expiry second itself is too late: a token with exp 1000 passes at 999 but not at 1000.
    if (FromUnixSeconds(exp->get<long long>()) <= now) return std::nullopt;

    VerifiedIdentity identity{sub->get<std::string>(), {}, {}};
    // Name and friends are optional: a missing or mistyped one leaves its field empty, and a
    // friend that is not a string is dropped alone.
    if (auto name = claims.find("name"); name != claims.end() && name->is_string()) {
        identity.name = name->get<std::string>();
    }
    if (auto friends = claims.find("friends"); friends != claims.end() && friends->is_array()) {
        for (const auto& f : *friends) {
            if (f.is_string()) identity.friends.push_back(f.get<std::string>());
        }
    }
    return identity;
}

}  // namespace backend
