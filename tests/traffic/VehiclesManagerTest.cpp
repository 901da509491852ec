/*
 * Follows vehicles from their choice to their removal on a test street, with engine frames run by
 * hand. A template is picked by weight, TryStartVehicle begins the spawn, and the copies reach
 * ActiveVehicles over the next frames, escorts and main car with cooldowns between them. A gift
 * taken, declined or lost with the street starts the gift timer again, and its end sends the next
 * vehicle. Several tests therefore set giftTimerRunning to false after a start, so that no further
 * vehicle joins in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameCoreWorld.h"
#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"
#include "support/EngineFrames.h"
#include "support/ScriptedRandom.h"
#include "support/StreetWorld.h"

namespace {

using testing_support::StreetWorld;
using testing_support::TestVehicle;

// A started game core whose street is a test street.
struct TrafficWorld {
    TrafficWorld() {
        world.StartedCore();
        world.core->VehiclesManager = street.street;
    }
    RandomGiftManager& timers() { return *world.core->randomGiftMan; }
    void Frames(int count) { testing_support::RunFrames(world.engine, count); }
    std::vector<std::string> ActiveNames() const {
        std::vector<std::string> names;
        for (const auto& v : street.street->ActiveVehicles()) names.push_back(v->gameObject().Name());
        return names;
    }

    core_test::GameCoreWorld world;
    StreetWorld street;
};

TEST(VehicleChoice, WeightsDecideAndNothingWithoutWeightIsEverChosen) {
    engine::Engine engine;
    StreetWorld street;
    // Two special kinds (one with its spawn-rate perk), an ordinary truck and an escort-only kind.
    street.AddTemplate("Police", 2);
    street.AddTemplate("Tank", 6);
    street.AddTemplate("Truck", 30);
    street.AddTemplate("Drone", 0);
    struct Case {
        float draw;
        const char* chosen;
    };
    // The running totals are 2, 8 and 38, and the first total not below the draw wins: 2 still
    // gives Police, 2.01 gives Tank. A draw past the end, 1000, falls back to the last template
    // with weight, not to the weightless Drone behind it.
    const std::vector<Case> cases = {{0, "Police"}, {2, "Police"}, {2.01f, "Tank"}, {8, "Tank"},
                                     {8.01f, "Truck"}, {38, "Truck"}, {1000, "Truck"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        testing_support::ScopedRandom random;
        random->PushFloats({c.draw});
        engine::Ref<Vehicle> chosen = RandomVehicleSelector::SelectVehiclePrefab(street.street->SpawnableVehicles, false);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->gameObject().Name(), c.chosen);
    }
    // Drone was added last, so back() is the template with weight 0. With no weight in the list
    // the answer is an empty reference.
    std::vector<engine::Ref<Vehicle>> onlyWeightless = {street.street->SpawnableVehicles.back()};
    EXPECT_FALSE(RandomVehicleSelector::SelectVehicleBySpawnChance(onlyWeightless));
}

TEST(VehicleChoice, AFiestaTakesOnlyItsTemplatesAndAnOverrideSkipsTheFilter) {
    TrafficWorld w;
    w.street.AddTemplate("Truck", 30, /*fiesta=*/true);
    TestVehicle& police = w.street.AddTemplate("Police", 2, /*fiesta=*/false);
    police.kind = VehicleID::Police;
    w.timers().StartGiftFiesta(2);
    // The test asks the street itself.
    w.timers().giftTimerRunning = false;
    testing_support::ScopedRandom random;
    // In the full list the totals are 30 and 32, so 31 would choose Police. Truck comes out
    // because the fiesta filter drops Police before the draw.
    random->PushFloats({31, 31});
    EXPECT_EQ(w.street.street->SelectVehicle()->gameObject().Name(), "Truck");

    w.street.street->OverrideNextSpawn(VehicleID::Police);
    ASSERT_TRUE(w.street.street->TryStartVehicle());
    w.Frames(2);
    EXPECT_EQ(w.ActiveNames(), std::vector<std::string>{"Police(Clone)"});
    // An id without a template clears the override.
    w.street.street->OverrideNextSpawn(VehicleID::Police);
    w.street.street->OverrideNextSpawn(VehicleID::Tank);
    ASSERT_TRUE(w.street.street->TryStartVehicle());
    w.Frames(2);
    EXPECT_EQ(w.ActiveNames().back(), "Truck(Clone)");
}

