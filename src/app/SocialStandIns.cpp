#include "app/SocialStandIns.h"

#include <chrono>
#include <fstream>

#include "backend/TestIdentityProvider.h"
#include "persistence/AppleSignInHandler.h"
#include "persistence/PlayFabHandler.h"
#include "platform/LocalSocialClient.h"
#include "platform/Log.h"

namespace app {
namespace {

nlohmann::json ReadSettings(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return nlohmann::json::object();
    nlohmann::json settings = nlohmann::json::parse(in, nullptr, false, true);
    if (!settings.is_object()) {
        platform::Log::Warning("Stand-in settings " + file.string() + " are no JSON object; defaults are used");
        return nlohmann::json::object();
    }
    return settings;
}

platform::TokenMinter Minter(const std::string& key) {
    if (key.size() < backend::TestIdentityProvider::kMinKeyLength) {
        return [](const std::string&, const platform::SocialIdentity&) { return std::string("unsigned-local-token"); };
    }
    auto provider = std::make_shared<backend::TestIdentityProvider>(key);
    return [provider](const std::string& kind, const platform::SocialIdentity& identity) {
        const backend::IdentityKind identityKind =
            kind == "apple" ? backend::IdentityKind::Apple : backend::IdentityKind::Facebook;
        const backend::TimePoint expiry = std::chrono::system_clock::now() + std::chrono::hours(24);
        return provider->Mint(identityKind, backend::VerifiedIdentity{identity.subject, identity.name, identity.friends},
                              expiry);
    };
}

platform::StandInSettings Defaults(const char* subject, const char* name) {
    platform::StandInSettings settings;
    settings.identity.subject = subject;
    settings.identity.name = name;
    return settings;
}

}  // namespace

SocialStandIns SocialStandIns::Install(const std::filesystem::path& dataDir, const std::string& identityProviderKey) {
    const nlohmann::json settings = ReadSettings(dataDir / SettingsFileName);
    const platform::TokenMinter minter = Minter(identityProviderKey);
    auto section = [&settings](const char* name) {
        return settings.contains(name) ? settings[name] : nlohmann::json::object();
    };
    SocialStandIns standIns;
    standIns.social = std::make_shared<platform::LocalSocialClient>(
        platform::StandInSettings::FromJson(section("facebook"), "facebook", Defaults("local-facebook-player", "Local Player")),
        minter, platform::StandInRecord(dataDir / "social.jsonl"), platform::StandInRecord(dataDir / "invites.jsonl"));
    standIns.apple = std::make_shared<platform::LocalAppleSignInClient>(
        platform::StandInSettings::FromJson(section("apple"), "apple", Defaults("local-apple-player", "Local Player")),
        minter, platform::StandInRecord(dataDir / "social.jsonl"));
    PlayFabHandler::SetSocialClient(standIns.social);
    AppleSignInHandler::SetPlatformClient(standIns.apple);
    return standIns;
}

void SocialStandIns::Uninstall() {
    PlayFabHandler::SetSocialClient(nullptr);
    AppleSignInHandler::SetPlatformClient(nullptr);
}

}  // namespace app
