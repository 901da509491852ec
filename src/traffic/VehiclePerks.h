#pragma once

#include <array>
#include <string>
#include <vector>

// The special vehicles that carry perks and skins, in the order of their perk keys.
enum class VehicleID { Police = 0, Tank = 1, Motorbike = 2, Icecream = 3, Roadtrain = 4 };

// The enumerator's own name ("Police", "Roadtrain"); "Unknown" for a number outside the five.
const char* VehicleIdName(VehicleID id);
bool IsKnownVehicleId(int id);

// The 20 vehicle perk flags (four per special vehicle), each an int in the preference store,
// 1 when the perk is owned. Nothing is cached: a pick or a reset shows in the next question.
class VehiclePerks {
public:
    static constexpr int PerksPerVehicle = 4;
    static constexpr int VehicleCount = 5;
    using VehicleKeys = std::array<const char*, PerksPerVehicle>;

    // Police, tank, motorbike, ice cream, road train; four keys each.
    static const std::array<const char*, PerksPerVehicle * VehicleCount>& AllVehiclePerkIds();

    static bool HasPerk(const std::string& key);
    // A vehicle outside the five has no keys: every list below is empty for it.
    static std::vector<std::string> GetVehiclePerks(VehicleID vehicle);
    static std::vector<bool> GetVehiclePerksActive(VehicleID vehicle);
    static bool IsVehicleFullyPerked(VehicleID vehicle);
    static int GetActivePerkCountForVehicle(VehicleID vehicle);
    static std::vector<int> GetActivePerksForVehicle(VehicleID vehicle);
    static std::vector<int> GetDisabledPerks(VehicleID vehicle);
    static int ActivePerksCount();
    static int AllPerksCount() { return PerksPerVehicle * VehicleCount; }
    // The reskill: every flag back to 0; skins and a stored offer stay.
    static void ResetAllPerks();

    static float PoliceCarSpawnRateMultiplier();
    static bool IsPoliceCarConfiscatedGoodsPerkActive();
    static int PoliceCarSpawnAmount();
    static bool IsPoliceCarHeistPerkActive();
    static float TankSpawnRateMultiplier();
    static bool IsFirstTankOfDayPerkActive();
    static bool IsTankTacticalDronePerkActive();
    static bool IsTankArmoredVehiclePerkActive();
    static float BikeSpawnRateMultiplier();
    static bool IsBikeFreshPolishPerkActive();
    static bool IsBikeRoadBuddiesPerkActive();
    static bool IsBikeDiamondRimsPerkActive();
    static float IceCreamTruckSpawnRateMultiplier();
    static bool IsIceCreamTruckImprovedRecipePerkActive();
    static bool IsIceCreamTruckCherryOnTopPerkActive();
    static bool IsIceCreamTruckExtraScoopPerkActive();
    static float RoadTrainSpawnRateMultiplier();
    static bool IsRoadTrainWeHaveTheGoodsPerkActive();
    static bool IsRoadTrainETruckPerkActive();
    static bool IsRoadTrainHeavyLiftingPerkActive();

    // The perk flag of one vehicle's perk index; false outside the table.
    static bool HasPerk(VehicleID vehicle, int perkIndex);

    VehiclePerks() = delete;
};

// The chosen look of each special vehicle: stored as a position in its unlocked skin list.
// Skin 0 is the base look; skin k (1..4) comes with perk k - 1.
class VehicleSkinPlayerPref {
public:
    static std::string Get(VehicleID vehicle);
    static int GetIndex(VehicleID vehicle);
    static void SetIndex(VehicleID vehicle, int position);
    static std::vector<int> GetUnlockedSkinIds(VehicleID vehicle);
    // A stored position outside the unlocked list (a reskill shrank it, or the cloud copy sent
    // something odd) is repaired to 0 with an error line.
    static int GetSkin(VehicleID vehicle);
    static void SetSkin(VehicleID vehicle, int skinId);

    VehicleSkinPlayerPref() = delete;
};
