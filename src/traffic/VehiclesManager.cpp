/*
 * Chooses a vehicle by weight, copies it with its companions to the start position and releases
 * them one after another. A started group runs as a coroutine: its copies wait in one list and
 * move to the active list as each is released. When a vehicle is reported removed it leaves the
 * active list, and an event fires once the list is empty. The fiesta state from the gift timers
 * narrows the choice and scales the waits. Clearing the street has to undo both lists and the
 * running coroutines together.
 */
#include "traffic/VehiclesManager.h"

#include <algorithm>
#include <memory>

#include "core/GameCore.h"
#include "engine/Random.h"
#include "platform/Log.h"
#include "rewards/RandomGiftManager.h"

// One switch for all managers; while it is false, TryStartVehicle does nothing and a pending
// override is kept.
engine::EngineStatic<bool> VehiclesManager::CanSpawnVehicles{true};

// ---------------------------------------------------------------------------------------------
// The weighted choice

engine::Ref<Vehicle> RandomVehicleSelector::SelectVehicleBySpawnChance(const std::vector<engine::Ref<Vehicle>>& templates) {
    std::vector<VehicleWithChance> entries;
    float total = 0;
    for (const engine::Ref<Vehicle>& candidate : templates) {
        if (candidate == nullptr) continue;
        const float weight = candidate->GetSpawnChance();
        if (weight <= 0) continue;
        // Each entry stores the running total, not its own weight. Weights 2, 3 and 5 are stored
        // as 2, 5 and 10, so a draw of 4 picks the second, whose share is the stretch from 2 to 5.
        total += weight;
        entries.push_back({total, candidate});
    }
    if (entries.empty()) {
        return {};
    }
    const float draw = engine::Random::Range(0.0f, total);
    for (const VehicleWithChance& entry : entries) {
        if (entry.Chance >= draw) return entry.vehicle;
    }
    // Guards against a draw that ends up above the last total.
    return entries.back().vehicle;
}

std::vector<engine::Ref<Vehicle>> RandomVehicleSelector::GetFiestaVehicles(const std::vector<engine::Ref<Vehicle>>& templates) {
    std::vector<engine::Ref<Vehicle>> fiesta;
    std::copy_if(templates.begin(), templates.end(), std::back_inserter(fiesta),
                 [](const engine::Ref<Vehicle>& v) { return v != nullptr && v->UseForFiesta; });
    return fiesta;
}

engine::Ref<Vehicle> RandomVehicleSelector::SelectVehiclePrefab(const std::vector<engine::Ref<Vehicle>>& templates, bool fiesta) {
    if (!fiesta) {
        return SelectVehicleBySpawnChance(templates);
    }
    // Filtering comes before the weighting, so the chances are shared out among the fiesta
    // vehicles alone.
    return SelectVehicleBySpawnChance(GetFiestaVehicles(templates));
}

// ---------------------------------------------------------------------------------------------
// The street

RandomGiftManager* VehiclesManager::GiftTimers() const {
    GameCore* core = GameCore::instance;
    return core != nullptr ? core->GetRandomGiftManager() : nullptr;
}

bool VehiclesManager::FiestaRunning() const {
    RandomGiftManager* timers = GiftTimers();
    return timers != nullptr && timers->GiftFiestaRunning();
}

float VehiclesManager::GetFiestaCooldownMultiplier() const { return FiestaRunning() ? fiestaCooldownMultiplier : 1.0f; }

engine::Ref<Vehicle> VehiclesManager::SelectVehicle() const {
    return RandomVehicleSelector::SelectVehiclePrefab(SpawnableVehicles, FiestaRunning());
}

void VehiclesManager::EndFiestaWithoutVehicles() {
    // Asking again every frame would log every frame and keep the navigation hidden for good.
    platform::Log::Error("There is no Vehicle that can be spawned for a Fiesta.");
    RandomGiftManager* timers = GiftTimers();
    // Each pass uses up one gift until the fiesta reports its end. The loop depends on
    // DecreaseGiftsInFiesta bringing that end nearer.
    while (timers != nullptr && timers->GiftFiestaRunning()) {
        timers->DecreaseGiftsInFiesta();
    }
    if (timers != nullptr) timers->RestartGiftTimer();
}

