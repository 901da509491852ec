// Starting the real game scene inside a benchmark, shared by the screen benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Scene1.h"
#include "core/GameCore.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "platform/Log.h"
#include "support/AudioRecorder.h"
#include "support/FinishedTutorial.h"
#include "support/ScopedPreferenceStore.h"
#include "support/StartedScene.h"

namespace bench_support {

inline constexpr float kStep = engine::HeadlessBackend::kStepSeconds;

// Loads the game's scene and runs frames until the game has started (past the intro), at most
// six seconds of game time, for a player past the first-run tutorial (whose steps would stand
// over every screen measured). The started core, or nullptr when the game did not start.
inline GameCore* StartGame(engine::Engine& world) {
    testing_support::FinishTutorial();
    GameCore* core = testing_support::StartGameScene(world, [&] { world.RunFrame(kStep); });
    if (core == nullptr || core->gameUI.expired()) return nullptr;
    return core;
}

// An engine with a fresh store, recorded sound and a window drawn in software offscreen (as on a
// machine without a GPU); check WindowOrSkip before use.
struct RenderedWorld {
    // True when the window stands; otherwise the benchmark is skipped with the reason.
    bool WindowOrSkip(benchmark::State& state) const {
        if (window.Ok()) return true;
        state.SkipWithError("no SDL window");
        return false;
    }

    struct Offscreen {
        Offscreen() {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            platform::Log::SetQuiet(true);
        }
    };
    Offscreen offscreen;
    testing_support::ScopedPreferenceStore store;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    engine::sdl::SdlWindowBackend window;

    // Runs the frames that let an opened screen settle, keeps its picture as NAME.png when
    // GF_BENCH_SCREENSHOT_DIR is set, then times one presented frame per iteration.
    void SettleShootAndTime(benchmark::State& state, GameCore& core, const std::string& name, int settleFrames) {
        for (int i = 0; i < settleFrames; ++i) world.RunFrame(kStep, {}, [&] { window.Present(); });
        if (const char* dir = std::getenv("GF_BENCH_SCREENSHOT_DIR")) {
            window.SaveScreenshot(std::filesystem::path(dir) / (name + ".png"));
        }
        for (auto _ : state) {
            world.RunFrame(kStep, {}, [&] { window.Present(); });
            core.ResetSleepModeTimer();
        }
    }
};

// One software-rendered frame of a screen on the started game, timed: open gets the started core
// and shows the screen (false when the scene lacks it); settleFrames drawn frames pass before the
// timing (and before the picture written to GF_BENCH_SCREENSHOT_DIR as NAME.png, when it is set).
// A player past the first-run tutorial sees the screens the tutorial's windows would cover.
inline void RenderedScreenFrame(benchmark::State& state, const std::string& name,
                                const std::function<bool(GameCore&, engine::Engine&)>& open, int settleFrames = 60,
                                bool pastFirstRunTutorial = false) {
    RenderedWorld rendered;
    if (pastFirstRunTutorial) testing_support::FinishTutorial();
    engine::Engine& world = rendered.world;
    if (!rendered.WindowOrSkip(state)) return;
    GameCore* core = StartGame(world);
    if (core == nullptr || !open(*core, world)) {
        state.SkipWithError("the game did not start or has no such screen");
        return;
    }
    rendered.SettleShootAndTime(state, *core, name, settleFrames);
}

// Registers a screen benchmark's table: one benchmark PREFIX/NAME a case, in milliseconds, each
// timing FRAME(state, case).
template <typename Case, typename Frame>
void RegisterScreenCases(const std::string& prefix, const std::vector<Case>& cases, Frame frame) {
    for (const Case& screen : cases) {
        benchmark::RegisterBenchmark((prefix + "/" + screen.name).c_str(), frame, screen)->Unit(benchmark::kMillisecond);
    }
}

// The rest of a benchmark program's main once its benchmarks are registered.
inline int RunRegisteredBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench_support
