#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Scene1.h"
#include "backend/Service.h"
#include "persistence/VyTime.h"
#include "platform/Clock.h"
#include "support/FinishedTutorial.h"

namespace testing_support {

// Real time moved on by a shift the test sets: the device and the backend both read it, so the
// trusted clock (device time corrected by the backend's) jumps with them.
struct TimeShift {
    std::atomic<long long> seconds{0};
    std::chrono::system_clock::time_point Now() const {
        return std::chrono::system_clock::now() + std::chrono::seconds(seconds.load());
    }
};

class ShiftedDeviceClock : public platform::IClock {
public:
    explicit ShiftedDeviceClock(const TimeShift& shift) : shift_(shift) {}
    platform::DateTime UtcNow() const override { return platform::DateTime::FromTimePoint(shift_.Now()); }
    platform::TimeSpan Uptime() const override { return system_.Uptime(); }

private:
    const TimeShift& shift_;
    platform::SystemClock system_;
};

// Runs of the built game one after another over one data directory, with a backend of their
// own, all on a clock the test moves on between the runs.
class ShiftedRuns {
public:
    explicit ShiftedRuns(const std::filesystem::path& dir) {
        backend::ServiceOptions serviceOptions;
        serviceOptions.settings.workerThreads = 4;
        serviceOptions.clock = [this] { return shift.Now(); };
        serviceOptions.logSink = [](std::string_view) {};
        service_ = std::make_unique<backend::Service>(std::move(serviceOptions));
        port_ = service_->Start("127.0.0.1", 0, dir / "backend.db");
        options.headless = true;
        options.dataDir = dir / "data";
        // The players of these runs finished the tutorial long ago.
        testing_support::FinishTutorialInDataDir(options.dataDir);
        options.backendUrl = "http://127.0.0.1:" + std::to_string(port_);
    }

    bool Ok() const { return port_ > 0; }

    // One run with the options as they are now; extra adds the test's objects to the scene.
    // Returns the summary line (a JSON object unless the run printed none).
    nlohmann::json Run(const engine::SceneBuilder& extra) {
        std::ostringstream out;
        {
            // Each run is its own engine, so its trusted clock is handed in as the scene is built.
            app::Application application(options, [extra, clock = clock_](engine::Scene& scene) {
                VyTime::SetClock(clock);
                app::BuildScene1(scene);
                extra(scene);
            });
            EXPECT_EQ(application.Run(out), 0);
        }
        return nlohmann::json::parse(out.str(), nullptr, false);
    }

    TimeShift shift;
    app::Options options;

private:
    std::shared_ptr<const platform::IClock> clock_ = std::make_shared<ShiftedDeviceClock>(shift);
    std::unique_ptr<backend::Service> service_;
    int port_ = 0;
};

}  // namespace testing_support
