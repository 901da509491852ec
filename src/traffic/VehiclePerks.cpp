/*
 * Works out which vehicle perks the player owns and which look each special vehicle wears, both
 * from integers in the preference store. One flat key table ties a vehicle number and a perk index
 * to a flag, and the per-vehicle lists are built from it. The skin half rests on the perk half:
 * owned perks give the unlocked looks, and the saved choice is a position in that list. The order
 * of the key table therefore decides what perk indices and skin ids mean.
 */
#include "traffic/VehiclePerks.h"

#include "core/PlayerPrefKeys.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {

using Keys = PlayerPrefKeys;
using platform::PlayerPrefs;

constexpr float kBoostedSpawnRate = 3.0f;

// Without the perk the factor is 1, which leaves a rate it is multiplied with unchanged.
float SpawnRate(const char* key) { return VehiclePerks::HasPerk(key) ? kBoostedSpawnRate : 1.0f; }

// Index of the vehicle's first key in the flat table. Icecream is 3, so its keys start at 3 * 4 =
// 12 and its perk 2 is entry 14. There is no range check here; callers test the vehicle first.
int FirstKey(VehicleID vehicle) { return static_cast<int>(vehicle) * VehiclePerks::PerksPerVehicle; }

}  // namespace

const char* VehicleIdName(VehicleID id) {
    switch (id) {
        case VehicleID::Police: return "Police";
        case VehicleID::Tank: return "Tank";
        case VehicleID::Motorbike: return "Motorbike";
        case VehicleID::Icecream: return "Icecream";
        case VehicleID::Roadtrain: return "Roadtrain";
    }
    // Reached for a number cast to the enum that matches no enumerator. The switch has no default,
    // so a compiler can warn when a new enumerator gets no case.
    return "Unknown";
}

// Relies on the enumerators running from 0 without gaps and on VehicleCount matching them.
bool IsKnownVehicleId(int id) { return id >= 0 && id < VehiclePerks::VehicleCount; }

// The order is a contract: vehicles in enum order, and within a vehicle the keys in perk index
// order. Moving an entry would make an index address another flag. The array size is fixed, so a
// forgotten entry would leave a null pointer at the end, which must not be turned into a
// std::string.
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

// Owned means exactly 1; any other stored number counts as not owned.
bool VehiclePerks::HasPerk(const std::string& key) { return PlayerPrefs::GetInt(key) == 1; }

bool VehiclePerks::HasPerk(VehicleID vehicle, int perkIndex) {
    // Both parts are checked before the index is formed. Police with perk index 4 would otherwise
    // read the tank's first flag, and Roadtrain with 4 would read entry 20, past the end.
    if (!IsKnownVehicleId(static_cast<int>(vehicle)) || perkIndex < 0 || perkIndex >= PerksPerVehicle) {
        return false;
    }
    return HasPerk(AllVehiclePerkIds()[static_cast<std::size_t>(FirstKey(vehicle) + perkIndex)]);
}

std::vector<std::string> VehiclePerks::GetVehiclePerks(VehicleID vehicle) {
    std::vector<std::string> keys;
    if (!IsKnownVehicleId(static_cast<int>(vehicle))) return keys;
    for (int i = 0; i < PerksPerVehicle; ++i) {
        keys.emplace_back(AllVehiclePerkIds()[static_cast<std::size_t>(FirstKey(vehicle) + i)]);
    }
    return keys;
}

// Position i holds the state of perk index i. The index lists below depend on this alignment.
std::vector<bool> VehiclePerks::GetVehiclePerksActive(VehicleID vehicle) {
    std::vector<bool> active;
    for (const std::string& key : GetVehiclePerks(vehicle)) active.push_back(HasPerk(key));
    return active;
}

bool VehiclePerks::IsVehicleFullyPerked(VehicleID vehicle) {
    return IsKnownVehicleId(static_cast<int>(vehicle)) && GetActivePerkCountForVehicle(vehicle) == PerksPerVehicle;
}

int VehiclePerks::GetActivePerkCountForVehicle(VehicleID vehicle) {
    return static_cast<int>(GetActivePerksForVehicle(vehicle).size());
}

