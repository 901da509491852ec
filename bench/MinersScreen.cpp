// One frame of the started game with the Miners tab open and every one of its 42 rows showing a
// miner that is owned (rows on screen ease their production and refresh on their own timers,
// rows off screen are culled at the end of each frame): headless (updates, layout and the draw
// list, no pixels) and drawn and presented by the SDL2 renderer (software, offscreen; presenting
// is what makes the renderer carry out its queued drawing). With GF_BENCH_SCREENSHOT_DIR set, the
// drawn frame is also written there as Miners.png.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "GameStart.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderPass.h"
#include "platform/Log.h"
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

}  // namespace

BENCHMARK_MAIN();
