#pragma once

namespace engine::scene {
class ComponentRegistry;
}

namespace Norvane {

// The framework's scene components and their button handlers, for the scene data.
void RegisterNorvaneComponents(engine::scene::ComponentRegistry& registry);

}  // namespace Norvane
