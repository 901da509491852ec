#include "app/EmbeddedBackend.h"

#include "app/SocialStandIns.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <random>

#include "backend/Service.h"
#include "engine/Engine.h"
#include "persistence/IpStackAPI.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/VyNetwork.h"
#include "platform/BackendClient.h"
#include "platform/DeviceInfo.h"
#include "platform/HttplibHttpClient.h"
#include "platform/Keychain.h"
#include "platform/Log.h"
#include "platform/ReachabilityProbe.h"

namespace app {
namespace {

std::string RandomHexKey() {
    std::random_device source;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string key;
    for (int i = 0; i < 32; ++i) {
        key += kDigits[source() % 16];
    }
    return key;
}

// The environment's key (that of a separate service) wins; else the key stays in the data
// directory's keychain, so that a restart speaks the same key
// to a service over the same database.
std::string GeoAccessKey(platform::Keychain& keychain) {
    if (const char* fromEnvironment = std::getenv(EmbeddedBackend::geoAccessKeyVariable)) {
        return fromEnvironment;
    }
    const std::optional<std::string> stored = keychain.Get(EmbeddedBackend::geoAccessKeyEntry);
    if (stored && !stored->empty()) {
        return *stored;
    }
    const std::string key = RandomHexKey();
    keychain.Set(EmbeddedBackend::geoAccessKeyEntry, key);
    return key;
}

}  // namespace

std::unique_ptr<EmbeddedBackend> EmbeddedBackend::Connect(const Options& options) {
    std::unique_ptr<EmbeddedBackend> connection(new EmbeddedBackend());
    connection->keychain_ = std::make_shared<platform::Keychain>(platform::Keychain::InDataDir(options.dataDir));
    platform::DeviceInfo::UseKeychain(connection->keychain_);
    PlayFabHandler::SetKeychain(connection->keychain_);
    if (options.offline) {
        platform::Log::Info("Backend: playing offline");
        VyNetwork::SetReachabilitySource({});
        return connection;
    }
    const std::string geoKey = GeoAccessKey(*connection->keychain_);
    if (const char* idpKey = std::getenv(identityProviderKeyVariable)) connection->identityProviderKey_ = idpKey;
    if (!options.backendUrl.empty()) {
        connection->url_ = options.backendUrl;
    } else if (!connection->StartService(options.dataDir, geoKey)) {
        VyNetwork::SetReachabilitySource({});
        return connection;
    }
    connection->http_ = std::make_shared<platform::HttplibHttpClient>();
    connection->client_ = std::make_shared<platform::BackendClient>(connection->http_, connection->url_);
    connection->installed_.emplace(connection->client_);
    IpStack::IpStackAPI::Configure(IpStack::IpStackSettings{connection->url_, geoKey}, connection->http_);

    platform::ReachabilitySettings reach;
    if (const auto hostAndPort = platform::ReachabilityProbe::HostAndPort(connection->url_)) {
        reach.host = hostAndPort->first;
        reach.port = hostAndPort->second;
    }
    connection->probe_ = std::make_shared<platform::ReachabilityProbe>(reach);
    // The login at the first frame asks whether the backend is reachable; a phone knows at once,
    // our probe only after its first try, so that try is made here.
    connection->probe_->ReportOutcome(platform::ReachabilityProbe::TcpConnect(reach.host, reach.port, reach.timeout));
    VyNetwork::SetReachabilitySource([probe = connection->probe_] { return probe->IsReachable(); });
    platform::Log::Info("Backend: " + connection->url_);
    connection->InstallSocialStandIns();
    return connection;
}

void EmbeddedBackend::InstallSocialStandIns() {
    SocialStandIns::Install(identityProviderKey_);
}

void EmbeddedBackend::AwaitAnswers() const {
    // Longer than a request may stall (connect, then read), so a dead backend still ends in errors.
    constexpr std::chrono::milliseconds kPatience{30'000};
    if (http_ && !http_->WaitUntilAnswered(kPatience)) {
        platform::Log::Warning("Backend: answers are still outstanding; the run goes on without them");
    }
}

bool EmbeddedBackend::StartService(const std::filesystem::path& dataDir, const std::string& geoKey) {
    backend::ServiceOptions options;
    options.settings.geoAccessKey = geoKey;
    if (identityProviderKey_.empty()) identityProviderKey_ = RandomHexKey() + RandomHexKey();
    options.settings.testIdentityProviderKey = identityProviderKey_;
    options.settings.workerThreads = 8;
    options.logSink = [](std::string_view line) { platform::Log::Info("backend: " + std::string(line)); };
    service_ = std::make_unique<backend::Service>(std::move(options));
    try {
        const int port = service_->Start("127.0.0.1", 0, dataDir / "backend.db");
        url_ = "http://127.0.0.1:" + std::to_string(port);
        return true;
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Backend: the embedded service did not start, playing offline: ") + error.what());
        service_.reset();
        return false;
    }
}

EmbeddedBackend::~EmbeddedBackend() {
    // The hooks live in the engine; when it is already gone they went with it.
    if (engine::Engine::Exists()) {
        VyNetwork::SetReachabilitySource({});
        PlayFabHandler::SetKeychain(nullptr);
        SocialStandIns::Uninstall();
    }
    installed_.reset();
    client_.reset();
    if (http_) {
        http_->Shutdown();
    }
    probe_.reset();
    if (service_) {
        service_->Stop();
    }
}

}  // namespace app
