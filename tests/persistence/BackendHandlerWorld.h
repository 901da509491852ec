#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/VyNetwork.h"
#include "persistence/VyTime.h"
#include "platform/HttpClient.h"
#include "platform/Keychain.h"
#include "platform/MainThreadQueue.h"
#include "platform/PlayerPrefs.h"
#include "support/BackendClientWorld.h"
#include "support/LiveBackend.h"
#include "support/TempDir.h"

namespace backend_handler_test {

inline const std::string kSection = "\xC2\xA7";
inline const std::string kDevice = "shared-device-id-0123456789abcdef";

// Sits in front of the real HTTP client: remembers what was sent and fails the requests a test
// names, as a dropped connection would.
class RoutingHttp : public platform::IHttpClient {
public:
    explicit RoutingHttp(std::shared_ptr<platform::IHttpClient> inner) : inner_(std::move(inner)) {}
    void Send(platform::HttpRequest request, Callback onDone) override {
        sent.push_back(request);
        if (answerWhen) {
            if (std::optional<platform::HttpResponse> answer = answerWhen(request)) {
                platform::MainThreadQueue::Post([onDone = std::move(onDone), answer = *answer] { onDone(answer); });
                return;
            }
        }
        if (failWhen && failWhen(request)) {
            platform::MainThreadQueue::Post(
                [onDone = std::move(onDone)] { onDone(platform::HttpResponse::NetworkError("dropped by the test")); });
            return;
        }
        inner_->Send(std::move(request), std::move(onDone));
    }
    int CountTo(const std::string& path, const std::string& bodyFragment = "") const {
        int count = 0;
        for (const auto& request : sent) {
            const bool pathMatches = request.url.size() >= path.size() &&
                                     request.url.compare(request.url.size() - path.size(), path.size(), path) == 0;
            if (pathMatches && request.body.find(bodyFragment) != std::string::npos) ++count;
        }
        return count;
    }

    std::function<bool(const platform::HttpRequest&)> failWhen;
    // A canned answer in place of the service's, for the requests it answers.
    std::function<std::optional<platform::HttpResponse>(const platform::HttpRequest&)> answerWhen;
    std::vector<platform::HttpRequest> sent;

private:
    std::shared_ptr<platform::IHttpClient> inner_;
};

// The backend handler on its own object in an engine, against the real service, with the
// login's device id in a keychain of a temporary data directory.
class BackendHandlerTest : public ::testing::Test {
protected:
    BackendHandlerTest() {
        VyTime::OnGameStarted();
        VyTime::localTimeZone = TimeZoneInfo{platform::TimeSpan::Zero(), "UTC"};
        keychain = std::make_shared<platform::Keychain>(platform::Keychain::InDataDir(dir.Path()));
        keychain->Set(PlayFabHandler::keychainDeviceIdEntry, kDevice);
        PlayFabHandler::SetKeychain(keychain);
    }
    ~BackendHandlerTest() override { engine.DestroyAll(); }

    void Start(bool online) {
        VyNetwork::InternetReachable = online;
        engine::GameObject& object = engine::GameObject::Create("PlayFabHandler");
        handler = &object.AddComponent<PlayFabHandler>();
        engine.RunFrame(1.0f / 60.0f);
    }

    bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        return testing_support::PumpUntil(done, &engine, limit);
    }
    // Runs frames for a little while, so that anything that would still happen does.
    void Settle(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            engine.RunFrame(1.0f / 60.0f);
            platform::MainThreadQueue::DrainPending();
        }
    }
    bool LoggedInAndDecided() {
        return Pump([&] { return handler->isLoggedIn && handler->loadedFromCloudThisSession && !handler->isGettingUserData; });
    }

    // Another copy of the game on this account writes the cloud copy `updates` times.
    void WriteCloud(int updates, const std::string& lastSaved, const std::string& blob,
                    const std::string& cloudDevice = "other-device") {
        const std::string ticket = live.LoginTicket(kDevice);
        for (int i = 0; i < updates; ++i) {
            live.Post("/data/update",
                      {{"data", {{"data", blob}, {"LAST_TIME_SAVED", lastSaved}, {"DeviceId", cloudDevice}}}}, ticket);
        }
    }
    nlohmann::json ReadCloud() {
        return live.Post("/data/get", nlohmann::json::object(), live.LoginTicket(kDevice));
    }

    engine::Engine engine;  // first, so the world shares it; its objects go in the destructor
    testing_support::BackendClientWorld world;
    testing_support::TempDir dir;
    std::shared_ptr<platform::Keychain> keychain;
    std::shared_ptr<RoutingHttp> routing;
    testing_support::LiveBackend live{[this](std::shared_ptr<platform::IHttpClient> inner) {
        routing = std::make_shared<RoutingHttp>(std::move(inner));
        return routing;
    }};
    engine::Ref<PlayFabHandler> handler;
};

}  // namespace backend_handler_test
