#pragma once

namespace engine::scene {
class ComponentRegistry;
}

// The scene-data types of the rewarded videos, the ad boost, the casino, bundles and offers.
void RegisterCasinoAndAdComponents(engine::scene::ComponentRegistry& registry);
