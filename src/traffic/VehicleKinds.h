#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/ui/Animator.h"
#include "traffic/Vehicle.h"

// The street's vehicle kinds. Each fixes its spawn weight, how many taps it takes and how they
// count, the escorts it brings, how its perks change its gift, and its sounds.

// A special kind (tank, police car, bike, ice-cream truck, road train): a kind of its own for the
// car-drop add-on, drawn by the street with a fixed share of the spawn weights that its
// spawn-rate perk scales.
template <VehicleID Kind, float (*PerkMultiplier)()>
class SpecialVehicle : public Vehicle {
public:
    static constexpr float kWeight = 2.0f;

    static float SpawnChance() { return kWeight * PerkMultiplier(); }
    std::optional<VehicleID> VehicleKind() const override { return Kind; }
    float GetSpawnChance() const override { return SpawnChance(); }
};

// The ordinary truck: shown loaded while it carries its gift.
class TruckVehicle : public engine::ComponentOf<TruckVehicle, Vehicle> {
public:
    engine::Ref<engine::GameObject> ModelPayload;

    // What is left of 100 once the five specials took their share, split three ways.
    float GetSpawnChance() const override;
    void Init() override;
    void GiftWasGiven() override { SetPayloadActive(false); }
    void HandlePerkLevel() override;
    void SetPayloadActive(bool active);
};

class TankVehicle
    : public engine::ComponentOf<TankVehicle, SpecialVehicle<VehicleID::Tank, VehiclePerks::TankSpawnRateMultiplier>> {
public:
    engine::Ref<Vehicle> Drone;
    bool isDailyDropTank = false;

    void HandlePerkLevel() override;
    std::vector<VehicleSpawnInfo> GetAdditionalVehiclesToSpawn() const override;
    void Init() override;
    void PlaySound() override;
    void StopSound() override;
    bool IsDestroyedAfterPress(const engine::ui::RaycastHit2D& hit) override;
    void OverrideGift(std::shared_ptr<IGift>& gift) override;
    void FiestaWasHit(engine::GameObject& vehiclePart) override;
    void GiveSecondGift(float delay = 0);
};

// Comes only with the tank's drone perk; counts as the tank's kind for the car-drop add-on.
class DroneVehicle : public engine::ComponentOf<DroneVehicle, Vehicle> {
public:
    static float SpawnChance() { return 0; }
    float GetSpawnChance() const override { return 0; }
    void Init() override;
    void PlaySound() override {}
    void StopSound() override {}
};

class PoliceCarVehicle
    : public engine::ComponentOf<PoliceCarVehicle, SpecialVehicle<VehicleID::Police, VehiclePerks::PoliceCarSpawnRateMultiplier>> {
public:
    engine::Ref<Vehicle> GetawayCar;

    void HandlePerkLevel() override;
    std::vector<VehicleSpawnInfo> GetAdditionalVehiclesToSpawn() const override;
    void Init() override;
    void PlaySound() override;
    void StopSound() override;
    bool IsDestroyedAfterPress(const engine::ui::RaycastHit2D& hit) override;
    void OverrideGift(std::shared_ptr<IGift>& gift) override;

    engine::AudioHandle policeSound;
    engine::AudioHandle policeEngineSound;
};

// Comes only with the police car's heist perk.
class GetawayVehicle : public engine::ComponentOf<GetawayVehicle, Vehicle> {
public:
    float GetSpawnChance() const override { return 0; }
    void Init() override { RequiredTaps = 1; }
};

class BikeVehicle
    : public engine::ComponentOf<BikeVehicle, SpecialVehicle<VehicleID::Motorbike, VehiclePerks::BikeSpawnRateMultiplier>> {
public:
    void HandlePerkLevel() override;
    std::vector<VehicleSpawnInfo> GetAdditionalVehiclesToSpawn() const override;
    void Init() override;
    void PlaySound() override;
    void StopSound() override;
    void PlayAnimation() override;
    bool IsDestroyedAfterPress(const engine::ui::RaycastHit2D& hit) override;
    void OverrideGift(std::shared_ptr<IGift>& gift) override;
};

// Taps count only once the truck has braked back from the jump the last counted tap gave it.
class IceCreamTruckVehicle
    : public engine::ComponentOf<IceCreamTruckVehicle, SpecialVehicle<VehicleID::Icecream, VehiclePerks::IceCreamTruckSpawnRateMultiplier>> {
public:
    engine::Ref<engine::GameObject> IceCreamHolder;
    engine::Ref<engine::GameObject> ExtraScoop;
    engine::Ref<engine::GameObject> Cherry;
    std::vector<engine::Ref<engine::ui::Animator>> IceAnimators;
    bool _didSpawnWithCherry = false;
    int _internalTapCount = 0;
    bool _removedCherry = false;

    void Init() override;
    void PlaySound() override;
    void StopSound() override;
    bool IsDestroyedAfterPress(const engine::ui::RaycastHit2D& hit) override;
    void OverrideGift(std::shared_ptr<IGift>& gift) override;
    void FiestaWasHit(engine::GameObject& vehiclePart) override;
    void HandlePerkLevel() override;
    void RemoveIceAfterTap(bool removeAll);

private:
    void PlayScoopAnimation(engine::ui::Animator* animator, int count);
};

// One trailer of the road train.
struct MegaTruckPart {
    engine::Ref<VehicleRewardUI> RewardUI;
    engine::Ref<engine::GameObject> MegaTruckModelsPayload;
    engine::Ref<engine::ui::Collider2D> Collider;
    bool WasTapped = false;
};

// The road train: each trailer is tapped on its own and drops its own gift.
class MegaTruckVehicle
    : public engine::ComponentOf<MegaTruckVehicle, SpecialVehicle<VehicleID::Roadtrain, VehiclePerks::RoadTrainSpawnRateMultiplier>> {
public:
    std::vector<MegaTruckPart> MegaTruckParts;
    int PartsTapped = 0;
    int _requiredTappedParts = 3;

    void HandlePerkLevel() override;
    void Init() override;
    void PlaySound() override;
    void StopSound() override;
    bool IsDestroyedAfterPress(const engine::ui::RaycastHit2D& hit) override;
    void OverrideGift(std::shared_ptr<IGift>& gift) override;
    void FiestaWasHit(engine::GameObject& vehiclePart) override;
    bool ShouldFiestaHitGiveGift() override { return false; }
    void SendGiftFromPart(MegaTruckPart& part, float xFiestaOffset);
};

// The sum of the five special kinds' weights, which the truck's weight leaves room for.
float SpecialVehiclesSpawnChance();