// The indices are zero-based and ascending, so owning the first and third perk gives {0, 2}. The
// skin list takes over this order.
std::vector<int> VehiclePerks::GetActivePerksForVehicle(VehicleID vehicle) {
    std::vector<int> indices;
    const std::vector<bool> active = GetVehiclePerksActive(vehicle);
    for (std::size_t i = 0; i < active.size(); ++i) {
        if (active[i]) indices.push_back(static_cast<int>(i));
    }
    return indices;
}

// An empty result means fully perked only for a known vehicle; an unknown one gives an empty list
// here and in GetActivePerksForVehicle.
std::vector<int> VehiclePerks::GetDisabledPerks(VehicleID vehicle) {
    std::vector<int> indices;
    const std::vector<bool> active = GetVehiclePerksActive(vehicle);
    for (std::size_t i = 0; i < active.size(); ++i) {
        if (!active[i]) indices.push_back(static_cast<int>(i));
    }
    return indices;
}

int VehiclePerks::ActivePerksCount() {
    int count = 0;
    for (const char* key : AllVehiclePerkIds()) {
        count += HasPerk(key) ? 1 : 0;
    }
    return count;
}

void VehiclePerks::ResetAllPerks() {
    for (const char* key : AllVehiclePerkIds()) PlayerPrefs::SetInt(key, 0);
}

// From here on each question names its key directly instead of going through the table, so these
// answers do not depend on the table's order.
float VehiclePerks::PoliceCarSpawnRateMultiplier() { return SpawnRate(Keys::VEHICLE_PERK_POLICE_NEIGHBORHOOD_PATROLE); }
bool VehiclePerks::IsPoliceCarConfiscatedGoodsPerkActive() { return HasPerk(Keys::VEHICLE_PERK_POLICE_CONFISCATED_GOODS); }
int VehiclePerks::PoliceCarSpawnAmount() { return HasPerk(Keys::VEHICLE_PERK_POLICE_I_NEED_BACKUP) ? 2 : 1; }
bool VehiclePerks::IsPoliceCarHeistPerkActive() { return HasPerk(Keys::VEHICLE_PERK_POLICE_CRYPTO_HEIST); }
float VehiclePerks::TankSpawnRateMultiplier() { return SpawnRate(Keys::VEHICLE_PERK_TANK_CALL_OF_DUTY); }
bool VehiclePerks::IsFirstTankOfDayPerkActive() { return HasPerk(Keys::VEHICLE_PERK_TANK_SHOOTING_FOR_THE_STARS); }
bool VehiclePerks::IsTankTacticalDronePerkActive() { return HasPerk(Keys::VEHICLE_PERK_TANK_TACTICAL_DRONE); }
bool VehiclePerks::IsTankArmoredVehiclePerkActive() { return HasPerk(Keys::VEHICLE_PERK_TANK_ARMORED_VEHICLE); }
float VehiclePerks::BikeSpawnRateMultiplier() { return SpawnRate(Keys::VEHICLE_PERK_BIKE_NO_SPEEDLIMIT); }
bool VehiclePerks::IsBikeFreshPolishPerkActive() { return HasPerk(Keys::VEHICLE_PERK_BIKE_FRESH_POLISH); }
bool VehiclePerks::IsBikeRoadBuddiesPerkActive() { return HasPerk(Keys::VEHICLE_PERK_BIKE_ROAD_BUDDIES); }
bool VehiclePerks::IsBikeDiamondRimsPerkActive() { return HasPerk(Keys::VEHICLE_PERK_BIKE_DIAMOND_RIMS); }
float VehiclePerks::IceCreamTruckSpawnRateMultiplier() {
    return SpawnRate(Keys::VEHICLE_PERK_ICE_CREAM_TRUCK_LOVE_FOR_ICESCREAM);
}
bool VehiclePerks::IsIceCreamTruckImprovedRecipePerkActive() {
    return HasPerk(Keys::VEHICLE_PERK_ICE_CREAM_TRUCK_IMPROVED_RECIPE);
}
bool VehiclePerks::IsIceCreamTruckCherryOnTopPerkActive() {
    return HasPerk(Keys::VEHICLE_PERK_ICE_CREAM_TRUCK_CHERRY_ON_TOP);
}
bool VehiclePerks::IsIceCreamTruckExtraScoopPerkActive() { return HasPerk(Keys::VEHICLE_PERK_ICE_CREAM_TRUCK_EXTRA_SCOOP); }
float VehiclePerks::RoadTrainSpawnRateMultiplier() { return SpawnRate(Keys::VEHICLE_PERK_ROAD_TRAIN_NIGHT_SHIFTS); }
bool VehiclePerks::IsRoadTrainWeHaveTheGoodsPerkActive() {
    return HasPerk(Keys::VEHICLE_PERK_ROAD_TRAIN_WE_HAVE_THE_GOODS);
}
bool VehiclePerks::IsRoadTrainETruckPerkActive() { return HasPerk(Keys::VEHICLE_PERK_ROAD_TRAIN_E_TRUCK); }
bool VehiclePerks::IsRoadTrainHeavyLiftingPerkActive() { return HasPerk(Keys::VEHICLE_PERK_ROAD_TRAIN_HEAVY_LIFTING); }

