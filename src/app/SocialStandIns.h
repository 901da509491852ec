#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform {
class LocalAppleSignInClient;
class LocalSocialClient;
}  // namespace platform

namespace app {

// The desktop's social network and Sign in with Apple. They answer as the data directory's
// services.json says ({"facebook": {...}, "apple": {...}}: outcome, subject, name, friends,
// email) and mint their tokens with the backend's test identity provider key, so the backend
// trusts them. Without a key their tokens are refused, as a real provider's would be by a
// backend that does not know it.
struct SocialStandIns {
    static constexpr const char* SettingsFileName = "services.json";
    static SocialStandIns Install(const std::filesystem::path& dataDir, const std::string& identityProviderKey);
    // Takes both out of the game again.
    static void Uninstall();

    std::shared_ptr<platform::LocalSocialClient> social;
    std::shared_ptr<platform::LocalAppleSignInClient> apple;
};

}  // namespace app
