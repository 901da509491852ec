#pragma once

#include <memory>
#include <vector>

#include "addons/AddonBehaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "rewards/IGift.h"
#include "traffic/VehiclePerks.h"

class Vehicle;

// The car-drop add-on's effect: every gift of a matching special vehicle adds one free unit to
// its miner (a road train only with its third and fifth gift). It hears the street only while
// it sits on a miner.
class CarDropAddonChanceBehaviour : public AddonBehaviour {
public:
    CarDropAddonChanceBehaviour() = default;

    float Value() const override { return 1.0f; }
    // The gift count and the listeners are run-time state and never travel with a copy.
    std::unique_ptr<AddonBehaviour> Clone() const override {
        auto copy = std::make_unique<CarDropAddonChanceBehaviour>();
        copy->VehicleType = VehicleType;
        return copy;
    }
    void PutOnGenerator(Generator& generator) override;
    void RemovedFromGenerator() override;

    void VehicleSpawned(Vehicle& vehicle);
    void GiftDropped(Vehicle& dropper, const std::shared_ptr<IGift>& gift);

    VehicleID VehicleType = VehicleID::Police;
    int giftCount = 0;

private:
    struct WatchedVehicle {
        engine::Ref<Vehicle> vehicle;
        engine::Subscription gifts;
    };

    engine::Subscription spawned_;
    engine::Subscription additionalSpawned_;
    std::vector<WatchedVehicle> watched_;
};
