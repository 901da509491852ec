#pragma once

#include <string>

namespace engine::ui {
class SpriteLibrary;
}

// The pictures of the world on the home screen, drawn by code: one backdrop per property set
// (sky, ground and what makes the place: dunes, lawns, sea, skyline, stars ...) and the world
// items that stand on it, each its own object (a tent, a villa, a yacht, a rocket ...).
namespace ui::sprites {

// "world_ground_<set>": the backdrop of the set with that enumeration value (0..15).
std::string WorldGroundId(int set);

// Adds the world's pictures ("world_ground_*" and "world_item_*") to the library.
void RegisterWorldSprites(engine::ui::SpriteLibrary& library);

}  // namespace ui::sprites
