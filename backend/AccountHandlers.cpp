/*
 * Turns account requests into storage calls and JSON answers: logins, identity links and profile
 * changes. The social paths verify the token first and take the identity from the verified
 * subject, never from an identifier in the body. Logins meet in LoginWith, which finds or creates
 * the account, refuses a banned one and issues the session ticket. Link, unlink and profile calls
 * act on request.playerId instead. Refusals leave as ApiError exceptions, so a handler that
 * returns has succeeded.
 */
#include "backend/AccountHandlers.h"

#include "backend/ApiError.h"
#include "backend/RequestArgs.h"
#include "backend/UnicodeText.h"

namespace backend {
namespace {

using nlohmann::json;

// Counted in bytes, not characters, so a URL with multi-byte UTF-8 text reaches the limit sooner.
// Exactly 256 bytes still pass.
constexpr std::size_t kMaxAvatarUrlBytes = 256;

// A request without deviceKind counts as "ios". The match is exact, so "iOS" is refused.
IdentityKind DeviceKind(const json& body) {
    const auto kind = args::OptionalString(body, "deviceKind").value_or("ios");
    if (kind == "ios") return IdentityKind::IosDevice;
    if (kind == "android") return IdentityKind::AndroidDevice;
    throw ApiError(ErrorCode::InvalidRequest, "field \"deviceKind\" must be \"ios\" or \"android\"");
}

// Comes back normally for Linked and throws for the two refusals, so what a caller puts after this
// call runs only once the link stands. The kind picks the code for ClaimedByOther: a device gives
// IdentifierAlreadyClaimed (1184), a social identity LinkedIdentityAlreadyClaimed (1012).
void ThrowLinkOutcome(LinkOutcome outcome, IdentityKind kind) {
    const bool device = kind == IdentityKind::IosDevice || kind == IdentityKind::AndroidDevice;
    switch (outcome) {
        case LinkOutcome::Linked: return;
        case LinkOutcome::AccountHasOther:
            throw ApiError(ErrorCode::AccountAlreadyLinked,
                           "this account is already linked to another " +
                               std::string(IdentityKindName(kind)) + " identity");
        case LinkOutcome::ClaimedByOther:
            // Device ids are bare identifiers; social identities are accounts of their own.
            if (device) {
                throw ApiError(ErrorCode::IdentifierAlreadyClaimed,
                               "this device identifier already belongs to another account; "
                               "send forceLink to move it here");
            }
            throw ApiError(ErrorCode::LinkedIdentityAlreadyClaimed,
                           "this " + std::string(IdentityKindName(kind)) +
                               " identity already belongs to another account");
    }
}

}  // namespace

// An empty result from the verifier becomes InvalidIdentityToken, so callers need no check of
// their own. The message names the kind of identity but does not repeat the token.
VerifiedIdentity AccountHandlers::VerifyToken(IdentityKind kind, const std::string& token) const {
    auto verified = ctx_.verifier.Verify(kind, token, ctx_.clock());
    if (!verified) {
        throw ApiError(ErrorCode::InvalidIdentityToken,
                       "the " + std::string(IdentityKindName(kind)) +
                           " token was refused by its identity provider");
    }
    return *verified;
}

// The name is filed under the identity (kind and subject), the friends under the player. An empty
// name is skipped so that it cannot replace a stored one, while a Facebook friend list is passed
// on even when empty.
void AccountHandlers::RememberSocialProfile(const std::string& playerId, IdentityKind kind,
                                            const VerifiedIdentity& social) {
    if (!social.name.empty()) ctx_.storage.UpdateProfileName(kind, social.subject, social.name);
    if (kind == IdentityKind::Facebook) ctx_.storage.SetSocialFriends(playerId, social.friends);
}

// Shared end of the device and social logins. `social` is null for a device, which brings no name
// or friends to remember.
json AccountHandlers::LoginWith(const Identity& identity, bool createAccount,
                                const VerifiedIdentity* social) {
    std::string playerId;
    bool created = false;
    // The lookup comes first, so createAccount has no effect when the identity already has an
    // account.
    if (auto found = ctx_.storage.FindPlayerByIdentity(identity.kind, identity.identifier)) {
        playerId = *found;
    } else if (!createAccount) {
        throw ApiError(ErrorCode::AccountNotFound,
                       "no account has this identity and createAccount was not set");
    } else {
        // newlyCreated repeats what storage reports here rather than assuming true, because the
        // lookup above may be outdated by the time of this call.
        auto result = ctx_.storage.CreatePlayerWithIdentity(identity, ctx_.clock());
        playerId = result.playerId;
        created = result.created;
    }
    // Checked before the profile is remembered and the ticket issued, so a banned player's login
    // gets no session and leaves the stored name and friends as they were.
    if (IsBanned(ctx_.storage, playerId)) {
        throw ApiError(ErrorCode::AccountBanned, "this account is banned");
    }
    if (social) RememberSocialProfile(playerId, identity.kind, *social);

    // If the profile cannot be read, the login still succeeds and answers with an empty display
    // name and avatar URL.
    const auto profile = ctx_.storage.FindPlayer(playerId).value_or(PlayerProfile{playerId, {}, {}, 0});
    const auto ticket = ctx_.sessions.Issue(playerId);
    return json{{"playerId", playerId},
                {"newlyCreated", created},
                {"sessionTicket", ticket.ticket},
                {"ticketExpires", IsoTime(ticket.expiresAt)},
                {"entityKey", {{"id", playerId}, {"type", "player"}}},
                {"accountInfo",
                 {{"displayName", profile.displayName}, {"avatarUrl", profile.avatarUrl}}}};
}

// The deviceId itself is the credential here; no provider is asked. An unknown device gets
// AccountNotFound unless the client sets createAccount.
json AccountHandlers::LoginDevice(const Request& request) {
    const Identity identity{DeviceKind(request.body), args::RequireString(request.body, "deviceId"),
                            {}};
    // The device model is accepted for the client's sake; the service keeps no device details.
    args::OptionalString(request.body, "deviceModel");
    return LoginWith(identity, args::OptionalBool(request.body, "createAccount", false), nullptr);
}

// tokenField names the body field that holds the token, as it differs by provider. The verified
// subject becomes the identifier to look up.
json AccountHandlers::LoginSocial(const Request& request, IdentityKind kind,
                                  const char* tokenField) {
    const auto social = VerifyToken(kind, args::RequireString(request.body, tokenField));
    const Identity identity{kind, social.subject, social.name};
    return LoginWith(identity, args::OptionalBool(request.body, "createAccount", false), &social);
}

json AccountHandlers::LoginFacebook(const Request& request) {
    return LoginSocial(request, IdentityKind::Facebook, "accessToken");
}

json AccountHandlers::LoginApple(const Request& request) {
    return LoginSocial(request, IdentityKind::Apple, "identityToken");
}

json AccountHandlers::LinkDevice(const Request& request) {
    const Identity identity{DeviceKind(request.body), args::RequireString(request.body, "deviceId"),
                            {}};
    // Without forceLink the request does not ask to take over an identifier that another account
    // holds; storage decides the outcome from this flag.
    const bool force = args::OptionalBool(request.body, "forceLink", false);
    ThrowLinkOutcome(ctx_.storage.LinkIdentity(request.playerId, identity, force), identity.kind);
    return json::object();
}

json AccountHandlers::LinkSocial(const Request& request, IdentityKind kind,
                                 const char* tokenField) {
    const auto social = VerifyToken(kind, args::RequireString(request.body, tokenField));
    const bool force = args::OptionalBool(request.body, "forceLink", false);
    const Identity identity{kind, social.subject, social.name};
    ThrowLinkOutcome(ctx_.storage.LinkIdentity(request.playerId, identity, force), kind);
    // Must follow the outcome check: a refused link would otherwise overwrite the player's friends
    // with those of an identity that is not theirs.
    RememberSocialProfile(request.playerId, kind, social);
    return json::object();
}

json AccountHandlers::LinkFacebook(const Request& request) {
    return LinkSocial(request, IdentityKind::Facebook, "accessToken");
}

json AccountHandlers::LinkApple(const Request& request) {
    return LinkSocial(request, IdentityKind::Apple, "identityToken");
}

json AccountHandlers::Unlink(const Request& request, IdentityKind kind) {
    if (!ctx_.storage.UnlinkIdentity(request.playerId, kind)) {
        throw ApiError(ErrorCode::NotLinked, "this account has no " +
                                                 std::string(IdentityKindName(kind)) +
                                                 " identity to unlink");
    }
    // The friends came from the Facebook identity, so they are emptied with it and do not outlive
    // the link.
    if (kind == IdentityKind::Facebook) ctx_.storage.SetSocialFriends(request.playerId, {});
    return json::object();
}

json AccountHandlers::UnlinkFacebook(const Request& request) {
    return Unlink(request, IdentityKind::Facebook);
}

json AccountHandlers::UnlinkApple(const Request& request) {
    return Unlink(request, IdentityKind::Apple);
}

// A missing displayName is checked as empty text, leaving the verdict to the name rules. Check
// returns the name to store, which is the one saved and sent back, so the client should show the
// answer and not its own input.
json AccountHandlers::UpdateDisplayName(const Request& request) {
    const auto requested = args::OptionalString(request.body, "displayName").value_or("");
    // Receives the reason for a refusal, which becomes the error message.
    std::string why;
    const auto name = ctx_.nameRules.Check(requested, why);
    if (!name) throw ApiError(ErrorCode::InvalidDisplayName, why);
    ctx_.storage.SetDisplayName(request.playerId, *name);
    return json{{"displayName", *name}};
}

json AccountHandlers::UpdateAvatarUrl(const Request& request) {
    // An absent avatarUrl is handled as empty text, which is within the size limit. Both checks
    // come before the write, so a refused URL leaves the stored one in place.
    const auto url = args::OptionalString(request.body, "avatarUrl").value_or("");
    if (url.size() > kMaxAvatarUrlBytes) {
        throw ApiError(ErrorCode::InvalidRequest, "the avatar URL is longer than " +
                                                      std::to_string(kMaxAvatarUrlBytes) +
                                                      " bytes");
    }
    if (!IsFreeOfControlAndFormat(url)) {
        throw ApiError(ErrorCode::InvalidRequest,
                       "the avatar URL holds a control or format character");
    }
    ctx_.storage.SetAvatarUrl(request.playerId, url);
    return json{{"avatarUrl", url}};
}

}  // namespace backend
