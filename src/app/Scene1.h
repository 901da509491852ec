#pragma once

#include "engine/Scene.h"

namespace app {

// Builds the objects of the game's one scene, "scene1", on every load of it (the first start
// and every reload): the backend handler and the reachability poll (both persistent), the logo
// screen, the world camera and the game core's object with its components.
void BuildScene1(engine::Scene& scene);

// The developer build's part of the scene (bot and debug menu), loaded after the scene's files.
inline constexpr const char* DeveloperSceneFile = "developer.json";

}  // namespace app
