#pragma once

#include <memory>
#include <string>

namespace platform {
class LocalAppleSignInClient;
class LocalSocialClient;
}  // namespace platform

namespace app {

// The desktop's social network and Sign in with Apple. They answer as the service files'
// settings say (sections "facebook" and "apple": outcome, subject, name, friends, email), record
// their calls in social.jsonl and invitations in invites.jsonl, and mint their tokens with the
// backend's test identity provider key, so the backend trusts them. Without a key their tokens
// are refused, as a real provider's would be by a backend that does not know it.
struct SocialStandIns {
    static constexpr const char* LogFileName = "social.jsonl";
    static constexpr const char* OutboxFileName = "invites.jsonl";
    static SocialStandIns Install(const std::string& identityProviderKey);
    // Takes both out of the game again.
    static void Uninstall();

    std::shared_ptr<platform::LocalSocialClient> social;
    std::shared_ptr<platform::LocalAppleSignInClient> apple;
};

}  // namespace app