// ---------------------------------------------------------------------------------------------
// Skins

std::string VehicleSkinPlayerPref::Get(VehicleID vehicle) {
    switch (vehicle) {
        case VehicleID::Police: return Keys::VEHICLE_POLICE_SKIN;
        case VehicleID::Tank: return Keys::VEHICLE_TANK_SKIN;
        case VehicleID::Motorbike: return Keys::VEHICLE_BIKE_SKIN;
        case VehicleID::Icecream: return Keys::VEHICLE_ICE_CREAM_TRUCK_SKIN;
        case VehicleID::Roadtrain: return Keys::VEHICLE_ROAD_TRAIN_SKIN;
    }
    // An empty key stands for no storage slot. GetIndex then answers 0 and SetIndex writes
    // nothing.
    return {};
}

// The raw stored position, not checked against the unlocked list. GetSkin does that check and
// turns the position into a skin id.
int VehicleSkinPlayerPref::GetIndex(VehicleID vehicle) {
    const std::string key = Get(vehicle);
    return key.empty() ? 0 : PlayerPrefs::GetInt(key);
}

void VehicleSkinPlayerPref::SetIndex(VehicleID vehicle, int position) {
    const std::string key = Get(vehicle);
    if (!key.empty()) PlayerPrefs::SetInt(key, position);
}

// The base look comes first, so the list is never empty and position 0 is valid for every vehicle.
// Perks 0 and 2 give {0, 1, 3}: position 2 means skin 3. Unlocking perk 1 later makes it {0, 1, 2,
// 3}, and the same position then means skin 2, so a position has meaning only together with the
// current perks.
std::vector<int> VehicleSkinPlayerPref::GetUnlockedSkinIds(VehicleID vehicle) {
    std::vector<int> skins{0};
    for (int perk : VehiclePerks::GetActivePerksForVehicle(vehicle)) skins.push_back(perk + 1);
    return skins;
}

int VehicleSkinPlayerPref::GetSkin(VehicleID vehicle) {
    int position = GetIndex(vehicle);
    const std::vector<int> unlocked = GetUnlockedSkinIds(vehicle);
    // The position arrives with the cloud copy as well, so a negative one is repaired too.
    if (position < 0 || position >= static_cast<int>(unlocked.size())) {
        platform::Log::Error("Skin Index was reset to 0 from " + std::to_string(position));
        SetIndex(vehicle, 0);
        position = 0;
    }
    return unlocked[static_cast<std::size_t>(position)];
}

// Takes a skin id and saves its position: with {0, 1, 3} unlocked, skin 3 is stored as 2. A locked
// id is logged and the earlier choice stays.
void VehicleSkinPlayerPref::SetSkin(VehicleID vehicle, int skinId) {
    const std::vector<int> unlocked = GetUnlockedSkinIds(vehicle);
    for (std::size_t p = 0; p < unlocked.size(); ++p) {
        if (unlocked[p] == skinId) {
            SetIndex(vehicle, static_cast<int>(p));
            return;
        }
    }
    platform::Log::Error("The skin ID " + std::to_string(skinId) + " is not an unlocked skin for Vehicle " +
                         VehicleIdName(vehicle));
}
