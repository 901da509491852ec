#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "platform/BackendClient.h"

namespace backend {
class Service;
}
namespace platform {
class HttplibHttpClient;
class Keychain;
class ReachabilityProbe;
}  // namespace platform

namespace app {

// The game's connection to its backend for one run: the service embedded on 127.0.0.1 with a
// free port and backend.db in the data directory, or the one --backend names, or none with
// --offline. Installs the backend client, the login keychain, the reachability probe of the
// backend's host and the geolocation client for as long as it lives.
class EmbeddedBackend {
public:
    // The keychain entry of the geolocation access key, made per data directory when absent.
    static constexpr const char* geoAccessKeyEntry = "geoAccessKey";
    // A separate service's access key, when the game should speak it instead.
    static constexpr const char* geoAccessKeyVariable = "GLIMMERFOLD_GEO_ACCESS_KEY";
    // The service's key for the test identity provider (social logins in local play).
    static constexpr const char* identityProviderKeyVariable = "GLIMMERFOLD_TEST_IDP_KEY";

    static std::unique_ptr<EmbeddedBackend> Connect(const Options& options);
    ~EmbeddedBackend();
    EmbeddedBackend(const EmbeddedBackend&) = delete;
    EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;

    // Empty when playing offline.
    const std::string& Url() const { return url_; }
    bool IsEmbedded() const { return service_ != nullptr; }
    // Waits until every request sent to the backend so far has been answered (a run without a
    // window does this before each frame); at once when playing offline.
    void AwaitAnswers() const;

private:
    EmbeddedBackend() = default;
    bool StartService(const std::filesystem::path& dataDir, const std::string& geoKey);
    void InstallSocialStandIns();

    // The test identity provider's key: the environment's, or for the embedded service one made
    // for this run (the stand-ins mint a fresh token at every login).
    std::string identityProviderKey_;
    std::shared_ptr<platform::Keychain> keychain_;
    std::unique_ptr<backend::Service> service_;
    std::shared_ptr<platform::HttplibHttpClient> http_;
    std::shared_ptr<platform::BackendClient> client_;
    std::optional<platform::BackendClient::Scope> installed_;  // the game's client while this lives
    std::shared_ptr<platform::ReachabilityProbe> probe_;
    std::string url_;
};

}  // namespace app