// True means that a group was started, not that a vehicle is already on the street; the first
// release still waits for its cooldown.
bool VehiclesManager::TryStartVehicle() {
    if (!CanSpawnVehicles) {
        return false;
    }
    const bool fiesta = FiestaRunning();
    engine::Ref<Vehicle> prefab = overrideVehicle != nullptr ? overrideVehicle : SelectVehicle();
    // The override serves one spawn. It outranks the weighted choice, even in a fiesta.
    overrideVehicle = nullptr;
    if (prefab == nullptr) {
        if (fiesta) {
            EndFiestaWithoutVehicles();
        } else {
            platform::Log::Error("The street has no vehicle template that can be chosen; nothing spawned");
        }
        return false;
    }
    std::vector<VehicleSpawnInfo> group = prefab->GetAdditionalVehiclesToSpawn();
    spawnRoutines.push_back(StartCoroutine(SpawnWithAdditional(prefab, std::move(group))));
    return true;
}

void VehiclesManager::OverrideNextSpawn(VehicleID id) {
    if (static_cast<int>(id) < 0 || static_cast<int>(id) >= VehiclePerks::VehicleCount) {
        return;
    }
    // Cleared before the search, so if no template matches, an older override is dropped too and
    // the next spawn is chosen by weight.
    overrideVehicle = nullptr;
    for (const engine::Ref<Vehicle>& candidate : SpawnableVehicles) {
        if (candidate != nullptr && candidate->VehicleKind() == id) {
            overrideVehicle = candidate;
            return;
        }
    }
}

std::vector<VehicleSpawnInfo> VehiclesManager::InstantiateVehicles(std::vector<VehicleSpawnInfo> group) {
    engine::GameObject* parent = SpawnPosition != nullptr && SpawnPosition->transform().Parent() != nullptr
                                     ? &SpawnPosition->transform().Parent()->gameObject()
                                     : nullptr;
    const engine::Vector3 start = SpawnPosition != nullptr ? SpawnPosition->transform().Position() : engine::Vector3{};
    for (VehicleSpawnInfo& entry : group) {
        if (entry.vehicle == nullptr) continue;
        engine::GameObject& copy = engine::GameObject::Instantiate(entry.vehicle->gameObject(), parent);
        copy.transform().SetPosition(start);
        copy.SetActive(true);
        // From here the entry refers to the copy and no longer to the template, so later steps
        // cannot change the template.
        entry.vehicle = copy.GetComponent<Vehicle>();
        if (entry.vehicle != nullptr) entry.vehicle->IsAdditionalVehicle = entry.IsAdditional;
    }
    return group;
}

void VehiclesManager::InitInstantiatedVehicle(Vehicle& vehicle, bool isAdditional, int index) {
    // The manager, index and role are set before Go so that the vehicle can use them once it
    // starts. It joins the active list before the event, so listeners already find it there.
    vehicle.vehiclesManager = this;
    vehicle.AdditionalIndex = index;
    vehicle.IsAdditionalVehicle = isAdditional;
    vehicle.Go();
    _activeVehicles.emplace_back(&vehicle);
    ++vehiclesSpawned_;
    (isAdditional ? OnAdditionalVehicleSpawned : OnVehicleSpawned).Invoke(vehicle);
}

