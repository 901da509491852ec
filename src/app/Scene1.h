#pragma once

#include "engine/Scene.h"

namespace app {

struct Scene1Settings {
    // Headless runs get a stand-in player that taps the coin (there is no screen to tap).
    static inline bool headlessPlayer = false;
};

// Builds the objects of the game's one scene, "scene1", on every load of it (the first start
// and every reload): the backend handler and the reachability poll (both persistent), the logo
// screen, the world camera and the game core's object with its components.
void BuildScene1(engine::Scene& scene);

}  // namespace app
