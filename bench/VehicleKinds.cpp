// The vehicle kinds' own costs: the perk questions every spawn and tap asks (each reads the
// store anew, nothing is cached), and one headless engine frame of a street with one of each
// special kind driving with its escorts.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "support/ScopedPreferenceStore.h"
#include "support/StreetWorld.h"
#include "traffic/VehicleKinds.h"

namespace {

void BM_VehiclePerkQueriesOfASpawn(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    testing_support::ScopedPreferenceStore store;
    platform::PlayerPrefs::SetInt(VehiclePerks::AllVehiclePerkIds()[3], 1);
    for (auto _ : state) {
        // What choosing and setting up one vehicle asks: the truck's weight, the active count
        // and a chosen skin.
        benchmark::DoNotOptimize(SpecialVehiclesSpawnChance());
        benchmark::DoNotOptimize(VehiclePerks::ActivePerksCount());
        benchmark::DoNotOptimize(VehicleSkinPlayerPref::GetSkin(VehicleID::Police));
    }
}

template <typename T>
T& AddKind(testing_support::StreetWorld& street, const char* name) {
    engine::GameObject& object = engine::GameObject::Create(name, street.templates);
    T& vehicle = object.AddComponent<T>();
    object.AddComponent<engine::ui::BoxCollider2D>().SetSize({2, 1});
    for (int skin = 0; skin < 5; ++skin) vehicle.PerkLevels.emplace_back(&engine::GameObject::Create("Model", &object));
    vehicle.DropTable = {{GiftType::Cash, 1, 50}, {GiftType::Gems, 1, 50}};
    return vehicle;
}

void BM_StreetFrameWithEveryKind(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    testing_support::ScopedPreferenceStore store;
    for (const char* key : VehiclePerks::AllVehiclePerkIds()) platform::PlayerPrefs::SetInt(key, 1);
    engine::Engine engine;
    testing_support::StreetWorld street;
    auto& police = AddKind<PoliceCarVehicle>(street, "Police");
    police.GetawayCar = &AddKind<GetawayVehicle>(street, "Getaway");
    auto& tank = AddKind<TankVehicle>(street, "Tank");
    tank.Drone = &AddKind<DroneVehicle>(street, "Drone");
    std::vector<Vehicle*> kinds{&police, &tank, &AddKind<BikeVehicle>(street, "Bike"),
                                &AddKind<IceCreamTruckVehicle>(street, "IceCream"), &AddKind<TruckVehicle>(street, "Truck")};
    for (Vehicle* prefab : kinds) {
        std::vector<VehicleSpawnInfo> group = prefab->GetAdditionalVehiclesToSpawn();
        group.push_back({prefab, 0, 0, false});
        for (VehicleSpawnInfo& entry : street.street->InstantiateVehicles(group)) {
            street.street->InitInstantiatedVehicle(*entry.vehicle, entry.IsAdditional, 0);
        }
    }
    for (auto _ : state) {
        engine.RunFrame(engine::HeadlessBackend::kStepSeconds);
        // Keep them on the road: the frame, not the trip, is measured.
        for (const engine::Ref<Vehicle>& vehicle : street.street->ActiveVehicles()) {
            if (vehicle != nullptr && vehicle->transform().LocalPosition().x < -50) vehicle->transform().SetLocalPosition({10, 4, 0});
        }
    }
    state.SetLabel(std::to_string(street.street->ActiveVehicles().size()) + " vehicles");
}

}  // namespace

BENCHMARK(BM_VehiclePerkQueriesOfASpawn)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_StreetFrameWithEveryKind)->Unit(benchmark::kNanosecond);
BENCHMARK_MAIN();
