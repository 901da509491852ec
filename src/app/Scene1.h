#pragma once

#include "engine/Scene.h"

namespace app {

// Builds the objects of the game's one scene, "scene1", on every load of it (the first start
// and every reload). The game core and its screens are created here.
void BuildScene1(engine::Scene& scene);

}  // namespace app
