// The add-on inventory's own costs, headless: writing the save string of a full inventory (100
// add-ons, one on each of the first 42 miners), reading it back with every add-on put on its
// miner, and a production pass of all 42 miners while those add-ons sit on them (the add-ons
// read their behaviours anew on every production query).
#include <benchmark/benchmark.h>

#include <string>

#include <fstream>

#include <nlohmann/json.hpp>

#include "addons/AddonCatalogue.h"
#include "addons/AddonsHolder.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "engine/scene/SceneData.h"
#include "platform/Log.h"
#include "StartedGame.h"
#include "support/ScopedPreferenceStore.h"

namespace {

// The shipped catalogue, as the scene's factory holds it.
AddonCatalogue ShippedCatalogue() {
    std::ifstream in(engine::scene::AssetsDirectory() / "scene1" / "addons.json");
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false, true);
    if (scene.is_discarded()) return {};
    return AddonCatalogue::FromJson(scene["objects"][0]["components"][0]);
}

// A started game holding a full inventory drawn from the shipped catalogue.
struct FullInventory {
    FullInventory() {
        platform::Log::SetQuiet(true);
        core = &game.Core();
        if (catalogue.AvailableAddons.empty()) {
            core = nullptr;
            return;
        }
        GeneratorManager& miners = *core->GetGeneratorManager();
        for (int i = 0; i < 100; ++i) {
            const auto& source = catalogue.AvailableAddons[static_cast<std::size_t>(i) % catalogue.AvailableAddons.size()];
            if (source->Unique) continue;
            auto addon = source->CopyTemplate();
            AddonsHolder::AddAddon(addon);
            if (i < GeneratorManager::GeneratorCount) {
                miners.GetGeneratorById(i)->BuyGenerator(1);
                addon->SetGenerator(*miners.GetGeneratorById(i));
            }
        }
    }
    testing_support::ScopedPreferenceStore store;
    bool ReadyOrSkip(benchmark::State& state) const {
        if (core != nullptr) return true;
        state.SkipWithError("the game did not start or the catalogue is missing");
        return false;
    }

    bench_support::StartedGame game;
    AddonCatalogue catalogue = ShippedCatalogue();
    GameCore* core = nullptr;
};

void BM_AddonsSaveString(benchmark::State& state) {
    FullInventory inventory;
    if (!inventory.ReadyOrSkip(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(AddonsHolder::Serialize());
}
BENCHMARK(BM_AddonsSaveString)->Unit(benchmark::kMicrosecond);

void BM_AddonsLoadSaveString(benchmark::State& state) {
    FullInventory inventory;
    if (!inventory.ReadyOrSkip(state)) return;
    const std::string data = AddonsHolder::Serialize();
    GeneratorManager* miners = inventory.core->GetGeneratorManager();
    for (auto _ : state) AddonsHolder::InitializeFromSave(data, inventory.catalogue, miners);
    state.counters["addons"] = static_cast<double>(AddonsHolder::GetAllAddons().size());
}
BENCHMARK(BM_AddonsLoadSaveString)->Unit(benchmark::kMicrosecond);

void BM_ProductionWithAddons(benchmark::State& state) {
    FullInventory inventory;
    if (!inventory.ReadyOrSkip(state)) return;
    const auto& miners = inventory.core->GetGeneratorManager()->generators();
    for (auto _ : state) {
        double total = 0.0;
        for (const auto& miner : miners) total += miner->GetProduction(false);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ProductionWithAddons)->Unit(benchmark::kMicrosecond);

// The same pass with the slots empty, for comparison.
void BM_ProductionWithoutAddons(benchmark::State& state) {
    FullInventory inventory;
    if (!inventory.ReadyOrSkip(state)) return;
    AddonsHolder::RemoveAllAddons();
    const auto& miners = inventory.core->GetGeneratorManager()->generators();
    for (auto _ : state) {
        double total = 0.0;
        for (const auto& miner : miners) total += miner->GetProduction(false);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ProductionWithoutAddons)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
