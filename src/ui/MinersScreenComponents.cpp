/*
 * Hands the registry straight on to RegisterMainScreenData and registers nothing itself.
 */
#include "engine/scene/SceneData.h"
#include "ui/MainScreenData.h"
#include "ui/ScreenComponents.h"

void RegisterMinersScreenComponents(engine::scene::ComponentRegistry& registry) { RegisterMainScreenData(registry); }
