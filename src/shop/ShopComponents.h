#pragma once

namespace engine::scene {
class ComponentRegistry;
}

// The shop screen, its rows, the purchase popups and the local store's dialog, for scene data.
void RegisterShopComponents(engine::scene::ComponentRegistry& registry);