TEST(VehicleChoice, AFiestaWithoutTemplatesSaysSoOnceAndEnds) {
    TrafficWorld w;
    w.street.AddTemplate("Truck", 30, /*fiesta=*/false);
    int ended = 0;
    auto onEnd = RandomGiftManager::OnFiestaEnded.Listen([&] { ++ended; });
    w.world.core->StartGiftFiesta(4, 1);
    w.world.log.Clear();
    // Four gifts are still due, but no template may carry them, so the failed start itself ends
    // the fiesta and reports the end once.
    EXPECT_FALSE(w.street.street->TryStartVehicle());
    EXPECT_FALSE(w.timers().GiftFiestaRunning());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(w.world.screens->navigationShown);
    EXPECT_TRUE(w.world.log.Contains("There is no Vehicle that can be spawned for a Fiesta."));
}

// The police car with both group perks: the getaway car at once, a second police car 1 s later,
// the main car 0.75 s after that.
struct PoliceGroup : TrafficWorld {
    PoliceGroup() {
        // Weight 0 keeps the escorts out of the draw, so they appear just as part of the police
        // group.
        TestVehicle& getaway = street.AddTemplate("Getaway", 0);
        TestVehicle& backup = street.AddTemplate("Backup", 0);
        TestVehicle& police = street.AddTemplate("Police", 10);
        police.AdditionalSpawnSelfCooldown = 0.75f;
        // The second value sets the order, lowest first: Getaway at -2 leaves before Backup at -1
        // although it is listed after it. The third is the wait in seconds before that escort.
        police.escorts = {{&backup, -1, 1.0f, true}, {&getaway, -2, 0.0f, true}};
        // Both events write to one list, so it shows escorts and main car in the order they left.
        // The recorder holds the address of released, so a PoliceGroup must stay where it was
        // built.
        std::vector<std::string>* order = &released;
        auto record = [order](Vehicle& v) { order->push_back(v.gameObject().Name()); };
        street.street->OnVehicleSpawned.AddListener(record);
        street.street->OnAdditionalVehicleSpawned.AddListener(record);
    }
    std::vector<std::string> released;
};

TEST(SpawnGroups, ThePoliceGroupLeavesInItsOrderAtItsCooldowns) {
    struct Case {
        const char* name;
        bool fiesta;
        float scale;
    };
    // A fiesta shortens the cooldowns to a fifth: 1 s becomes 0.2 s and 0.75 s becomes 0.15 s. The
    // added 0.05 s below keeps the checks clear of the exact moment.
    for (const Case& c : {Case{"plain", false, 1.0f}, Case{"fiesta", true, 0.2f}}) {
        SCOPED_TRACE(c.name);
        PoliceGroup w;
        if (c.fiesta) w.timers().StartGiftFiesta(6);
        ASSERT_TRUE(w.street.street->TryStartVehicle());
        w.timers().giftTimerRunning = false;
        // A group on its way already counts as a busy street, although no vehicle is active before
        // the first frame.
        EXPECT_FALSE(w.street.street->IsStreetEmpty());
        EXPECT_TRUE(w.street.street->ActiveVehicles().empty());
        w.Frames(2);
        EXPECT_EQ(w.released, std::vector<std::string>{"Getaway(Clone)"});
        testing_support::RunSeconds(w.world.engine, 1.0 * c.scale + 0.05);
        EXPECT_EQ(w.released.size(), 2u);
        testing_support::RunSeconds(w.world.engine, 0.75 * c.scale + 0.05);
        EXPECT_EQ(w.released, (std::vector<std::string>{"Getaway(Clone)", "Backup(Clone)", "Police(Clone)"}));
        EXPECT_FALSE(w.street.street->currentlySpawning());
        const Vehicle& main = *w.street.street->ActiveVehicles().back();
        EXPECT_FALSE(main.IsAdditionalVehicle);
        EXPECT_EQ(main.AdditionalIndex, 2);
        EXPECT_EQ(main.AdditionalVehicles().size(), 2u);
    }
}

