#pragma once

#include <memory>

#include "addons/AddonBehaviour.h"
#include "traffic/VehiclePerks.h"

// The record of the car-drop add-on: which special vehicle's gifts it counts. Listening to the
// street comes with the vehicle kinds; until then the record only carries its values.
class CarDropAddonChanceBehaviour : public AddonBehaviour {
public:
    float Value() const override { return 1.0f; }
    // The gift count is run-time state and never travels with a copy.
    std::unique_ptr<AddonBehaviour> Clone() const override {
        auto copy = std::make_unique<CarDropAddonChanceBehaviour>();
        copy->VehicleType = VehicleType;
        return copy;
    }

    VehicleID VehicleType = VehicleID::Police;
    int giftCount = 0;
};
