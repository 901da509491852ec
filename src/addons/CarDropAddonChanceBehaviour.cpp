#include "addons/CarDropAddonChanceBehaviour.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/IGameScreens.h"
#include "engine/Transform.h"
#include "traffic/Vehicle.h"
#include "traffic/VehiclesManager.h"

namespace {

// Only the five special kinds name themselves; trucks and the escorts of perks (the getaway
// car, the drone) have no kind, so they never count.
bool Matches(const Vehicle& vehicle, VehicleID type) {
    const auto kind = vehicle.VehicleKind();
    return kind.has_value() && *kind == type;
}

// A road train drops one gift per trailer; only its third and fifth count.
bool GiftCounts(const Vehicle& dropper, int earlierGifts) {
    if (!Matches(dropper, VehicleID::Roadtrain)) return true;
    return earlierGifts == 2 || earlierGifts == 4;
}

}  // namespace

void CarDropAddonChanceBehaviour::PutOnGenerator(Generator& generator) {
    AddonBehaviour::PutOnGenerator(generator);
    VehiclesManager* street = GameCore::instance != nullptr ? GameCore::instance->VehiclesManager.Get() : nullptr;
    if (street == nullptr) return;
    spawned_ = street->OnVehicleSpawned.Listen([this](Vehicle& vehicle) { VehicleSpawned(vehicle); });
    additionalSpawned_ = street->OnAdditionalVehicleSpawned.Listen([this](Vehicle& vehicle) { VehicleSpawned(vehicle); });
}

void CarDropAddonChanceBehaviour::RemovedFromGenerator() {
    AddonBehaviour::RemovedFromGenerator();
    spawned_.Reset();
    additionalSpawned_.Reset();
    // A vehicle still driving must not reach a behaviour that left its miner or went away.
    watched_.clear();
}

void CarDropAddonChanceBehaviour::VehicleSpawned(Vehicle& vehicle) {
    if (!Matches(vehicle, VehicleType)) return;
    std::erase_if(watched_, [](const WatchedVehicle& entry) { return entry.vehicle == nullptr; });
    watched_.push_back({engine::Ref<Vehicle>(&vehicle),
                        vehicle.OnGiftDropped.Listen(
                            [this](Vehicle& dropper, std::shared_ptr<IGift> gift) { GiftDropped(dropper, gift); })});
    giftCount = 0;
}

void CarDropAddonChanceBehaviour::GiftDropped(Vehicle& dropper, const std::shared_ptr<IGift>& /*gift*/) {
    const int earlier = giftCount;
    giftCount = earlier + 1;
    if (!GiftCounts(dropper, earlier) || AssignedGenerator == nullptr) return;
    if (const auto screens = GameCore::instance != nullptr ? GameCore::instance->gameUI.lock() : nullptr) {
        screens->ShowMinerDrop(*AssignedGenerator, dropper.transform().Position());
    }
    AssignedGenerator->BuyGenerator(1);
}
