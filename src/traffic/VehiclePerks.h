#pragma once

#include <array>

// The special vehicles that carry perks and skins, in the order of their perk keys.
enum class VehicleID { Police = 0, Tank = 1, Motorbike = 2, Icecream = 3, Roadtrain = 4 };

// The 20 vehicle perk flags (four per special vehicle), each an int in the preference store,
// 1 when the perk is owned. Read-only questions here; the perk offer writes the flags.
class VehiclePerks {
public:
    static constexpr int PerksPerVehicle = 4;
    static constexpr int VehicleCount = 5;

    // Police, tank, motorbike, ice cream, road train; four keys each.
    static const std::array<const char*, PerksPerVehicle * VehicleCount>& AllVehiclePerkIds();

    static int ActivePerksCount();
    static int AllPerksCount() { return PerksPerVehicle * VehicleCount; }
    static bool IsVehicleFullyPerked(VehicleID vehicle);

    VehiclePerks() = delete;
};
