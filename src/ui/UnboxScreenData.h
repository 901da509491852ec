#pragma once

namespace engine::scene {
class ComponentRegistry;
}

// The unbox overlay, its box views, the box counters, the shop's box rows and the drop-chance
// popup, for scene data.
void RegisterUnboxScreenComponents(engine::scene::ComponentRegistry& registry);
