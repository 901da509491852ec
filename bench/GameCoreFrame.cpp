// One frame of the started game core with all 42 miners owned: the production slice sums every
// miner anew each 0.1 s, the other timers run at their own pace, so the average over many
// frames is the per-frame cost of the income loop. The core runs alone, without screens or
// tutorial: nothing of src/ui is built into this measure.
#include <benchmark/benchmark.h>

#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "engine/HeadlessBackend.h"
#include "platform/Log.h"
#include "StartedGame.h"
#include "support/ScopedPreferenceStore.h"

namespace {

void BM_GameCoreFrameAllMinersOwned(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    testing_support::ScopedPreferenceStore store;
    bench_support::StartedGame game;
    GameCore& core = game.Core();
    for (const auto& generator : core.genMan->generators()) {
        generator->BuyGenerator(25);
    }

    for (auto _ : state) {
        core.AdvanceFrame(engine::HeadlessBackend::kStepSeconds);
        // Keep the run awake, as a player touching the screen would.
        core.ResetSleepModeTimer();
        benchmark::DoNotOptimize(core.GetCash());
    }
    state.SetLabel("42 miners, 25 each");
}

}  // namespace

BENCHMARK(BM_GameCoreFrameAllMinersOwned)->Unit(benchmark::kNanosecond);
BENCHMARK_MAIN();
