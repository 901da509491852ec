#pragma once

#include "engine/Component.h"

// The street traffic: spawns the gift vehicles and moves them along the street.
// Still to be completed: spawning, the vehicle kinds, their taps and gifts. For now only the
// clearing of the street that the game core asks for before a gift fiesta or a tap-value boost.
class VehiclesManager : public engine::ComponentOf<VehiclesManager> {
public:
    // Still to be completed: removes every vehicle, re-arms the street-gift timer unless a gift
    // fiesta runs and stops spawning. There are no vehicles yet, so only the request is counted.
    void RemoveAllActiveVehicles() { ++removeAllRequests; }

    int removeAllRequests = 0;
};
