// Starting the real game scene inside a benchmark, shared by the screen benchmarks.
#pragma once

#include "app/Scene1.h"
#include "core/GameCore.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"

namespace bench_support {

inline constexpr float kStep = engine::HeadlessBackend::kStepSeconds;

// Loads the game's scene and runs frames until the game has started (past the intro), at most
// six seconds of game time. The started core, or nullptr when the game did not start.
inline GameCore* StartGame(engine::Engine& world) {
    world.RegisterScene("scene1", app::BuildScene1);
    world.LoadScene("scene1");
    for (int i = 0; i < 6 * 60 && (GameCore::instance == nullptr || !GameCore::instance->gameStarted); ++i) {
        world.RunFrame(kStep);
    }
    GameCore* core = GameCore::instance;
    if (core == nullptr || !core->gameStarted || core->gameUI.expired()) return nullptr;
    return core;
}

}  // namespace bench_support
