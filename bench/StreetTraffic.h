#pragma once

#include <vector>

#include "traffic/Vehicle.h"
#include "traffic/VehicleSpawnInfo.h"
#include "traffic/VehiclesManager.h"

namespace bench_support {

// Vehicles released from the street's own templates, standing along the road with their gifts
// on board, so they stay for every frame a benchmark times instead of driving off; or, with a
// speed, creeping along at it (units per second), slow enough to stay for a timed run while
// every frame moves them. False without templates.
inline bool PutStandingVehiclesOnTheStreet(VehiclesManager& street, int count, float speed = 0.0f) {
    if (street.SpawnableVehicles.empty()) return false;
    std::vector<VehicleSpawnInfo> group;
    for (int i = 0; i < count; ++i) {
        const std::size_t kind = static_cast<std::size_t>(i) % street.SpawnableVehicles.size();
        group.push_back({street.SpawnableVehicles[kind], i, 0, i > 0});
    }
    group = street.InstantiateVehicles(std::move(group));
    for (int i = 0; i < count; ++i) {
        Vehicle& vehicle = *group[static_cast<std::size_t>(i)].vehicle;
        vehicle.StartSpeed = vehicle.MaxSpeed = speed;
        const float x = 2.0f + 3.6f * static_cast<float>(i);
        vehicle.transform().SetLocalPosition({x, 0.42f * x + 0.44f, 0});
        street.InitInstantiatedVehicle(vehicle, i > 0, i);
    }
    return true;
}

}  // namespace bench_support
