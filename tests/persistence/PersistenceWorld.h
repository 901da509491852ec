#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "persistence/PlayFabHandler.h"
#include "persistence/VyNetwork.h"
#include "persistence/VyTime.h"
#include "platform/Clock.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"

namespace persistence_test {

using platform::DateTime;
using platform::TimeSpan;

using FakeDeviceClock = testing_support::ManualClock;

// A backend handler whose server-time requests wait until the test answers them.
class FakeBackend : public PlayFabHandler {
public:
    FakeBackend() { instance = this; }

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

// The trusted clock, reachability and backend statics at their load state around a test, with
// a fake device clock in a zone without daylight saving, quiet logs and no backend.
class TrustedTimeWorld {
public:
    TrustedTimeWorld() : clock(std::make_shared<FakeDeviceClock>()) {
        Reset();
        VyTime::SetClock(clock);
        VyTime::localTimeZone = TimeZoneInfo{TimeSpan::Zero(), "UTC"};
    }
    ~TrustedTimeWorld() {
        Reset();
        VyTime::SetClock(nullptr);
        VyTime::localTimeZone = TimeZoneInfo::Device();
    }
    TrustedTimeWorld(const TrustedTimeWorld&) = delete;
    TrustedTimeWorld& operator=(const TrustedTimeWorld&) = delete;

    DateTime DeviceLocal() const { return clock->LocalNow(); }

    testing_support::LogCapture log;
    std::shared_ptr<FakeDeviceClock> clock;

private:
    static void Reset() {
        VyTime::ResetState();
        VyNetwork::InternetReachable = false;
        VyNetwork::SetReachabilitySource({});
        VyNetwork::OnInternetStateChanged.RemoveAllListeners();
        PlayFabHandler::OnLoggedIntoPlayfab.RemoveAllListeners();
        PlayFabHandler::instance = nullptr;
    }
};

}  // namespace persistence_test
