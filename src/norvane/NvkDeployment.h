#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EngineStatic.h"

namespace Norvane {

namespace Ads {
// One ad unit's id on each platform.
struct AdConfigurationData {
    std::string iOSID;
    std::string androidID;
    std::string kindleFireID;
};
}  // namespace Ads

namespace PlatformString {
struct PlatformStringData {
    std::string id;
    std::string stringIOS;
    std::string stringAndroid;
    std::string stringFireOS;
};
}  // namespace PlatformString

namespace Leaderboards {
struct LeaderboardData {
    std::string id;
    std::string idApple;
    std::string idGoogle;
    std::string idAmazon;
};
}  // namespace Leaderboards

// What a shipped build is configured with and no code may carry: the attribution service's app
// token and event tokens, the ad units, the platform strings and leaderboard ids, the privacy
// page. Read from assets/deployment.json once per engine; it is outside input, so a missing or
// malformed value warns naming its key and reads empty.
struct NvkDeployment {
    static constexpr const char* FileName = "deployment.json";

    std::string attributionAppToken;
    std::map<std::string, std::string> attributionTokens;  // event name -> token
    Ads::AdConfigurationData unskippableVideoAd;
    Ads::AdConfigurationData intersitialAd;
    std::vector<PlatformString::PlatformStringData> platformStrings;
    std::vector<Leaderboards::LeaderboardData> leaderboards;
    std::string privacyPolicyUrl;

    static NvkDeployment FromJson(const nlohmann::json& file);
    static NvkDeployment Load(const std::filesystem::path& file);
    // The assets' deployment file, loaded on first use.
    static const NvkDeployment& Current();

private:
    static engine::EngineStatic<std::shared_ptr<const NvkDeployment>> current_;
};

}  // namespace Norvane
