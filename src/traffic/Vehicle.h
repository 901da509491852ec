#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Collider2D.h"
#include "rewards/IGift.h"
#include "traffic/VehicleGiftSelector.h"
#include "traffic/VehiclePerks.h"
#include "traffic/VehicleSpawnInfo.h"

class Vehicle;
class VehicleRewardUI;
class VehiclesManager;

// Raised with the vehicle and each gift it drops.
using VehicleGiftEvent = engine::Event<Vehicle&, std::shared_ptr<IGift>>;

// Extra gifts besides the vehicle's one: each with its own icon, none touching the vehicle's
// state, the street timer or the fiesta count.
class VehicleGiftDropper {
public:
    VehicleGiftDropper(engine::Ref<Vehicle> vehicle) : _vehicle(std::move(vehicle)) {}
    engine::Coroutine DropAdditionalGiftWithDelay(float delay, GiftType type, int level, int drawingLayerOffset);
    engine::Coroutine DropAdditionalGiftWithDelay(float delay, int drawingLayerOffset);
    VehicleRewardUI* CreateRewardUI(const IGift& gift, int drawingLayerOffset) const;

private:
    void Drop(std::shared_ptr<IGift> gift, int drawingLayerOffset) const;
    engine::Ref<Vehicle> _vehicle;
};

// A vehicle on the street: drives left and down, takes taps through the world camera, drops its
// one gift and leaves. The kinds derive from it and change the virtual steps.
class Vehicle : public engine::ComponentOf<Vehicle>, public engine::ui::ITriggerListener {
public:
    static constexpr float acceleration = 40.0f;
    // Units down for each unit to the left: the street's slope on screen.
    static constexpr float streetSlope = 0.42f;
    static constexpr float rewardIconLifetime = 3.0f;
    static constexpr float exitDelay = 2.0f;

    engine::Ref<VehicleRewardUI> RewardUI;
    engine::Ref<engine::GameObject> TapCanvas;
    engine::Ref<VehicleRewardUI> VehicleRewardUIPrefab;
    int RequiredTaps = 1;
    float MaxSpeed = 14.0f;
    float StartSpeed = 2.2f;
    std::vector<VehicleGift> DropTable;
    bool UseForFiesta = false;
    std::vector<engine::Ref<engine::GameObject>> PerkLevels;
    engine::Ref<VehiclesManager> vehiclesManager;
    bool IsAdditionalVehicle = false;
    int AdditionalIndex = 0;
    // Asked anew on every read: the group as it stands now.
    std::function<std::vector<engine::Ref<Vehicle>>()> additionalVehicles;
    float AdditionalSpawnSelfCooldown = 0;
    VehicleGiftEvent OnGiftDropped;
    int TapCount = 0;
    float Speed = 0;
    bool CarriesGift = true;
    float SpeedReduction = 0;
    engine::Ref<engine::GameObject> ModelInUse;
    bool reachedGiftFiestaEndPoint = false;
    bool _KeepOnStreet = true;
    float _waitBeforeDestroy = 0;

    // The special kind this is, for forcing the next spawn; none for an ordinary vehicle.
    virtual std::optional<VehicleID> VehicleKind() const { return std::nullopt; }
    virtual float GetSpawnChance() const { return 10.0f; }
    virtual std::vector<VehicleSpawnInfo> GetAdditionalVehiclesToSpawn() const;
    virtual void Init() {}
    virtual void PlaySound();
    virtual void StopSound();
    virtual void PlayAnimation() {}
    virtual bool IsDestroyedAfterPress(const engine::ui::RaycastHit2D& /*hit*/) { return true; }
    virtual void OverrideGift(std::shared_ptr<IGift>& /*gift*/) {}
    virtual void GiftWasGiven() {}
    virtual void FiestaWasHit(engine::GameObject& /*vehiclePart*/) {}
    virtual bool ShouldFiestaHitGiveGift() { return true; }
    virtual void HandlePerkLevel();
    virtual void InitRewardUI(const IGift& gift);

    std::vector<engine::Ref<Vehicle>> AdditionalVehicles() const;
    void Go();
    void Touched(const engine::ui::Collider2D& other, engine::GameObject& vehiclePart);
    void TouchedCollider(const engine::ui::Collider2D& other) { Touched(other, gameObject()); }
    void VehicleTouchHit(const engine::ui::RaycastHit2D& hit);
    void GetGift();
    void RemoveFromStreet(float delay);
    void VehicleReachedEndPoint() { RemoveFromStreet(exitDelay); }
    std::shared_ptr<IGift> SelectGift();
    void DropAdditionalGiftWithDelay(float delay, GiftType type, int level, int drawingLayerOffset);
    void DropAdditionalGiftWithDelay(float delay, int drawingLayerOffset);
    bool IsCarryingGift() const { return CarriesGift; }
    int CurrentTapCount() const { return TapCount; }
    // Moves one frame's worth; public so the street's tests and benchmark can drive it.
    void DoVehicleMovement(float deltaTime);
    void OnTriggerEnter2D(engine::ui::Collider2D& other) override { Touched(other, gameObject()); }

protected:
    void OnDestroy() override { OnGiftDropped.RemoveAllListeners(); }

private:
    void InternalInit();
    void DeactivateAllPerkLevels();
    void InitFirstTimeTapNotification();
    void HandleTouches();
    bool OwnsCollider(const engine::ui::Collider2D& collider) const;
    engine::Coroutine RuntimeLogic();

    std::optional<VehicleGiftSelector> vehicleGiftSelector_;
    std::optional<VehicleGiftDropper> vehicleGiftDropper_;
};

// Passes the trigger contacts of a vehicle's part (a trailer, say) to its vehicle.
class VehicleColliderReporter : public engine::ComponentOf<VehicleColliderReporter>,
                                public engine::ui::ITriggerListener {
public:
    engine::Ref<Vehicle> vehicle;
    void OnTriggerEnter2D(engine::ui::Collider2D& other) override;
};
