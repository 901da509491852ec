#include "traffic/VehiclePerks.h"

#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"

namespace {

using Keys = PlayerPrefKeys;

bool IsPerkSet(const char* key) { return platform::PlayerPrefs::GetInt(key) == 1; }

}  // namespace

const std::array<const char*, VehiclePerks::PerksPerVehicle * VehiclePerks::VehicleCount>&
VehiclePerks::AllVehiclePerkIds() {
    static const std::array<const char*, PerksPerVehicle * VehicleCount> ids{
        Keys::VEHICLE_PERK_POLICE_NEIGHBORHOOD_PATROLE,
        Keys::VEHICLE_PERK_POLICE_CONFISCATED_GOODS,
        Keys::VEHICLE_PERK_POLICE_I_NEED_BACKUP,
        Keys::VEHICLE_PERK_POLICE_CRYPTO_HEIST,
        Keys::VEHICLE_PERK_TANK_CALL_OF_DUTY,
        Keys::VEHICLE_PERK_TANK_SHOOTING_FOR_THE_STARS,
        Keys::VEHICLE_PERK_TANK_TACTICAL_DRONE,
        Keys::VEHICLE_PERK_TANK_ARMORED_VEHICLE,
        Keys::VEHICLE_PERK_BIKE_NO_SPEEDLIMIT,
        Keys::VEHICLE_PERK_BIKE_FRESH_POLISH,
        Keys::VEHICLE_PERK_BIKE_ROAD_BUDDIES,
        Keys::VEHICLE_PERK_BIKE_DIAMOND_RIMS,
        Keys::VEHICLE_PERK_ICE_CREAM_TRUCK_LOVE_FOR_ICESCREAM,
        Keys::VEHICLE_PERK_ICE_CREAM_TRUCK_IMPROVED_RECIPE,
        Keys::VEHICLE_PERK_ICE_CREAM_TRUCK_CHERRY_ON_TOP,
        Keys::VEHICLE_PERK_ICE_CREAM_TRUCK_EXTRA_SCOOP,
        Keys::VEHICLE_PERK_ROAD_TRAIN_NIGHT_SHIFTS,
        Keys::VEHICLE_PERK_ROAD_TRAIN_WE_HAVE_THE_GOODS,
        Keys::VEHICLE_PERK_ROAD_TRAIN_E_TRUCK,
        Keys::VEHICLE_PERK_ROAD_TRAIN_HEAVY_LIFTING,
    };
    return ids;
}

int VehiclePerks::ActivePerksCount() {
    int count = 0;
    for (const char* key : AllVehiclePerkIds()) {
        count += IsPerkSet(key) ? 1 : 0;
    }
    return count;
}

bool VehiclePerks::IsVehicleFullyPerked(VehicleID vehicle) {
    const int first = static_cast<int>(vehicle) * PerksPerVehicle;
    if (first < 0 || first + PerksPerVehicle > AllPerksCount()) {
        return false;
    }
    for (int i = first; i < first + PerksPerVehicle; ++i) {
        if (!IsPerkSet(AllVehiclePerkIds()[static_cast<std::size_t>(i)])) {
            return false;
        }
    }
    return true;
}
