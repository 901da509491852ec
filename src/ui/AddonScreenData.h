#pragma once

namespace engine::scene {
class ComponentRegistry;
}

// The add-on screens' components and button handlers, for scene data.
void RegisterAddonScreenComponents(engine::scene::ComponentRegistry& registry);
