// One frame of the started game with the Miners tab open and every one of its 42 rows showing a
// miner that is owned (rows on screen ease their production and refresh on their own timers,
// rows off screen are culled at the end of each frame): headless (updates, layout and the draw
// list, no pixels) and drawn and presented by the SDL2 renderer (software, offscreen; presenting
// is what makes the renderer carry out its queued drawing). With GF_BENCH_SCREENSHOT_DIR set, the
// drawn frame is also written there as Miners.png. The add-ons sub-tab is timed the same way, with
// an add-on in every other row's slot (MinersAddons.png).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "GameStart.h"
#include "addons/AddonFactory.h"
#include "addons/AddonsHolder.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderPass.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "support/AudioRecorder.h"
#include "support/ScopedPreferenceStore.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorsPopUpUIManager.h"

namespace {

using bench_support::kStep;

// Starts a fresh game in the scene, owns 25 of every miner and opens the Miners tab. False
// when the game did not start.
bool StartWithMinersOpen(engine::Engine& world) {
    GameCore* core = bench_support::StartGame(world);
    GameUIManager* hub = GameUIManager::Of(core);
    if (core == nullptr || hub == nullptr || hub->genUI == nullptr) return false;
    for (const auto& generator : core->genMan->generators()) generator->BuyGenerator(25);
    hub->genUI->Show();
    world.RunFrame(kStep);
    return true;
}

// The same on the add-ons sub-tab of a level-12 player: every row shows its slot, every other one
// with an add-on (name, rarity, description), the rest empty with the assign button.
bool StartWithAddonTabOpen(engine::Engine& world) {
    if (!StartWithMinersOpen(world)) return false;
    GameCore* core = GameCore::instance;
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::HAS_USER_CREATED_FIRST_ADDON, 1);
    core->GetPlayerData()->level = 12;
    const AddonFactory* factory = AddonFactory::Instance.Get().Get();
    if (factory == nullptr) return false;
    const auto& templates = factory->Catalogue().AvailableAddons;
    int next = 0;
    for (const auto& generator : core->genMan->generators()) {
        if (generator->id % 2 != 0 || templates.empty()) continue;
        auto addon = templates[static_cast<std::size_t>(next++) % templates.size()]->CopyTemplate();
        AddonsHolder::AddAddon(addon);
        addon->SetGenerator(*generator);
    }
    GameUIManager::Of(core)->genUI->ShowTab(GeneratorUiTabState::Addons);
    world.RunFrame(kStep);
    return true;
}

void BM_MinersScreenFrameHeadless(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    testing_support::ScopedPreferenceStore store;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    if (!StartWithMinersOpen(world)) {
        state.SkipWithError("the game did not start");
        return;
    }
    engine::ui::DrawList list;
    for (auto _ : state) {
        world.RunFrame(kStep, {}, [&] { engine::ui::BuildDrawList(list); });
        GameCore::instance->ResetSleepModeTimer();
        benchmark::DoNotOptimize(list.Size());
    }
    state.SetLabel("42 rows, 25 of each miner");
}
BENCHMARK(BM_MinersScreenFrameHeadless)->Unit(benchmark::kMillisecond);

void BM_MinersScreenFrameRendered(benchmark::State& state) {
    bench_support::RenderedWorld rendered;
    engine::Engine& world = rendered.world;
    engine::sdl::SdlWindowBackend& window = rendered.window;
    if (!rendered.WindowOrSkip(state)) return;
    if (!StartWithMinersOpen(world)) {
        state.SkipWithError("the game did not start");
        return;
    }
    world.RunFrame(kStep, {}, [&] { window.Present(); });  // textures made once
    for (auto _ : state) {
        world.RunFrame(kStep, {}, [&] { window.Present(); });
        GameCore::instance->ResetSleepModeTimer();
    }
    if (const char* dir = std::getenv("GF_BENCH_SCREENSHOT_DIR")) window.SaveScreenshot(std::filesystem::path(dir) / "Miners.png");
    state.SetLabel("42 rows, 25 of each miner");
}
BENCHMARK(BM_MinersScreenFrameRendered)->Unit(benchmark::kMillisecond);

void BM_MinersAddonTabFrameRendered(benchmark::State& state) {
    bench_support::RenderedWorld rendered;
    if (!rendered.WindowOrSkip(state)) return;
    if (!StartWithAddonTabOpen(rendered.world)) {
        state.SkipWithError("the game did not start");
        return;
    }
    rendered.SettleShootAndTime(state, *GameCore::instance, "MinersAddons", 60);
    state.SetLabel("42 slots, 21 with an add-on");
}
BENCHMARK(BM_MinersAddonTabFrameRendered)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
