#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/VyNetwork.h"
#include "persistence/VyTime.h"
#include "platform/Clock.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/WorldEngine.h"

namespace persistence_test {

using platform::DateTime;
using platform::TimeSpan;

using FakeDeviceClock = testing_support::ManualClock;

// A backend handler whose server-time requests wait until the test answers them.
class FakeBackend : public PlayFabHandler {
public:
    bool IsClientLoggedIn() const override { return loggedIn; }
    void GetServerTime(ServerTimeCallback onSuccess, ErrorCallback onError) override {
        ++requests;
        pending.emplace_back(std::move(onSuccess), std::move(onError));
    }
    void SaveDataToCloud() override { ++uploads; }

    void Reply(DateTime utc) {
        auto [onSuccess, onError] = TakeOldest();
        onSuccess(utc);
    }
    void Fail(const std::string& report) {
        auto [onSuccess, onError] = TakeOldest();
        onError(report);
    }

    bool loggedIn = true;
    int requests = 0;
    int uploads = 0;
    std::deque<std::pair<ServerTimeCallback, ErrorCallback>> pending;

private:
    std::pair<ServerTimeCallback, ErrorCallback> TakeOldest() {
        auto oldest = std::move(pending.front());
        pending.pop_front();
        return oldest;
    }
};

// A fresh engine (see WorldEngine), so the trusted clock, reachability and backend statics start from their
// load state, with a fake device clock in a zone without daylight saving, quiet logs and no
// backend until a test asks for one.
class TrustedTimeWorld {
public:
    TrustedTimeWorld() : clock(std::make_shared<FakeDeviceClock>()) {
        VyTime::SetClock(clock);
        VyTime::localTimeZone = TimeZoneInfo{TimeSpan::Zero(), "UTC"};
    }
    TrustedTimeWorld(const TrustedTimeWorld&) = delete;
    TrustedTimeWorld& operator=(const TrustedTimeWorld&) = delete;

    DateTime DeviceLocal() const { return clock->LocalNow(); }

    // The registered backend handler, on an object that never wakes.
    FakeBackend& Backend() {
        engine::GameObject& holder = engine::GameObject::Create("PlayFabHandler");
        holder.SetActive(false);
        FakeBackend& backend = holder.AddComponent<FakeBackend>();
        PlayFabHandler::instance = backend;
        return backend;
    }

    testing_support::LogCapture log;
    std::shared_ptr<FakeDeviceClock> clock;
    testing_support::WorldEngine engine;  // last: torn down first
};

}  // namespace persistence_test
