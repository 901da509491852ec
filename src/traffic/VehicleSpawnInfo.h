#pragma once

#include "engine/Ref.h"

class Vehicle;

// One entry of a spawn group: a template while planned, its copy once created.
struct VehicleSpawnInfo {
    engine::Ref<Vehicle> vehicle;
    int SpawnOrder = 0;
    float Cooldown = 1.0f;
    bool IsAdditional = true;
};