engine::Coroutine VehiclesManager::SpawnWithAdditional(engine::Ref<Vehicle> prefab, std::vector<VehicleSpawnInfo> group) {
    ++spawningGroups_;
    // The chosen vehicle joins its own group with order 0 and is the one member added here as not
    // additional.
    group.push_back({prefab, 0, prefab->AdditionalSpawnSelfCooldown, false});
    group = InstantiateVehicles(std::move(group));
    // Companions with a negative order leave before the main vehicle and those with a positive one
    // after it. The sort is stable and the main vehicle was added last, so a companion with order
    // 0 also goes first.
    std::stable_sort(group.begin(), group.end(),
                     [](const VehicleSpawnInfo& a, const VehicleSpawnInfo& b) { return a.SpawnOrder < b.SpawnOrder; });
    // Shared ownership, because the callbacks stored in the vehicles can outlive this coroutine's
    // local variables.
    auto members = std::make_shared<std::vector<engine::Ref<Vehicle>>>();
    for (const VehicleSpawnInfo& entry : group) {
        members->push_back(entry.vehicle);
        if (entry.vehicle != nullptr) vehiclesWaitingForGo.push_back(entry.vehicle);
    }
    int index = 0;
    for (const VehicleSpawnInfo& entry : group) {
        // The waits add up: cooldowns of 1 and 2 release the second vehicle after 3 seconds. The
        // fiesta factor is read anew for each wait, so a fiesta that starts or ends midway affects
        // the remaining members.
        co_await engine::WaitForSeconds(entry.Cooldown * GetFiestaCooldownMultiplier());
        Vehicle* vehicle = entry.vehicle;
        // A copy can be gone after the wait. Its index is still used up, so the others keep their
        // places in the group.
        if (vehicle == nullptr) {
            ++index;
            continue;
        }
        vehicle->additionalVehicles = [members, self = entry.vehicle] {
            std::vector<engine::Ref<Vehicle>> others;
            for (const engine::Ref<Vehicle>& member : *members) {
                if (!(member == self)) others.push_back(member);
            }
            return others;
        };
        InitInstantiatedVehicle(*vehicle, entry.IsAdditional, index);
        std::erase(vehiclesWaitingForGo, entry.vehicle);
        ++index;
    }
    --spawningGroups_;
}

void VehiclesManager::RemoveAllActiveVehicles() {
    // VehicleRemoved erases from the active list, so the loop walks a copy that such a call cannot
    // disturb.
    const std::vector<engine::Ref<Vehicle>> leaving = _activeVehicles;
    for (const engine::Ref<Vehicle>& vehicle : leaving) {
        if (vehicle != nullptr) vehicle->RemoveFromStreet(0);
    }
    RandomGiftManager* timers = GiftTimers();
    bool mainVehicleWaited = false;
    for (const engine::Ref<Vehicle>& waiting : vehiclesWaitingForGo) {
        if (waiting == nullptr) continue;
        // Read before the destruction: a waiting main vehicle decides below whether the countdown
        // resumes during a fiesta.
        mainVehicleWaited = mainVehicleWaited || !waiting->IsAdditionalVehicle;
        engine::GameObject::Destroy(waiting->gameObject());
    }
    if (timers != nullptr && (!timers->GiftFiestaRunning() || mainVehicleWaited)) {
        // A vehicle destroyed before its release never gives or declines its gift, so the
        // countdown would never run again.
        timers->giftTimerRunning = true;
    }
    vehiclesWaitingForGo.clear();
    // The groups must stop here, or they would go on waiting for vehicles already destroyed. A
    // stopped coroutine does not reach its own decrement, so the counter is set to 0 by hand.
    for (engine::CoroutineHandle& routine : spawnRoutines) {
        StopCoroutine(routine);
    }
    spawnRoutines.clear();
    spawningGroups_ = 0;
}

void VehiclesManager::VehicleRemoved(Vehicle& vehicle) {
    const auto found = std::find(_activeVehicles.begin(), _activeVehicles.end(), engine::Ref<Vehicle>(&vehicle));
    // A vehicle not in the list is ignored, so a second report for the same one cannot fire the
    // empty street event again.
    if (found == _activeVehicles.end()) {
        return;
    }
    _activeVehicles.erase(found);
    if (_activeVehicles.empty()) {
        OnStreetBecameEmpty.Invoke();
    }
}
