#pragma once

#include <functional>

#include "app/Scene1.h"
#include "core/GameCore.h"
#include "engine/Engine.h"

namespace testing_support {

// Loads the game's scene into WORLD and plays FRAME until the game has started (past the intro
// logos), six seconds of frames at the most. The started core, or nullptr when it did not start.
inline GameCore* StartGameScene(engine::Engine& world, const std::function<void()>& frame) {
    world.RegisterScene("scene1", app::BuildScene1);
    world.LoadScene("scene1");
    auto started = [] { return GameCore::instance != nullptr && GameCore::instance->gameStarted; };
    for (int i = 0; i < 6 * 60 && !started(); ++i) frame();
    return started() ? GameCore::instance.Get() : nullptr;
}

}  // namespace testing_support
