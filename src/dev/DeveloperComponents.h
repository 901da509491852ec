#pragma once

namespace engine::scene {
class ComponentRegistry;
}

// Registers the developer tools' component types and button handlers for scene data; only the
// developer build has them.
void RegisterDeveloperComponents(engine::scene::ComponentRegistry& registry);
