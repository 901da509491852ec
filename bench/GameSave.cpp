// A whole save of the started game into the on-disk store, as the autosave does it: every key of
// the player's state, the achievements, the quest and the 42-miner string, committed to the file.
// Players feel the slowest save as a hitch, so the maximum matters as much as the median.
//
// The game saves alone (autosave every 30 or 120 s, pause) or in short bursts (gems collected,
// a tab closed, a reward taken), so the saves here come in bursts of three, a few frames apart,
// with a quarter of a second of wall time between bursts: far denser than a real session.
//
// On a shared machine the wall-clock maximum also holds the time the scheduler took the thread
// away, so two more figures tell the store's own cost from that: the largest thread CPU time of
// a save, and how many saves slept on the disk or a lock at all (voluntary context switches).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <time.h>

#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudio.h"
#include "engine/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SqlitePreferenceStore.h"
#include "StartedGame.h"
#include "support/TempDir.h"

namespace {

constexpr int kSaves = 300;
constexpr int kSavesPerBurst = 3;
constexpr int kFramesBetweenSaves = 10;
constexpr auto kPauseBetweenBursts = std::chrono::milliseconds(250);

// Taken just before a save; the wall clock last, so that the other readings stay outside it.
struct Probe {
    long sleeps = VoluntarySwitches();
    double cpuSeconds = ThreadCpuSeconds();
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();

    static double ThreadCpuSeconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
    static long VoluntarySwitches() {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_nvcsw;
    }
};

double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void BM_SaveStartedGameToDisk(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    testing_support::TempDir dir;
    const platform::PlayerPrefs::Scope prefs(platform::SqlitePreferenceStore::OpenInDataDir(dir.Path()));
    {
        const engine::ScopedAudioBackend silence(std::make_shared<engine::SilentAudio>());
        bench_support::StartedGame game;
        GameCore& core = game.Core();
        int bought = 1;
        for (const auto& generator : core.genMan->generators()) {
            generator->BuyGenerator(bought++);
        }

        std::vector<double> seconds;
        seconds.reserve(kSaves);
        double maxCpuSeconds = 0;
        int savesThatSlept = 0;
        int saved = 0;
        for (auto _ : state) {
            if (saved++ % kSavesPerBurst == 0) {
                std::this_thread::sleep_for(kPauseBetweenBursts);
            }
            // Play on between saves, so that each save carries new cash, taps and progress.
            for (int frame = 0; frame < kFramesBetweenSaves; ++frame) {
                core.AdvanceFrame(engine::HeadlessBackend::kStepSeconds);
                core.AddTaps(3);
                core.ResetSleepModeTimer();
            }
            const Probe before;
            core.SaveGame(true, true);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - before.wall;
            maxCpuSeconds = std::max(maxCpuSeconds, Probe::ThreadCpuSeconds() - before.cpuSeconds);
            savesThatSlept += Probe::VoluntarySwitches() > before.sleeps ? 1 : 0;
            seconds.push_back(took.count());
            state.SetIterationTime(took.count());
        }
        state.counters["median_ms"] = Median(seconds) * 1e3;
        state.counters["max_ms"] = *std::max_element(seconds.begin(), seconds.end()) * 1e3;
        state.counters["max_cpu_ms"] = maxCpuSeconds * 1e3;
        state.counters["saves_that_slept"] = savesThatSlept;
        state.SetLabel("42 miners owned, played between saves, bursts of 3");
    }
}

}  // namespace

BENCHMARK(BM_SaveStartedGameToDisk)->UseManualTime()->Iterations(kSaves)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
