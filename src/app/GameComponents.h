#pragma once

namespace engine::scene {
class ComponentRegistry;
}

namespace app {

// Registers every component type of the game with the scene-data registry: the screens and
// their helpers, and the services the scene carries (the game core and its companions, the
// backend handler, the network poll, the logos, the update prompt). The registry is the list a
// test compares against the component classes of the code.
void RegisterGameComponents(engine::scene::ComponentRegistry& registry);
// The street and its vehicles.
void RegisterTrafficComponents(engine::scene::ComponentRegistry& registry);

}  // namespace app
