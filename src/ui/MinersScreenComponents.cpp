#include "engine/scene/SceneData.h"
#include "ui/ScreenComponents.h"

void RegisterMinersScreenComponents(engine::scene::ComponentRegistry& /*registry*/) {
    // Still to be completed: the miners screen, miner rows, Crypto tab and boost popups register
    // their components here.
}
