#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Camera.h"
#include "traffic/Vehicle.h"
#include "traffic/VehiclePerks.h"

class RandomGiftManager;

using VehicleSpawnEvent = engine::Event<Vehicle&>;

// The weighted choice among vehicle templates.
class RandomVehicleSelector {
public:
    struct VehicleWithChance {
        float Chance = 0;
        engine::Ref<Vehicle> vehicle;
    };

    // During a fiesta only templates meant for it; an empty result when none is.
    static engine::Ref<Vehicle> SelectVehiclePrefab(const std::vector<engine::Ref<Vehicle>>& templates, bool fiesta);
    static std::vector<engine::Ref<Vehicle>> GetFiestaVehicles(const std::vector<engine::Ref<Vehicle>>& templates);
    static engine::Ref<Vehicle> SelectVehicleBySpawnChance(const std::vector<engine::Ref<Vehicle>>& templates);

    RandomVehicleSelector() = delete;
};

// The street: picks the next gift vehicle when the gift countdown asks, releases it with its
// escorts in their order, keeps the vehicles on the street and says when it empties.
class VehiclesManager : public engine::ComponentOf<VehiclesManager> {
public:
    // The unboxing screens hold the street back while a box is shown.
    static engine::EngineStatic<bool> CanSpawnVehicles;
    static constexpr float fiestaCooldownMultiplier = 0.2f;

    engine::Ref<engine::ui::Camera> WorldCamera;
    engine::Ref<engine::GameObject> SpawnPosition;
    std::vector<engine::Ref<Vehicle>> SpawnableVehicles;
    engine::Event<> OnStreetBecameEmpty;
    VehicleSpawnEvent OnVehicleSpawned;
    VehicleSpawnEvent OnAdditionalVehicleSpawned;

    bool TryStartVehicle();
    engine::Ref<Vehicle> SelectVehicle() const;
    void OverrideNextSpawn(VehicleID id);
    void RemoveAllActiveVehicles();
    void VehicleRemoved(Vehicle& vehicle);
    bool IsStreetEmpty() const { return _activeVehicles.empty() && !currentlySpawning(); }
    bool currentlySpawning() const { return spawningGroups_ > 0; }
    float GetFiestaCooldownMultiplier() const;
    const std::vector<engine::Ref<Vehicle>>& ActiveVehicles() const { return _activeVehicles; }
    // How many vehicles were released since the scene started.
    int VehiclesSpawned() const { return vehiclesSpawned_; }

    std::vector<VehicleSpawnInfo> InstantiateVehicles(std::vector<VehicleSpawnInfo> group);
    void InitInstantiatedVehicle(Vehicle& vehicle, bool isAdditional, int index);

private:
    engine::Coroutine SpawnWithAdditional(engine::Ref<Vehicle> prefab, std::vector<VehicleSpawnInfo> group);
    RandomGiftManager* GiftTimers() const;
    bool FiestaRunning() const;
    void EndFiestaWithoutVehicles();

    std::vector<engine::Ref<Vehicle>> _activeVehicles;
    engine::Ref<Vehicle> overrideVehicle;
    // Groups may overlap: the street spawns until the last of them is done.
    int spawningGroups_ = 0;
    std::vector<engine::CoroutineHandle> spawnRoutines;
    std::vector<engine::Ref<Vehicle>> vehiclesWaitingForGo;
    int vehiclesSpawned_ = 0;
};

// The clouds over the street: a designer's holder with no behaviour of its own.
class Clouds : public engine::ComponentOf<Clouds> {
public:
    std::vector<engine::Ref<engine::GameObject>> clouds;
    engine::Ref<engine::ui::Camera> camera;
    float targetZoom = 0;
};
