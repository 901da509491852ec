// The balancing bot playing the headless game as `run --dev --headless --offline --autoplay`
// does: (1) one game hour, reported as game seconds and simulated seconds per wall second;
// (2) a simulated month (offline days included), in wall seconds; the goal is at most 60 s.
#include <benchmark/benchmark.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "platform/Log.h"
#include "support/TempDir.h"

namespace {

constexpr double kSimulatedMonth = 30 * 24 * 3600.0;

// One seeded bot run of `seconds` game seconds; its summary line, or null when it failed.
nlohmann::json PlayBot(double seconds) {
    testing_support::TempDir dir;
    app::Options options;
    options.headless = true;
    options.offline = true;
    options.autoplay = true;
    options.seed = 1;
    options.seconds = seconds;
    options.dataDir = dir / "data";
    std::ostringstream out;
    int code = 0;
    {
        app::Application application(options);
        code = application.Run(out);
    }
    return code == 0 ? nlohmann::json::parse(out.str(), nullptr, false) : nlohmann::json();
}

void Report(benchmark::State& state, const nlohmann::json& summary) {
    const double wall = summary["wallSeconds"].get<double>();
    state.SetIterationTime(wall);
    state.counters["gameSecondsPerWallSecond"] = summary["gameSeconds"].get<double>() / wall;
    state.counters["simulatedSecondsPerWallSecond"] = summary["botSimulatedSeconds"].get<double>() / wall;
    state.counters["simulatedDays"] = summary["botSimulatedSeconds"].get<double>() / 86400;
    state.counters["resets"] = summary["botResets"].get<double>();
}

void BM_BotGameHour(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    for (auto _ : state) {
        const nlohmann::json summary = PlayBot(3600.0);
        if (!summary.is_object()) {
            state.SkipWithError("the run failed");
            return;
        }
        Report(state, summary);
    }
}
BENCHMARK(BM_BotGameHour)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The game seconds a month takes depend on the bot's pace; a first run measures it, then the
// timed runs play just that long.
void BM_BotSimulatedMonth(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    const nlohmann::json probe = PlayBot(60.0);
    if (!probe.is_object() || probe["botSimulatedSeconds"].get<double>() <= 0) {
        state.SkipWithError("the probe run failed");
        return;
    }
    const double seconds = 60.0 * kSimulatedMonth / probe["botSimulatedSeconds"].get<double>() * 1.05;
    for (auto _ : state) {
        const nlohmann::json summary = PlayBot(seconds);
        if (!summary.is_object() || summary["botSimulatedSeconds"].get<double>() < kSimulatedMonth) {
            state.SkipWithError("the run did not reach a simulated month");
            return;
        }
        Report(state, summary);
    }
}
BENCHMARK(BM_BotSimulatedMonth)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
