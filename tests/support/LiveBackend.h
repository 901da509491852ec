#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backend/Admin.h"
#include "backend/Service.h"
#include "engine/Engine.h"
#include "platform/BackendClient.h"
#include "platform/HttplibHttpClient.h"
#include "platform/MainThreadQueue.h"
#include "support/TempDir.h"

namespace testing_support {

// The real backend service on a free loopback port over a fresh database, with the game's
// backend client installed against it for the lifetime of a test.
class LiveBackend {
public:
    static constexpr const char* kGeoKey = "0123456789abcdef0123456789abcdef";
    // The test identity provider's key: Facebook and Apple tokens minted with it are trusted.
    static constexpr const char* kIdentityKey = "identity-provider-key-for-tests-0123456789";

    // wrap: a test may put its own HTTP client in front of the real one (to fail some routes).
    explicit LiveBackend(
        std::function<std::shared_ptr<platform::IHttpClient>(std::shared_ptr<platform::IHttpClient>)> wrap = {}) {
        backend::ServiceOptions options;
        options.settings.workerThreads = 4;
        options.settings.geoAccessKey = kGeoKey;
        options.settings.testIdentityProviderKey = kIdentityKey;
        options.logSink = [](std::string_view) {};
        options.clock = Clock();
        service_ = std::make_unique<backend::Service>(std::move(options));
        port_ = service_->Start("127.0.0.1", 0, DbPath());
        std::shared_ptr<platform::IHttpClient> http =
            std::make_shared<platform::HttplibHttpClient>(platform::HttpClientSettings{std::chrono::seconds(5), 2});
        http_ = wrap ? wrap(http) : http;
        client_ = std::make_shared<platform::BackendClient>(http_, Url());
        installed_.emplace(client_);
    }
    ~LiveBackend() {
        installed_.reset();
        client_.reset();
        http_.reset();
        service_.reset();
    }
    LiveBackend(const LiveBackend&) = delete;
    LiveBackend& operator=(const LiveBackend&) = delete;

    // The service's and the operator commands' time: the system's, moved on by AdvanceClock, so a
    // test can tell writes apart by their second without sleeping.
    backend::Clock Clock() const {
        return [shift = shift_] { return std::chrono::system_clock::now() + std::chrono::seconds(shift->load()); };
    }
    void AdvanceClock(std::chrono::seconds by) { *shift_ += by.count(); }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::filesystem::path DbPath() const { return dir_ / "backend.db"; }
    platform::BackendClient& Client() { return *client_; }

    // Runs the operator's command line against the database; answers what it printed.
    std::string Admin(std::vector<std::string> args) {
        args.insert(args.begin(), {"--db", DbPath().string()});
        std::ostringstream out, err;
        backend::RunAdmin(args, "", out, err, Clock());
        return out.str() + err.str();
    }

    // A raw call beside the game's client, as another copy of the game would make it.
    nlohmann::json Post(const std::string& path, const nlohmann::json& body, const std::string& ticket = "") {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
        auto res = client.Post(path.c_str(), headers, body.dump(), "application/json");
        if (!res) return nlohmann::json();
        return nlohmann::json::parse(res->body, nullptr, false);
    }
    std::string LoginTicket(const std::string& deviceId) {
        return Post("/login/device", {{"deviceId", deviceId}, {"createAccount", true}}).value("sessionTicket", "");
    }

private:
    const platform::MainThreadQueue::Scope queue_;  // answers left waiting never reach the next test
    TempDir dir_;
    std::shared_ptr<std::atomic<long long>> shift_ = std::make_shared<std::atomic<long long>>(0);
    std::unique_ptr<backend::Service> service_;
    int port_ = 0;
    std::shared_ptr<platform::IHttpClient> http_;
    std::shared_ptr<platform::BackendClient> client_;
    std::optional<platform::BackendClient::Scope> installed_;  // the game's client while this lives
};

// Delivers main-thread answers (through the engine's frames when one is given) until done says
// so or a few seconds of real time pass; answers whether done came true.
inline bool PumpUntil(const std::function<bool()>& done, engine::Engine* world = nullptr,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        if (world != nullptr) {
            world->RunFrame(1.0f / 60.0f);
        } else {
            platform::MainThreadQueue::DrainPending();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testing_support
