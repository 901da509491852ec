#pragma once

#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "core/IntroLogos.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace bench_support {

// A started game core in a world of its own, on whatever preference store is installed, without
// screens or tutorial: the logos count as shown, so the pre-start step and the first frame start
// the game.
class StartedGame {
public:
    StartedGame() : core_(CreateCore()) {
        IntroLogos::wasShown = true;
        core_.PreStartInitalization();
        world_.RunFrame(0.0f);
    }
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    GameCore& Core() { return core_; }

private:
    static GameCore& CreateCore() {
        engine::GameObject& object = engine::GameObject::Create("GameCore");
        object.SetActive(false);
        GameCore& core = object.AddComponent<GameCore>();
        object.AddComponent<BoostManager>();
        object.SetActive(true);
        return core;
    }

    engine::Engine world_;  // first: the core's object lives in it
    GameCore& core_;
};

}  // namespace bench_support
