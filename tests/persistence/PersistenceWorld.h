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

namespace persistence_test {

using platform::DateTime;
using platform::TimeSpan;

// The device's clocks as a test sets them: a UTC reading, the zone's offset in force (daylight
// saving included) and the uptime. Advancing moves all three like real time; setting the date
// moves only the device clock, like a player changing it.
class FakeDeviceClock : public platform::IClock {
public:
    explicit FakeDeviceClock(DateTime utc = DateTime(2024, 3, 5, 7, 8, 9)) : utc_(utc) {}

    DateTime UtcNow() const override { return utc_.SpecifyKind(platform::DateTimeKind::Utc); }
    DateTime LocalNow() const override { return (utc_ + zoneOffset_).SpecifyKind(platform::DateTimeKind::Local); }
    TimeSpan Uptime() const override { return uptime_; }

    void Advance(TimeSpan by) {
        utc_ = utc_ + by;
        uptime_ += by;
    }
    void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }
    void SetDeviceUtc(DateTime utc) { utc_ = utc; }
    void SetZoneOffset(TimeSpan offset) { zoneOffset_ = offset; }

private:
    DateTime utc_;
    TimeSpan zoneOffset_;
    TimeSpan uptime_ = TimeSpan::FromHours(1);
};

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
