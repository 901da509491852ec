#pragma once

#include <string>

namespace engine::ui {
class SpriteLibrary;
}

// The special vehicles drawn by code, one look per skin, with their perk icons and characters.
// "vehicle_<kind>_<skin>" for kind police, tank, bike, icecream, roadtrain and skin 0..4 (the
// road train's picture shows its trailers; the street draws "vehicle_tractor_<skin>" and each
// trailer apart); "vehicle_drone", "vehicle_getaway", "vehicle_truck_loaded",
// "vehicle_trailer", "vehicle_trailer_load", "vehicle_scoop", "vehicle_cherry",
// "vehicle_perk_<kind>_<perk>", "vehicle_perk_empty", "vehicle_character_<kind>_<m|w>".
namespace ui::sprites {

std::string VehicleKindWord(int vehicleId);
std::string VehicleSkinId(int vehicleId, int skin);
std::string VehiclePerkIconId(int vehicleId, int perk);
std::string VehicleCharacterId(int vehicleId, bool female);

void RegisterVehicleSprites(engine::ui::SpriteLibrary& library);

}  // namespace ui::sprites
