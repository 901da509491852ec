#include <benchmark/benchmark.h>

#include <vector>

#include "core/Generator.h"
#include "core/LargeNumberConverter.h"
#include "platform/Log.h"
#include "support/EconomyWorld.h"

namespace {

// The sum the game core pays every 0.1 s, with every miner owned past several milestones.
void BM_GeneratorManagerGetProductionAllOwned(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    testing_support::EconomyWorld world;
    for (int id = 0; id < GeneratorManager::GeneratorCount; ++id) {
        world.miner(id).BuyGenerator(150 + id);
    }
    world.RunProductionBoost(2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.miners().GetProduction());
    }
    state.SetItemsProcessed(state.iterations() * GeneratorManager::GeneratorCount);
}
BENCHMARK(BM_GeneratorManagerGetProductionAllOwned);

// The number part as the top bar and the miner rows show it, over amounts from 1 to 1e300.
void BM_LargeNumberConverterGetValue(benchmark::State& state) {
    std::vector<double> values;
    for (double v = 1.0; v < 1e300; v *= 1.7) {
        values.push_back(v * 1.2345);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LargeNumberConverter::GetValue(values[i], false));
        i = i + 1 == values.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LargeNumberConverterGetValue);

}  // namespace

BENCHMARK_MAIN();
