/*
 * Finds a vehicle's kind by testing the class of the object at run time, and tells ordinary trucks
 * and escorts apart in the same way.
 */
#include "traffic/VehicleIdHelper.h"

#include "platform/Log.h"
#include "traffic/VehicleKinds.h"

std::optional<VehicleID> VehicleIdHelper::GetFromVehicle(const Vehicle& vehicle) {
    if (dynamic_cast<const MegaTruckVehicle*>(&vehicle) != nullptr) return VehicleID::Roadtrain;
    if (dynamic_cast<const IceCreamTruckVehicle*>(&vehicle) != nullptr) return VehicleID::Icecream;
    if (dynamic_cast<const BikeVehicle*>(&vehicle) != nullptr) return VehicleID::Motorbike;
    if (dynamic_cast<const PoliceCarVehicle*>(&vehicle) != nullptr) return VehicleID::Police;
    if (dynamic_cast<const TankVehicle*>(&vehicle) != nullptr) return VehicleID::Tank;
    if (dynamic_cast<const GetawayVehicle*>(&vehicle) != nullptr) return VehicleID::Police;
    if (dynamic_cast<const DroneVehicle*>(&vehicle) != nullptr) return VehicleID::Tank;
    // A caller that asks about a truck gets no kind rather than an exception mid-frame.
    platform::Log::Error("The Vehicle " + vehicle.gameObject().Name() + " is of an Unknown Type");
    return std::nullopt;
}

// Everything but an ordinary truck counts as special, so the drone and the getaway car give true
// too. Null also gives true, because a dynamic_cast of null yields null.
bool VehicleIdHelper::IsSpecialVehicle(const Vehicle* vehicle) {
    return dynamic_cast<const TruckVehicle*>(vehicle) == nullptr;
}

// These two have spawn weight 0 and reach the street only as escorts.
bool VehicleIdHelper::IsPerkVehicle(const Vehicle& vehicle) {
    return dynamic_cast<const GetawayVehicle*>(&vehicle) != nullptr || dynamic_cast<const DroneVehicle*>(&vehicle) != nullptr;
}