TEST(SpawnGroups, OverlappingGroupsKeepTheStreetSpawningUntilTheLastEnds) {
    PoliceGroup w;
    ASSERT_TRUE(w.street.street->TryStartVehicle());
    // The first group runs from 0 to 1.75 s and the second from 1 to 2.75 s. At 2 s a plain flag
    // cleared by the first group would already read false; at 3 s both are done.
    testing_support::RunSeconds(w.world.engine, 1.0);
    ASSERT_TRUE(w.street.street->TryStartVehicle());
    testing_support::RunSeconds(w.world.engine, 1.0);
    // The first group is done; the second still waits for its main car.
    EXPECT_TRUE(w.street.street->currentlySpawning());
    testing_support::RunSeconds(w.world.engine, 1.0);
    EXPECT_FALSE(w.street.street->currentlySpawning());
}

TEST(SpawnGroups, ClearingTheStreetInAFiestaRearmsTheTimerForAMainCarThatNeverLeft) {
    PoliceGroup w;
    w.timers().StartGiftFiesta(6);
    ASSERT_TRUE(w.street.street->TryStartVehicle());
    w.timers().giftTimerRunning = false;
    // Two frames release the getaway car alone, so the main car is still waiting with its gift
    // when the street is cleared.
    w.Frames(2);
    w.street.street->RemoveAllActiveVehicles();
    EXPECT_TRUE(w.timers().giftTimerRunning);
    EXPECT_TRUE(w.street.street->IsStreetEmpty());
    testing_support::RunSeconds(w.world.engine, 3.0);
    // The stopped group's waiting copies are gone; the re-armed countdown sent a whole new group.
    EXPECT_EQ(w.released.size(), 1u + 3u);
    EXPECT_EQ(w.street.root->transform().ChildCount(), 2 + 3);
}

TEST(SpawnGroups, TheStreetSaysItEmptiedOncePerChange) {
    TrafficWorld w;
    w.street.AddTemplate("Truck", 30);
    int emptied = 0;
    auto onEmpty = w.street.street->OnStreetBecameEmpty.Listen([&] { ++emptied; });
    ASSERT_TRUE(w.street.street->TryStartVehicle());
    w.Frames(2);
    Vehicle& truck = *w.street.street->ActiveVehicles().front();
    // The second removal and the clearing of an already empty street change nothing, so neither
    // may report again.
    truck.RemoveFromStreet(2);
    truck.RemoveFromStreet(2);
    w.street.street->RemoveAllActiveVehicles();
    EXPECT_EQ(emptied, 1);
}

TEST(StreetVehicle, DrivingLeftAndDownAndSpeedingUpOnceItsGiftIsGone) {
    engine::Engine engine;
    StreetWorld street;
    Vehicle& truck = street.AddTemplate("Truck", 30);
    truck.Speed = 2.0f;
    // 2 * 0.5 moves the truck 1 to the left, and 0.42 of that downwards. The method also updates
    // Speed on the vehicle: it stays 2 with the gift on board and is 6 after one step without it.
    truck.DoVehicleMovement(0.5f);
    EXPECT_NEAR(truck.transform().LocalPosition().x, -1.0f, 1e-5);
    EXPECT_NEAR(truck.transform().LocalPosition().y, -0.42f, 1e-5);
    EXPECT_FLOAT_EQ(truck.Speed, 2.0f);
    truck.CarriesGift = false;
    truck.DoVehicleMovement(0.1f);
    EXPECT_FLOAT_EQ(truck.Speed, 6.0f);
    truck.SpeedReduction = 10;
    truck.DoVehicleMovement(0.1f);
    EXPECT_FLOAT_EQ(truck.Speed, 9.0f);
}

