// The older street that nothing in the game starts: what it does when it is made and when it is
// asked, as its scene data would set it up.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameCoreWorld.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Input.h"
#include "engine/ui/Collider2D.h"
#include "platform/PlayerPrefs.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "rewards/Gifts.h"
#include "rewards/RandomGiftManager.h"
#include "support/ScriptedRandom.h"
#include "traffic/StreetManager.h"

namespace {

struct LegacyStreet {
    LegacyStreet() {
        world.StartedCore();
        engine::GameObject& root = engine::GameObject::Create("OldStreet");
        root.SetActive(false);
        start = &engine::GameObject::Create("Start", &root);
        start->transform().SetLocalPosition({12, 5, 0});
        manager = &root.AddComponent<StreetManager>();
        manager->startPos = start;
        car = &Add(root, "Car");
        tank = &Add(root, "Tank");
        tank->tank = true;
        tank->carSound = false;
        manager->standardVehicles = {car, tank};
        manager->allVehicles = {car, tank};
        manager->tank = &tank->gameObject();
        root.SetActive(true);
    }
    StreetVehicle& Add(engine::GameObject& root, const char* name) {
        engine::GameObject& object = engine::GameObject::Create(name, &root);
        object.AddComponent<engine::ui::BoxCollider2D>().SetSize({2, 1});
        StreetVehicle& vehicle = object.AddComponent<StreetVehicle>();
        vehicle.streetManager = manager;
        return vehicle;
    }
    void NextGift(const char* kind, int level) {
        std::shared_ptr<IGift> gift = kind == std::string("CASH") ? std::shared_ptr<IGift>(std::make_shared<GiftCash>())
                                                                 : std::shared_ptr<IGift>(std::make_shared<GiftGems>());
        gift->SetLevel(level);
        world.core->randomGiftMan->actGift = gift;
    }

    core_test::GameCoreWorld world;
    engine::Ref<engine::GameObject> start;
    engine::Ref<StreetManager> manager;
    engine::Ref<StreetVehicle> car, tank;
};

TEST(LegacyStreet, ItParksItsVehiclesWhenMadeAndOnlyATappingPlayerMeetsTheTank) {
    LegacyStreet s;
    // A player who never tapped a vehicle (the finished tutorial's skip marks it tapped).
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::PlayerHasTappedVehicle, 0);
    EXPECT_FALSE(s.car->gameObject().ActiveSelf());
    EXPECT_FALSE(s.tank->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(s.car->transform().LocalPosition().x, 12.0f);
    EXPECT_FALSE(s.manager->IsGiftEnabled());

    // A level-2 cash gift calls for the tank, which a player who never tapped is spared.
    s.NextGift("CASH", 2);
    EXPECT_TRUE(s.manager->StartVehicle());
    EXPECT_FALSE(s.tank->gameObject().ActiveSelf());
    EXPECT_FALSE(s.car->gameObject().ActiveSelf());
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::PlayerHasTappedVehicle, 1);
    EXPECT_TRUE(s.manager->StartVehicle());
    EXPECT_TRUE(s.tank->gameObject().ActiveSelf());
    EXPECT_EQ(s.manager->GetGiftVehicle(), s.tank.Get());

    // Any other gift sends one of the parked standard vehicles: only the car is left.
    s.NextGift("GEMS", 0);
    EXPECT_TRUE(s.manager->StartVehicle());
    EXPECT_TRUE(s.car->gameObject().ActiveSelf());
    EXPECT_FALSE(s.manager->StartVehicle());
}

TEST(LegacyStreet, ATankGivesAfterFiveTapsAndAVehicleSentAwayDeclinesItsGift) {
    LegacyStreet s;
    s.NextGift("CASH", 0);
    s.tank->Go();
    const double destroyed = AchievementManager::instance->GetAchievement(AchievementKeys::DESTROY_TANKS)->progress;
    // Without a world camera the touch point itself is tested against the colliders.
    auto tap = [&](StreetVehicle& vehicle) {
        const engine::Vector3 at = vehicle.transform().Position();
        engine::RawInput down;
        down.pointers.push_back({engine::PointerEvent::Kind::Down, 0, {at.x, at.y}});
        s.world.engine.RunFrame(1.0f / 60.0f, down);
        engine::RawInput up;
        up.pointers.push_back({engine::PointerEvent::Kind::Up, 0, {at.x, at.y}});
        s.world.engine.RunFrame(1.0f / 60.0f, up);
    };
    for (int i = 0; i < 4; ++i) tap(*s.tank);
    EXPECT_TRUE(s.tank->hasGift);
    EXPECT_EQ(s.tank->hitCount, 4);
    tap(*s.tank);
    EXPECT_FALSE(s.tank->hasGift);
    EXPECT_EQ(AchievementManager::instance->GetAchievement(AchievementKeys::DESTROY_TANKS)->progress, destroyed + 1);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(PlayerPrefKeys::PlayerHasTappedVehicle), 1);

    s.car->Go();
    EXPECT_EQ(s.manager->GetGiftVehicle(), s.car.Get());
    s.manager->RemoveVehicleFromStreet();
    EXPECT_FALSE(s.car->gameObject().ActiveSelf());
    EXPECT_FALSE(s.car->hasGift);
    EXPECT_FLOAT_EQ(s.car->transform().LocalPosition().x, 12.0f);
}

}  // namespace
