#pragma once

namespace engine::ui {
class SpriteLibrary;
}

// The street behind the coin, drawn by code: the road band, a cloud and the street's vehicles.
// "street_road", "street_cloud", "vehicle_truck", "vehicle_car", "vehicle_tap_hint".
namespace ui::sprites {
void RegisterStreetSprites(engine::ui::SpriteLibrary& library);
}  // namespace ui::sprites