TEST(StreetVehicle, AVehicleAtTheEndWithItsGiftDeclinesItLeavesAtOnceAndGoesTwoSecondsLater) {
    TrafficWorld w;
    w.street.AddTemplate("Truck", 30);
    ASSERT_TRUE(w.street.street->TryStartVehicle());
    w.timers().giftTimerRunning = false;
    w.Frames(2);
    engine::Ref<Vehicle> truck = w.street.street->ActiveVehicles().front();
    engine::GameObject& end = engine::GameObject::Create("VehicleEndPoint");
    auto& marker = end.AddComponent<engine::ui::BoxCollider2D>();
    truck->Touched(marker, truck->gameObject());
    EXPECT_TRUE(w.timers().giftTimerRunning);
    EXPECT_FLOAT_EQ(w.timers().giftTimeLeft, 6.0f);
    EXPECT_TRUE(w.street.street->ActiveVehicles().empty());
    // The truck has left the active list but its object lives on for 2 s: still there at 1.5 s,
    // gone at 2.1 s.
    testing_support::RunSeconds(w.world.engine, 1.5);
    EXPECT_TRUE(truck);
    testing_support::RunSeconds(w.world.engine, 0.6);
    EXPECT_FALSE(truck);
}

TEST(StreetVehicle, ATapThroughTheCameraDropsTheGiftOnceAndAPopupSwallowsIt) {
    TrafficWorld w;
    w.street.AddTemplate("Truck", 30);
    ASSERT_TRUE(w.street.street->TryStartVehicle());
    w.Frames(2);
    engine::Ref<Vehicle> truck = w.street.street->ActiveVehicles().front();
    // Taken once, before the taps. A tap lasts two frames of 1/60 s, so the truck is still close
    // to this point when the tap that counts comes.
    const engine::Vector2 screen = w.street.camera->WorldToScreenPoint(truck->transform().Position());
    auto tap = [&] {
        engine::RawInput input;
        input.pointers.push_back({engine::PointerEvent::Kind::Down, 0, screen});
        w.world.engine.RunFrame(1.0f / 60.0f, input);
        engine::RawInput lift;
        lift.pointers.push_back({engine::PointerEvent::Kind::Up, 0, screen});
        w.world.engine.RunFrame(1.0f / 60.0f, lift);
    };
    std::vector<std::string> dropped;
    truck->OnGiftDropped.AddListener([&](Vehicle&, std::shared_ptr<IGift> gift) { dropped.push_back(gift->GetRewardType()); });

    w.world.screens->popupOpen = true;
    tap();
    EXPECT_EQ(truck->TapCount, 0);
    w.world.screens->popupOpen = false;
    const int gifts = w.world.core->GetOpenedGifts();
    // The first tap takes the gift, so the second finds none and adds neither to TapCount nor to
    // the opened gifts.
    tap();
    tap();
    EXPECT_EQ(truck->TapCount, 1);
    EXPECT_EQ(dropped, std::vector<std::string>{"CASH"});
    EXPECT_FALSE(truck->CarriesGift);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(PlayerPrefKeys::PlayerHasTappedVehicle), 1);
    EXPECT_EQ(w.world.core->GetOpenedGifts(), gifts + 1);
}

TEST(StreetVehicle, AnEscortsGiftTouchesNeitherTheTimerNorTheFiesta) {
    TrafficWorld w;
    w.street.AddTemplate("Truck", 30);
    w.timers().StartGiftFiesta(3);
    ASSERT_TRUE(w.street.street->TryStartVehicle());
    w.timers().giftTimerRunning = false;
    w.Frames(2);
    Vehicle& truck = *w.street.street->ActiveVehicles().front();
    // The same truck plays escort first and main car afterwards, so the two halves differ in this
    // flag.
    truck.IsAdditionalVehicle = true;
    truck.GetGift();
    EXPECT_FALSE(w.timers().giftTimerRunning);
    EXPECT_EQ(w.timers().remainingGiftsInFiesta, 3);
    truck.IsAdditionalVehicle = false;
    truck.CarriesGift = true;
    truck.GetGift();
    EXPECT_TRUE(w.timers().giftTimerRunning);
    // The wait is 0.5 s in a fiesta, against 6 s after the declined gift above.
    EXPECT_FLOAT_EQ(w.timers().giftTimeLeft, 0.5f);
    EXPECT_EQ(w.timers().remainingGiftsInFiesta, 2);
}

}  // namespace
