#include "app/SocialStandIns.h"

#include <chrono>

#include "backend/TestIdentityProvider.h"
#include "norvane/ServiceFiles.h"
#include "persistence/AppleSignInHandler.h"
#include "persistence/PlayFabHandler.h"
#include "platform/LocalSocialClient.h"
#include "platform/Log.h"

namespace app {
namespace {

// Both stand-ins record through the data directory's service files, as every stand-in does.
platform::StandInRecord Record(std::string fileName) {
    // The name is captured by value because the record function outlives this call.
    return platform::StandInRecord(
        [fileName = std::move(fileName)](nlohmann::json line) { Norvane::ServiceFiles::AppendLine(fileName, std::move(line)); });
}

platform::TokenMinter Minter(const std::string& key) {
    // A key below the provider's minimum length gets a minter that returns one fixed text for
    // every identity.
    if (key.size() < backend::TestIdentityProvider::kMinKeyLength) {
        return [](const std::string&, const platform::SocialIdentity&) { return std::string("unsigned-local-token"); };
    }
    // The returned function owns a share of the provider, which therefore lives as long as any
    // copy of the minter.
    auto provider = std::make_shared<backend::TestIdentityProvider>(key);
    return [provider](const std::string& kind, const platform::SocialIdentity& identity) {
        const backend::IdentityKind identityKind =
            kind == "apple" ? backend::IdentityKind::Apple : backend::IdentityKind::Facebook;
        // Worked out at each mint, so a token lasts 24 hours from its own creation, not from
        // Install.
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

SocialStandIns SocialStandIns::Install(const std::string& identityProviderKey) {
    const platform::TokenMinter minter = Minter(identityProviderKey);
    SocialStandIns standIns;
    standIns.social = std::make_shared<platform::LocalSocialClient>(
        platform::StandInSettings::FromJson(Norvane::ServiceFiles::Section("facebook"), "facebook",
                                            Defaults("local-facebook-player", "Local Player")),
        minter, Record(LogFileName), Record(OutboxFileName));
    // This one is given the call log but no outbox, and shares the minter above, so both sign with
    // the same key.
    standIns.apple = std::make_shared<platform::LocalAppleSignInClient>(
        platform::StandInSettings::FromJson(Norvane::ServiceFiles::Section("apple"), "apple",
                                            Defaults("local-apple-player", "Local Player")),
        minter, Record(LogFileName));
    PlayFabHandler::SetSocialClient(standIns.social);
    AppleSignInHandler::SetPlatformClient(standIns.apple);
    return standIns;
}

void SocialStandIns::Uninstall() {
    PlayFabHandler::SetSocialClient(nullptr);
    AppleSignInHandler::SetPlatformClient(nullptr);
}

}  // namespace app
