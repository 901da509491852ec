#pragma once

#include <optional>

#include "traffic/VehiclePerks.h"

class Vehicle;

// Names a vehicle by its special kind for the car-drop add-on; escorts count as their leader.
class VehicleIdHelper {
public:
    // None, with an error logged, for an ordinary truck or a plain vehicle.
    static std::optional<VehicleID> GetFromVehicle(const Vehicle& vehicle);
    static bool IsSpecialVehicle(const Vehicle* vehicle);
    static bool IsPerkVehicle(const Vehicle& vehicle);

    VehicleIdHelper() = delete;
};
