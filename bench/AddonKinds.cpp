// The add-on kinds' own costs, headless: a production pass of all miners while every other
// miner holds a mirror of the kind below it (the copies are read anew on every query), and
// a swap of two miners' add-ons under mirrors, which rebuilds the mirrors' copies each time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "addons/AddonKinds.h"
#include "addons/AddonSwapState.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "platform/Log.h"
#include "support/EconomyWorld.h"

namespace {

struct MirroredMiners {
    MirroredMiners() {
        platform::Log::SetQuiet(true);
        const std::vector<std::string>& names = AddonKinds::Names();
        for (int id = GeneratorManager::GeneratorCount - 1; id >= 0; --id) {
            Generator& miner = world.miner(id);
            miner.BuyGenerator(10);
            // Odd miners cycle through the kinds (a mirror among them becomes a plain boost).
            std::string kind = names[static_cast<std::size_t>(id) % names.size()];
            if (id % 2 == 0) kind = "AddonCopyAddonBelow";
            else if (kind == "AddonCopyAddonBelow") kind = "AddonProductionBoost";
            auto addon = AddonKinds::Create(kind);
            addon->Id = kind + std::to_string(id);
            addon->SetGenerator(miner);
            addons.push_back(std::move(addon));
        }
    }
    testing_support::EconomyWorld world;
    std::vector<std::shared_ptr<Addon>> addons;
};

void BM_ProductionWithMirrors(benchmark::State& state) {
    MirroredMiners miners;
    const auto& all = miners.world.miners().generators();
    for (auto _ : state) {
        double total = 0.0;
        for (const auto& miner : all) total += miner->GetProduction(false);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ProductionWithMirrors)->Unit(benchmark::kMicrosecond);

void BM_SwapUnderMirrors(benchmark::State& state) {
    MirroredMiners miners;
    Generator& first = miners.world.miner(5);
    Generator& second = miners.world.miner(11);
    for (auto _ : state) AddonSwapState::SwapAddons(first, second);
}
BENCHMARK(BM_SwapUnderMirrors)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
