#pragma once

namespace engine::scene {
class ComponentRegistry;
}

// Registers the presentation helpers with the scene-data registry under their class names: the
// animation helpers, the tall-screen adapters, the scroll, touch and pointer helpers, the
// progress bar, the particle cameras, pools and singletons, each with its designer fields.
void RegisterUtilityComponents(engine::scene::ComponentRegistry& registry);
