/*
 * Checks what the real vehicle kinds do under different perks: spawn weight, escorts, taps needed,
 * gifts, achievements and looks. A test first writes perks to the player preferences, then builds
 * a template in a KindsWorld and releases a copy of it with Spawn. Taps go straight to the copy's
 * touch handler, and each gift that drops is noted in one shared list, which the test compares
 * with what it expects. Time moves only when a test runs frames, so taps made in a row share the
 * same moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameCoreWorld.h"
#include "core/PlayerPrefKeys.h"
#include "engine/ui/Animator.h"
#include "persistence/SaveGameManager.h"
#include "platform/PlayerPrefs.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "support/EngineFrames.h"
#include "support/LogCapture.h"
#include "support/ScriptedRandom.h"
#include "support/StreetWorld.h"
#include "traffic/VehicleIdHelper.h"
#include "traffic/VehicleKinds.h"

namespace {

using platform::PlayerPrefs;

// The perk number counts from 0 and picks a preference key from the vehicle's own list, so it must
// lie within that list. Storing 1 marks the perk as owned.
void SetPerk(VehicleID vehicle, int perk) {
    PlayerPrefs::SetInt(VehiclePerks::GetVehiclePerks(vehicle)[static_cast<std::size_t>(perk)], 1);
}

// A dropped gift reduced to plain values, so a whole list of drops can be compared at once; the
// stream operator makes a failed comparison readable.
struct Drop {
    std::string kind;
    int level;
    bool operator==(const Drop&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Drop& d) { return out << d.kind << " " << d.level; }
};

// A started game core and a street whose templates are the real kinds, each with a body
// collider, a reward icon, five skin models and a small table without gems.
struct KindsWorld {
    // The core is pointed at this street so that code going through the core meets the same
    // vehicles. The gift timer is switched off to begin with, so a timer found running later was
    // started by a vehicle.
    KindsWorld() {
        world.StartedCore();
        world.core->VehiclesManager = street.street;
        timers().giftTimerRunning = false;
    }
    RandomGiftManager& timers() { return *world.core->randomGiftMan; }
    void Frames(int count) { testing_support::RunFrames(world.engine, count); }

    template <typename T>
    T& AddKind(const std::string& name, bool spawnable = true) {
        // Built under the inactive holder, so the template itself stays off the street. Passing
        // false for spawnable also keeps it out of the street's own list, as fits a vehicle that
        // comes only as an escort.
        engine::GameObject& object = engine::GameObject::Create(name, street.templates);
        T& vehicle = object.AddComponent<T>();
        object.AddComponent<engine::ui::BoxCollider2D>().SetSize({2, 1});
        engine::GameObject& icon = engine::GameObject::Create("RewardUI", &object);
        vehicle.RewardUI = &icon.AddComponent<VehicleRewardUI>();
        vehicle.VehicleRewardUIPrefab = vehicle.RewardUI;
        // The position in this list is the skin number, and the name carries the same number, so a
        // test can tell which model was picked.
        for (int skin = 0; skin < 5; ++skin) {
            vehicle.PerkLevels.emplace_back(&engine::GameObject::Create("Model" + std::to_string(skin), &object));
        }
        // The weights add up to 100 and cash comes first, so a scripted draw of 0 gives cash of
        // level 1. The gems row is there for the cherry truck to remove.
        vehicle.DropTable = {{GiftType::Cash, 1, 50}, {GiftType::Tap, 1, 30}, {GiftType::Gems, 1, 20}};
        if (spawnable) street.street->SpawnableVehicles.emplace_back(&vehicle);
        return vehicle;
    }

    // A tank's own table holds only cash, so its drops are known whatever the draw.
    TankVehicle& AddCashOnlyTank(const std::string& name) {
        TankVehicle& tank = AddKind<TankVehicle>(name);
        tank.DropTable = {{GiftType::Cash, 1, 10}};
        return tank;
    }

    MegaTruckVehicle& AddRoadTrain() {
        MegaTruckVehicle& train = AddKind<MegaTruckVehicle>("RoadTrain");
        // Every skin model gets its own five trailers, since any of them may be the one in use.
        // Trucks 1 to 3 hang on the model and 4 and 5 on the extra container, so hiding that
        // container shortens the train from five trailers to three.
        for (const engine::Ref<engine::GameObject>& model : train.PerkLevels) {
            engine::GameObject& extra = engine::GameObject::Create("ExtraContainer", model.Get());
            for (int i = 1; i <= 5; ++i) {
                engine::GameObject& trailer = engine::GameObject::Create("Truck" + std::to_string(i), i > 3 ? &extra : model.Get());
                // Trailers stand 2 apart and are 1.5 wide, which leaves a gap of 0.5 between
                // colliders, so each one can be hit on its own.
                trailer.transform().SetLocalPosition({2.0f * static_cast<float>(i), 0, 0});
                trailer.AddComponent<engine::ui::BoxCollider2D>().SetSize({1.5f, 1});
                trailer.AddComponent<VehicleColliderReporter>();
                engine::GameObject::Create("Load", &trailer);
                engine::GameObject& icon = engine::GameObject::Create("Icon", &trailer);
                icon.AddComponent<VehicleRewardUI>();
            }
        }
        return train;
    }

    IceCreamTruckVehicle& AddIceCreamTruck() {
        IceCreamTruckVehicle& truck = AddKind<IceCreamTruckVehicle>("IceCream");
        engine::GameObject& holder = engine::GameObject::Create("Scoops", &truck.gameObject());
        // Four scoops cover the longest case, the truck that needs four taps. The splashes below
        // start inactive, so one found active later must have been played by a tap.
        for (int i = 0; i < 4; ++i) engine::GameObject::Create("Scoop" + std::to_string(i), &holder);
        truck.IceCreamHolder = &holder;
        truck.Cherry = &engine::GameObject::Create("Cherry", &truck.gameObject());
        truck.ExtraScoop = &engine::GameObject::Create("ExtraScoop", &truck.gameObject());
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& splash = engine::GameObject::Create("Splash" + std::to_string(i), &truck.gameObject());
            splash.SetActive(false);
            truck.IceAnimators.emplace_back(&splash.AddComponent<engine::ui::Animator>());
        }
        return truck;
    }

    // Releases a copy of the template onto the street on its own, escorts left out.
    template <typename T>
    T& Spawn(Vehicle& prefab) {
        // A group of one: order 0, no cooldown, not an escort. T may be the vehicle's own class or
        // a base such as Vehicle, but the prefab has to be of that class for the cast to succeed.
        std::vector<VehicleSpawnInfo> group = street.street->InstantiateVehicles({{&prefab, 0, 0, false}});
        T* copy = dynamic_cast<T*>(group.front().vehicle.Get());
        EXPECT_NE(copy, nullptr);
        street.street->InitInstantiatedVehicle(*copy, false, 0);
        // Each copy spawned in this world reports to the same list, in the order of the drops. A
        // test that goes on to a second vehicle has to clear the list if it wants to compare that
        // vehicle's gifts alone. The listener holds this world by pointer, so the world must
        // outlive the copies.
        copy->OnGiftDropped.AddListener([this](Vehicle&, std::shared_ptr<IGift> gift) {
            drops.push_back({gift->GetRewardType(), gift->GetLevel()});
        });
        Frames(1);
        return *copy;
    }

    // Builds the hit by hand instead of sending a pointer event, so neither the camera nor the
    // vehicle's position matters. Without a collider the tap lands on the body; a trailer's
    // collider aims it at that trailer. No frame runs here.
    void Tap(Vehicle& vehicle, engine::ui::Collider2D* on = nullptr) {
        engine::ui::RaycastHit2D hit;
        hit.collider = on != nullptr ? on : vehicle.GetComponent<engine::ui::Collider2D>();
        vehicle.VehicleTouchHit(hit);
    }

    // Gives -1 for an achievement that is not found. Tests read the progress before and after and
    // compare the difference, so they do not depend on where it started.
    double Achieved(const char* key) {
        Achievement* achievement = AchievementManager::instance->GetAchievement(key);
        return achievement != nullptr ? achievement->progress : -1;
    }

    core_test::GameCoreWorld world;
    testing_support::StreetWorld street;
    std::vector<Drop> drops;
};

TEST(VehicleKinds, WeightsTapsAndEscortsByKindAndPerk) {
    struct Case {
        const char* name;
        std::vector<std::pair<VehicleID, int>> perks;
        float weight;
        int taps;
        std::vector<std::pair<int, float>> escorts;  // order, cooldown
        float selfCooldown;
    };
    // The first perk lifts police and ice cream from weight 2 to 6, and with all five kinds
    // holding it a truck drops from 30 to 70/3. Drone and getaway car weigh 0, so they have no
    // share in the draw. For the police car, perk 3 brings the escort at order -2 and perk 2 the
    // one at -1; with both, its own cooldown shrinks from 1 to 0.75.
    const std::vector<Case> cases = {
        {"Truck", {}, 30, 1, {}, 0},
        {"Truck", {{VehicleID::Police, 0}, {VehicleID::Tank, 0}, {VehicleID::Motorbike, 0}, {VehicleID::Icecream, 0},
                   {VehicleID::Roadtrain, 0}}, 70.0f / 3, 1, {}, 0},
        {"Police", {}, 2, 1, {}, 0},
        {"Police", {{VehicleID::Police, 0}}, 6, 1, {}, 0},
        {"Police", {{VehicleID::Police, 3}}, 2, 1, {{-2, 0}}, 1},
        {"Police", {{VehicleID::Police, 2}, {VehicleID::Police, 3}}, 2, 1, {{-2, 0}, {-1, 1}}, 0.75f},
        {"Tank", {}, 2, 5, {}, 0},
        {"Tank", {{VehicleID::Tank, 3}, {VehicleID::Tank, 2}}, 2, 10, {{1, 3}}, 0},
        {"Bike", {{VehicleID::Motorbike, 2}}, 2, 1, {{-1, 0.2f}}, 0},
        {"IceCream", {}, 2, 3, {}, 0},
        {"IceCream", {{VehicleID::Icecream, 3}, {VehicleID::Icecream, 0}}, 6, 4, {}, 0},
        {"RoadTrain", {{VehicleID::Roadtrain, 0}}, 6, 1, {}, 0},
        {"Drone", {{VehicleID::Tank, 0}}, 0, 5, {}, 0},
        {"Getaway", {}, 0, 1, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(c.perks.size()) + " perks");
        KindsWorld w;
        // Perks are stored before the template is built, so whatever reads them, on the template
        // or on the copy, sees the same set.
        for (const auto& [vehicle, perk] : c.perks) SetPerk(vehicle, perk);
        Vehicle* prefab = nullptr;
        const std::string name = c.name;
        if (name == "Truck") prefab = &w.AddKind<TruckVehicle>(name);
        if (name == "Tank") {
            auto& tank = w.AddKind<TankVehicle>(name);
            tank.Drone = &w.AddKind<DroneVehicle>("Drone", false);
            prefab = &tank;
        }
        if (name == "Police") {
            auto& police = w.AddKind<PoliceCarVehicle>(name);
            police.GetawayCar = &w.AddKind<GetawayVehicle>("Getaway", false);
            prefab = &police;
        }
        if (name == "Bike") prefab = &w.AddKind<BikeVehicle>(name);
        if (name == "IceCream") prefab = &w.AddIceCreamTruck();
        if (name == "RoadTrain") prefab = &w.AddRoadTrain();
        if (name == "Drone") prefab = &w.AddKind<DroneVehicle>(name);
        if (name == "Getaway") prefab = &w.AddKind<GetawayVehicle>(name);
        ASSERT_NE(prefab, nullptr);
        EXPECT_FLOAT_EQ(prefab->GetSpawnChance(), c.weight);
        const std::vector<VehicleSpawnInfo> escorts = prefab->GetAdditionalVehiclesToSpawn();
        ASSERT_EQ(escorts.size(), c.escorts.size());
        for (std::size_t i = 0; i < escorts.size(); ++i) {
            EXPECT_EQ(escorts[i].SpawnOrder, c.escorts[i].first);
            EXPECT_FLOAT_EQ(escorts[i].Cooldown, c.escorts[i].second);
            EXPECT_TRUE(escorts[i].IsAdditional);
        }
        EXPECT_FLOAT_EQ(prefab->AdditionalSpawnSelfCooldown, c.selfCooldown);
        // Weight and escorts are asked of the template, but the number of taps is read from a
        // spawned copy, after its setup has run.
        Vehicle& copy = w.Spawn<Vehicle>(*prefab);
        EXPECT_EQ(copy.RequiredTaps, c.taps);
    }
}

TEST(VehicleKinds, TheArmouredTankTakesTenTapsWithAnExtraCashGiftAtTheFifth) {
    KindsWorld w;
    SetPerk(VehicleID::Tank, 3);
    TankVehicle& tank = w.Spawn<TankVehicle>(w.AddCashOnlyTank("Tank"));
    const double destroyed = w.Achieved(AchievementKeys::DESTROY_TANKS);
    const int opened = w.world.core->GetOpenedGifts();
    for (int tap = 1; tap <= 4; ++tap) w.Tap(tank);
    EXPECT_TRUE(w.drops.empty());
    // The fifth tap pays the extra gift without using up the tank's own, which is why it still
    // carries one and goes on taking taps.
    w.Tap(tank);
    EXPECT_EQ(w.drops, (std::vector<Drop>{{"CASH", 1}}));
    EXPECT_TRUE(tank.CarriesGift);
    for (int tap = 6; tap <= 9; ++tap) w.Tap(tank);
    EXPECT_EQ(w.drops.size(), 1u);
    w.Tap(tank);
    EXPECT_EQ(w.drops, (std::vector<Drop>{{"CASH", 1}, {"CASH", 1}}));
    EXPECT_FALSE(tank.CarriesGift);
    // Two gifts were opened but only one tank destroyed: the achievement moves at the last tap,
    // not once per gift.
    EXPECT_EQ(w.Achieved(AchievementKeys::DESTROY_TANKS), destroyed + 1);
    EXPECT_EQ(w.world.core->GetOpenedGifts(), opened + 2);
}

TEST(VehicleKinds, TheDaysFirstTankDropsCashOfLevelThreeTwiceWhenArmoured) {
    KindsWorld w;
    SetPerk(VehicleID::Tank, 1);
    SetPerk(VehicleID::Tank, 3);
    // The table offers only cash of level 1, so level 3 can come only from the daily reward. It
    // applies to both the fifth-tap gift and the final one, and is spent afterwards.
    SaveGameManager::EnableDailyTankReward();
    TankVehicle& tank = w.Spawn<TankVehicle>(w.AddCashOnlyTank("Tank"));
    for (int tap = 0; tap < 10; ++tap) w.Tap(tank);
    EXPECT_EQ(w.drops, (std::vector<Drop>{{"CASH", 3}, {"CASH", 3}}));
    EXPECT_FALSE(SaveGameManager::IsDailyTankRewardAvailable());
    // The next tank of the day is an ordinary one.
    w.drops.clear();
    // Perk 1 is still owned here, yet the gifts are back at the table's level 1, so the perk has
    // no effect once the daily reward is spent.
    TankVehicle& next = w.Spawn<TankVehicle>(w.AddCashOnlyTank("Tank2"));
    for (int tap = 0; tap < 10; ++tap) w.Tap(next);
    EXPECT_EQ(w.drops, (std::vector<Drop>{{"CASH", 1}, {"CASH", 1}}));
}

TEST(VehicleKinds, TheIceCreamTruckCountsAtMostOneTapPerThirdOfASecond) {
    KindsWorld w;
    IceCreamTruckVehicle& truck = w.Spawn<IceCreamTruckVehicle>(w.AddIceCreamTruck());
    w.Tap(truck);
    EXPECT_EQ(truck._internalTapCount, 1);
    EXPECT_EQ(truck.TapCount, 1);
    // Still fast from the jump: taps count nothing.
    testing_support::RunSeconds(w.world.engine, 0.2);
    w.Tap(truck);
    EXPECT_EQ(truck._internalTapCount, 1);
    // This makes 0.35 seconds since the first tap, just over a third, but only 0.15 since the
    // ignored one. The tap counts, which shows that an ignored tap does not restart the wait.
    testing_support::RunSeconds(w.world.engine, 0.15);
    w.Tap(truck);
    EXPECT_EQ(truck._internalTapCount, 2);
    EXPECT_TRUE(w.drops.empty());
    testing_support::RunSeconds(w.world.engine, 0.35);
    w.Tap(truck);
    EXPECT_EQ(truck._internalTapCount, 3);
    EXPECT_EQ(w.drops.size(), 1u);
    EXPECT_FALSE(truck.CarriesGift);
    // One scoop went with each counted tap and each splash played.
    int scoopsLeft = 0;
    // Eaten scoops are switched off rather than removed, so the child count stays at four and the
    // active flags have to be counted: 4 - 3 leaves 1.
    for (std::size_t i = 0; i < truck.IceCreamHolder->transform().ChildCount(); ++i) {
        scoopsLeft += truck.IceCreamHolder->transform().GetChild(i)->gameObject().ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(scoopsLeft, 1);
    EXPECT_TRUE(truck.IceAnimators[2]->gameObject().ActiveSelf());
    EXPECT_FALSE(truck.IceAnimators[3]->gameObject().ActiveSelf());
}

TEST(VehicleKinds, TheCherryTruckHasNoGemRowsAndEveryGiftAtLevelThree) {
    for (bool recipe : {false, true}) {
        SCOPED_TRACE(recipe);
        KindsWorld w;
        SetPerk(VehicleID::Icecream, 2);
        SetPerk(VehicleID::Icecream, 3);
        if (recipe) SetPerk(VehicleID::Icecream, 1);
        // The script has to be in place before Spawn, because whether a truck carries a cherry is
        // decided while the copy is being set up.
        testing_support::ScopedRandom random;
        random->PushInts({0});  // the one truck in ten
        IceCreamTruckVehicle& truck = w.Spawn<IceCreamTruckVehicle>(w.AddIceCreamTruck());
        EXPECT_TRUE(truck._didSpawnWithCherry);
        EXPECT_TRUE(truck.Cherry->ActiveSelf());
        for (const VehicleGift& row : truck.DropTable) EXPECT_NE(row.giftType, GiftType::Gems);
        // Perk 3 raises the taps needed from three to four. The 0.4 second pause is longer than
        // the third of a second a tap blocks the next one, so all four count.
        for (int tap = 0; tap < 4; ++tap) {
            w.Tap(truck);
            testing_support::RunSeconds(w.world.engine, 0.4);
        }
        EXPECT_TRUE(truck._removedCherry);
        ASSERT_EQ(w.drops.size(), 2u);  // the extra scoop's gift and the truck's own
        // The template's rows are all of level 1, so the cherry is what lifts both gifts to level
        // 3. This holds with and without perk 1, the only difference between the two rounds.
        for (const Drop& drop : w.drops) EXPECT_EQ(drop.level, 3);
        EXPECT_NE(w.drops[0].kind, "TAP");
    }
}

TEST(VehicleKinds, AHeavyRoadTrainDropsFiveGiftsAndRestartsTheTimerAfterTheLast) {
    KindsWorld w;
    SetPerk(VehicleID::Roadtrain, 3);
    MegaTruckVehicle& train = w.Spawn<MegaTruckVehicle>(w.AddRoadTrain());
    ASSERT_EQ(train.MegaTruckParts.size(), 5u);
    const double tapped = w.Achieved(AchievementKeys::TAP_BIGTRUCK);
    // A tap on the body gives nothing; the gifts sit on the trailers, each with its own collider.
    w.Tap(train);  // the tractor
    EXPECT_TRUE(w.drops.empty());
    for (std::size_t i = 0; i < 5; ++i) {
        // Checked before each trailer's first tap, so the timer is seen to be still off after four
        // of the five gifts. Only the last one starts it.
        EXPECT_FALSE(w.timers().giftTimerRunning);
        w.Tap(train, train.MegaTruckParts[i].Collider.Get());
        w.Tap(train, train.MegaTruckParts[i].Collider.Get());  // a trailer gives once
    }
    EXPECT_EQ(w.drops.size(), 5u);
    EXPECT_FALSE(train.CarriesGift);
    EXPECT_TRUE(w.timers().giftTimerRunning);
    // Progress grows by one per trailer, not per train, and the repeated taps add nothing.
    EXPECT_EQ(w.Achieved(AchievementKeys::TAP_BIGTRUCK), tapped + 5);
    for (const MegaTruckPart& part : train.MegaTruckParts) EXPECT_FALSE(part.MegaTruckModelsPayload->ActiveSelf());
}

TEST(VehicleKinds, ARoadTrainWithoutHeavyLiftingHidesItsExtraTrailers) {
    KindsWorld w;
    MegaTruckVehicle& train = w.Spawn<MegaTruckVehicle>(w.AddRoadTrain());
    // Without perk 3 the two trailers in the extra container are left out of the parts as well as
    // hidden, so the train is done after three gifts.
    EXPECT_EQ(train.MegaTruckParts.size(), 3u);
    // Looked up under the model in use, because each skin model has an extra container of its own.
    EXPECT_FALSE(train.ModelInUse->transform().Find("ExtraContainer")->gameObject().ActiveSelf());
}

TEST(VehicleKinds, PerksChangeTheGiftOfEachKind) {
    struct Case {
        const char* name;
        std::vector<std::pair<VehicleID, int>> perks;
        std::vector<float> floats;  // the table draw (lowest row) and the road train's E-truck draw
        Drop gift;
    };
    // For the road train the first number picks the cash row and the second decides on the swap:
    // 67 leaves the cash, 68 turns it into GEN, and perk 1 then raises the level from 1 to 2. For
    // the bike, perk 3 alone turns the gift to gems of level 1, and perk 1 makes that level 2.
    const std::vector<Case> cases = {
        {"Police", {}, {}, {"CASH", 1}},
        {"Police", {{VehicleID::Police, 1}}, {}, {"CASH", 2}},
        {"Bike", {{VehicleID::Motorbike, 1}, {VehicleID::Motorbike, 3}}, {}, {"GEMS", 2}},
        {"Bike", {{VehicleID::Motorbike, 3}}, {}, {"GEMS", 1}},
        {"RoadTrain", {{VehicleID::Roadtrain, 2}}, {0, 68}, {"GEN", 1}},
        {"RoadTrain", {{VehicleID::Roadtrain, 2}}, {0, 67}, {"CASH", 1}},
        {"RoadTrain", {{VehicleID::Roadtrain, 2}, {VehicleID::Roadtrain, 1}}, {0, 90}, {"GEN", 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.perks.size()));
        KindsWorld w;
        for (const auto& [vehicle, perk] : c.perks) SetPerk(vehicle, perk);
        const std::string name = c.name;
        Vehicle* vehicle = nullptr;
        if (name == "Police") vehicle = &w.Spawn<Vehicle>(w.AddKind<PoliceCarVehicle>(name));
        if (name == "Bike") vehicle = &w.Spawn<Vehicle>(w.AddKind<BikeVehicle>(name));
        if (name == "RoadTrain") vehicle = &w.Spawn<Vehicle>(w.AddRoadTrain());
        ASSERT_NE(vehicle, nullptr);
        // Scripted only after the spawn, so that random draws made while the copy is set up cannot
        // use up the numbers meant for the gift.
        testing_support::ScopedRandom random;
        random->PushFloats(c.floats);
        std::shared_ptr<IGift> gift = vehicle->SelectGift();
        EXPECT_EQ((Drop{gift->GetRewardType(), gift->GetLevel()}), c.gift);
    }
}

TEST(VehicleKinds, TapAchievementsOfTheSimpleKinds) {
    KindsWorld w;
    PoliceCarVehicle& police = w.Spawn<PoliceCarVehicle>(w.AddKind<PoliceCarVehicle>("Police"));
    BikeVehicle& bike = w.Spawn<BikeVehicle>(w.AddKind<BikeVehicle>("Bike"));
    GetawayVehicle& getaway = w.Spawn<GetawayVehicle>(w.AddKind<GetawayVehicle>("Getaway"));
    const double police0 = w.Achieved(AchievementKeys::TAP_POLICE);
    const double bikes0 = w.Achieved(AchievementKeys::TAP_BIKES);
    w.Tap(police);
    w.Tap(bike);
    w.Tap(getaway);
    EXPECT_EQ(w.drops.size(), 3u);
    // The getaway car was tapped as well and gave its gift, but police progress rises by just one:
    // it does not count as a police car here, although its kind is Police.
    EXPECT_EQ(w.Achieved(AchievementKeys::TAP_POLICE), police0 + 1);
    EXPECT_EQ(w.Achieved(AchievementKeys::TAP_BIKES), bikes0 + 1);
}

TEST(VehicleIdHelperTest, KindsByClassAndNoKindForATruck) {
    KindsWorld w;
    testing_support::LogCapture log;
    struct Case {
        Vehicle* vehicle;
        std::optional<VehicleID> id;
        bool special;
        bool perkVehicle;
    };
    // Getaway car and drone have no kind of their own and answer with that of the vehicle they
    // escort, police and tank. They are also the two for which IsPerkVehicle is true. A plain
    // truck has no kind, and asking for it leaves a message in the log.
    const std::vector<Case> cases = {
        {&w.AddRoadTrain(), VehicleID::Roadtrain, true, false},
        {&w.AddIceCreamTruck(), VehicleID::Icecream, true, false},
        {&w.AddKind<BikeVehicle>("Bike"), VehicleID::Motorbike, true, false},
        {&w.AddKind<PoliceCarVehicle>("Police"), VehicleID::Police, true, false},
        {&w.AddKind<TankVehicle>("Tank"), VehicleID::Tank, true, false},
        {&w.AddKind<GetawayVehicle>("Getaway"), VehicleID::Police, true, true},
        {&w.AddKind<DroneVehicle>("Drone"), VehicleID::Tank, true, true},
        {&w.AddKind<TruckVehicle>("Truck"), std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vehicle->gameObject().Name());
        EXPECT_EQ(VehicleIdHelper::GetFromVehicle(*c.vehicle), c.id);
        EXPECT_EQ(VehicleIdHelper::IsSpecialVehicle(c.vehicle), c.special);
        EXPECT_EQ(VehicleIdHelper::IsPerkVehicle(*c.vehicle), c.perkVehicle);
    }
    EXPECT_TRUE(log.Contains("The Vehicle Truck is of an Unknown Type"));
    // A null vehicle counts as special, so a true answer does not prove that there is a vehicle.
    EXPECT_TRUE(VehicleIdHelper::IsSpecialVehicle(nullptr));
}

TEST(VehicleKinds, TheSkinPicksTheModelAndTheTruckShowsItsLoad) {
    KindsWorld w;
    SetPerk(VehicleID::Police, 2);
    VehicleSkinPlayerPref::SetSkin(VehicleID::Police, 3);
    PoliceCarVehicle& police = w.Spawn<PoliceCarVehicle>(w.AddKind<PoliceCarVehicle>("Police"));
    // Perk 2 is owned but skin 3 is chosen, and the model follows the skin. The loop below makes
    // sure the other four models are off.
    EXPECT_EQ(police.ModelInUse->Name(), "Model3");
    for (std::size_t i = 0; i < police.PerkLevels.size(); ++i) EXPECT_EQ(police.PerkLevels[i]->ActiveSelf(), i == 3);

    TruckVehicle& prefab = w.AddKind<TruckVehicle>("Truck");
    prefab.ModelPayload = &engine::GameObject::Create("Loaded", &prefab.gameObject());
    TruckVehicle& truck = w.Spawn<TruckVehicle>(prefab);
    // The loaded and the plain model take turns: the load shows while the truck still has its
    // gift, and the single tap that drops the gift swaps them.
    EXPECT_TRUE(truck.ModelPayload->ActiveSelf());
    EXPECT_FALSE(truck.ModelInUse->ActiveSelf());
    w.Tap(truck);
    EXPECT_FALSE(truck.ModelPayload->ActiveSelf());
    EXPECT_TRUE(truck.ModelInUse->ActiveSelf());
}

}  // namespace
