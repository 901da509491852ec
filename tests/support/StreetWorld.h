#pragma once

#include <string>
#include <vector>

#include "core/GameCore.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Collider2D.h"
#include "rewards/RandomGiftManager.h"
#include "traffic/Vehicle.h"
#include "traffic/VehicleRewardUI.h"
#include "traffic/VehiclesManager.h"

namespace testing_support {

// A vehicle kind of the tests' own: a designer-set weight, a kind and an escort list, so the
// street's rules can be met without the real kinds.
class TestVehicle : public engine::ComponentOf<TestVehicle, Vehicle> {
public:
    float weight = 10;
    std::optional<VehicleID> kind;
    std::vector<VehicleSpawnInfo> escorts;

    float GetSpawnChance() const override { return weight; }
    std::optional<VehicleID> VehicleKind() const override { return kind; }
    std::vector<VehicleSpawnInfo> GetAdditionalVehiclesToSpawn() const override { return escorts; }
};

// A street on its own root: a world camera, the spawn point, the two end markers far to the
// left, and templates kept inactive under a holder. Needs a current engine.
class StreetWorld {
public:
    StreetWorld() {
        engine::GameObject& cameraObject = engine::GameObject::Create("StreetCamera");
        camera = &cameraObject.AddComponent<engine::ui::Camera>();
        root = &engine::GameObject::Create("Street");
        street = &root->AddComponent<VehiclesManager>();
        street->WorldCamera = camera.Get();
        engine::GameObject& spawn = engine::GameObject::Create("SpawnPosition", root);
        spawn.transform().SetPosition({10, 4, 0});
        street->SpawnPosition = &spawn;
        templates = &engine::GameObject::Create("Templates", root);
        templates->SetActive(false);
    }

    // A template with a 2 × 1 box collider and a reward icon child.
    TestVehicle& AddTemplate(const std::string& name, float weight, bool fiesta = true) {
        engine::GameObject& object = engine::GameObject::Create(name, templates);
        TestVehicle& vehicle = object.AddComponent<TestVehicle>();
        vehicle.weight = weight;
        vehicle.UseForFiesta = fiesta;
        auto& box = object.AddComponent<engine::ui::BoxCollider2D>();
        box.SetSize({2, 1});
        engine::GameObject& icon = engine::GameObject::Create("RewardUI", &object);
        vehicle.RewardUI = &icon.AddComponent<VehicleRewardUI>();
        vehicle.DropTable = {{GiftType::Cash, 0, 10}};
        street->SpawnableVehicles.emplace_back(&vehicle);
        return vehicle;
    }

    engine::Ref<engine::ui::Camera> camera;
    engine::Ref<engine::GameObject> root;
    engine::Ref<VehiclesManager> street;
    engine::Ref<engine::GameObject> templates;
};

}  // namespace testing_support
