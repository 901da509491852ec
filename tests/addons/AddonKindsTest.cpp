/*
 * Tests the add-on kinds by name: which behaviours each carries, what its description shows, and
 * how the mirror and car-drop kinds react to events. Most of the work runs through SetGenerator
 * and RemoveFromGenerator, which tie an add-on to a miner and start or end its listening; the
 * tests then raise miner, street or vehicle events and look at shares, unit counts and listener
 * counts. The last tests cover the add-on waiting to be placed and the swap between two miners.
 * Both keep their state in statics, so a test has to leave it as the next one expects it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "addons/AddonCatalogue.h"
#include "addons/AddonCopyAddonBelow.h"
#include "addons/AddonGlobals.h"
#include "addons/AddonKinds.h"
#include "addons/AddonSwapState.h"
#include "addons/AddonsHolder.h"
#include "addons/GenericAddon.h"
#include "core/Generator.h"
#include "support/EconomyWorld.h"
#include "support/RecordingScreens.h"
#include "support/LogCapture.h"
#include "support/StreetWorld.h"

namespace {

using testing_support::EconomyWorld;

// An unknown name gives null, which is passed on for the caller to check. The Id is set here
// because an add-on made by kind alone comes from no template.
std::shared_ptr<Addon> Kind(const std::string& name, const std::string& id = "A") {
    auto addon = AddonKinds::Create(name);
    if (addon != nullptr) addon->Id = id;
    return addon;
}

std::vector<std::string> BehaviourTypes(const Addon& addon) {
    std::vector<std::string> names;
    // The dereference matters: typeid of the object gives its real class, while typeid of the
    // pointer would give the same name for every behaviour. The names are only compared with those
    // from Types, so their spelling is of no importance.
    for (const auto& behaviour : addon.GetBehaviours()) names.push_back(typeid(*behaviour).name());
    return names;
}

template <class... Kinds>
std::vector<std::string> Types() {
    // The pack expands from left to right, so the result has the order in which the kinds were
    // written.
    return {typeid(Kinds).name()...};
}

// --- the kinds and their behaviour orders ------------------------------------------------------

TEST(AddonKinds, EachKindCarriesItsBehavioursInItsOrder) {
    // The table fixes the order as well as the set. The mirror and the generic add-on start out
    // empty: the first fills itself from the next miner, the second from its JSON text.
    const struct {
        const char* kind;
        std::vector<std::string> behaviours;
    } cases[] = {
        {"AddonProductionBoost", Types<ProductionBoostBehaviour>()},
        {"AddonProductionAdBoost", Types<ProductionAdBoostBehaviour>()},
        {"AddonProductionBoostByCollectedDailyGems", Types<ProductionBoostByDailyGemsBehaviour>()},
        {"AddonAchiementStarsProductionBoost", Types<ProductionBoostTrophyStarsBehaviour>()},
        {"AddonProductionBoostPerMinerCount", Types<ProductionBoostPerMinerPurchasedBehaviour>()},
        {"AddonProductionBoostOverloaded", Types<ProductionBoostWhenOverloadedBehaviour>()},
        {"AddonProductionBoostAndProductionBoostOverloaded",
         Types<ProductionBoostBehaviour, ProductionBoostWhenOverloadedBehaviour>()},
        {"AddonProductionBoostAbove", Types<ProductionBoostAboveBehaviour>()},
        {"AddonProductionBoostBelow", Types<ProductionBoostBelowBehaviour>()},
        {"AddonProductionBoostAndMinerAboveProductionBoost", Types<ProductionBoostBehaviour, ProductionBoostAboveBehaviour>()},
        {"AddonProductionBoostAndMinerBelowProductionBoost", Types<ProductionBoostBehaviour, ProductionBoostBelowBehaviour>()},
        {"AddonProductionBoostForNextMiners", Types<ProductionBoostForNextMinersBehaviour>()},
        {"AddonProductionBoostMinerCountNegative", Types<ProductionBoostBehaviour, ReduceProductionBoostPerMinerBehaviour>()},
        {"AddonGlobalProductionBoost", Types<ProductionBoostAllMinersBehaviour>()},
        {"AddonOfflineProductionBoost", Types<ProductionBoostAllMinersBehaviour>()},
        {"AddonOfflineProductionBoostReduceOfflineTime",
         Types<OfflineProductionBoostBehaviour, ReduceOfflineProductionTimeBehaviour>()},
        {"AddonProductionAndOfflineProductionBoost", Types<ProductionBoostBehaviour, OfflineProductionBoostBehaviour>()},
        {"AddonCostReduction", Types<CostReductionBehaviour>()},
        {"AddonBuyMinerAbove", Types<BuyMinerAboveBehaviour>()},
        {"AddonCopyProductionBelow", Types<CopyProductionBelowBehaviour>()},
        {"AddonCarDropMiner", Types<CarDropAddonChanceBehaviour>()},
        {"AddonCopyAddonBelow", {}},
        {"GenericAddon", {}},
    };
    for (const auto& c : cases) {
        const auto addon = Kind(c.kind);
        ASSERT_NE(addon, nullptr) << c.kind;
        // Comparing whole lists makes a missing, an extra and a swapped behaviour fail alike.
        EXPECT_EQ(BehaviourTypes(*addon), c.behaviours) << c.kind;
        // A copy keeps the kind and the order, and sits on no miner.
        const auto copy = addon->CopyTemplate();
        EXPECT_EQ(typeid(*copy), typeid(*addon)) << c.kind;
        EXPECT_EQ(BehaviourTypes(*copy), c.behaviours) << c.kind;
    }
    // An unknown name gives null and no fallback kind, so the caller can tell it from a real one.
    EXPECT_EQ(AddonKinds::Create("AddonThatDoesNotExist"), nullptr);
}

TEST(AddonKinds, CatalogueSetsTheValuesOfTheKindsBehavioursOnly) {
    EconomyWorld world;
    testing_support::LogCapture log;
    // Each entry tests one departure from its kind. COST lists a production boost that its kind
    // lacks, BOTH leaves out the first of its two behaviours, and ODD names a kind that does not
    // exist.
    const nlohmann::json data = {
        {"addons",
         {{{"Id", "COST"}, {"Rarity", 1}, {"Kind", "AddonCostReduction"}, {"Description", "X%"},
           {"Behaviours",
            {{"$type", "List<AddonBehaviour>"},
             {"$values",
              {{{"$type", "CostReductionBehaviour"}, {"RemainingCostMultiplier", 0.8}},
               {{"$type", "ProductionBoostBehaviour"}, {"ProductionMultiplier", 3.0}}}}}}},
          {{"Id", "BOTH"}, {"Rarity", 0}, {"Kind", "AddonProductionBoostAndMinerAboveProductionBoost"},
           {"Behaviours",
            {{"$type", "List<AddonBehaviour>"},
             {"$values", {{{"$type", "ProductionBoostAboveBehaviour"}, {"ProductionBoostAboveMultiplier", 1.7}}}}}}},
          {{"Id", "ODD"}, {"Rarity", 0}, {"Kind", "AddonNoSuchKind"}}}}};
    const AddonCatalogue catalogue = AddonCatalogue::FromJson(data);

    // ODD is dropped with a log line, and the two entries before it are still usable.
    ASSERT_EQ(catalogue.AvailableAddons.size(), 2u);
    const auto cost = catalogue.FindTemplate("COST")->CopyTemplate();
    EXPECT_NE(dynamic_cast<AddonCostReduction*>(cost.get()), nullptr);
    // The listed boost is ignored, not added: the kind decides which behaviours exist, and the
    // data only sets their values.
    ASSERT_EQ(cost->GetBehaviours().size(), 1u);
    EXPECT_FLOAT_EQ(cost->GetBehaviourValue<CostReductionBehaviour>(), 0.8f);

    // A value left out keeps the kind's default; the order stays the kind's.
    const auto both = catalogue.FindTemplate("BOTH")->CopyTemplate();
    EXPECT_EQ(BehaviourTypes(*both), (Types<ProductionBoostBehaviour, ProductionBoostAboveBehaviour>()));
    // 1.2 is the kind's default, since BOTH gives no value for this behaviour. The 1.7 goes to the
    // second one, so values are matched by type and not by position.
    EXPECT_FLOAT_EQ(both->GetBehaviourValue<ProductionBoostBehaviour>(), 1.2f);
    EXPECT_FLOAT_EQ(both->GetBehaviourValue<ProductionBoostAboveBehaviour>(), 1.7f);

    EXPECT_TRUE(log.Contains("COST lists a behaviour its kind does not carry"));
    EXPECT_TRUE(log.Contains("AddonNoSuchKind"));
}

// --- the text hooks ------------------------------------------------------------------------------

TEST(AddonKinds, TextHooksShowLiveValues) {
    EconomyWorld world;
    Generator& miner = world.miner(3);
    // Seven units and four gems are the live values that the texts below must pick up.
    miner.BuyGenerator(7);
    world.player().dailyGems = 4;
    // Expected texts are built with the same helper the add-ons use, so the checks pin down the
    // number and not its formatting.
    const auto percentAtEnd = [](const std::string& text, double percent) {
        return AddonPercentDescriptionHelper::ShowPercentAtEnd(text, percent, AddonRarity::Common);
    };

    const auto cost = Kind("AddonCostReduction");
    cost->Description = "Costs X%";
    // The argument is the share of the cost that remains, so 0.1 is shown as a reduction of 90.
    // The description check passes no value and gets the same 90 from the kind's default.
    EXPECT_EQ(cost->GetDisplayableModifier(0.1f), 90.0f);
    EXPECT_NE(cost->ParsedDescription().find("90%"), std::string::npos) << cost->ParsedDescription();

    const auto gems = Kind("AddonProductionBoostByCollectedDailyGems");
    // The 7 passed in has no influence on the result.
    EXPECT_FLOAT_EQ(gems->GetDisplayableModifier(7.0f), 4.0f);
    // Also without a miner: four gems at 4% each.
    EXPECT_EQ(gems->ModifyParsedDescription(nullptr, "Gems"), percentAtEnd("Gems", 0.04 * 4 * 100));

    const auto perMiner = Kind("AddonProductionBoostPerMinerCount");
    // The count belongs to a miner, so without one the text comes back unchanged. With seven units
    // at one percent each it ends in 7.
    EXPECT_EQ(perMiner->ModifyParsedDescription(nullptr, "Units"), "Units");
    EXPECT_EQ(perMiner->ModifyParsedDescription(&miner, "Units"), percentAtEnd("Units", 7.0));

    const auto negative = Kind("AddonProductionBoostMinerCountNegative");
    // Both arguments give 20: what is shown is the starting boost, (1.2 - 1) * 100, whichever of
    // the two behaviours' values is handed in.
    EXPECT_FLOAT_EQ(negative->GetDisplayableModifier(-0.02f), 20.0f);
    EXPECT_FLOAT_EQ(negative->GetDisplayableModifier(1.2f), 20.0f);
    EXPECT_EQ(negative->ModifyParsedDescription(nullptr, "Fades"), "Fades");
    // Seven units take 14 of its 20 points; many more never push it below 0.
    EXPECT_EQ(negative->ModifyParsedDescription(&miner, "Fades"), percentAtEnd("Fades", 6.0));
    // Now 57 units, which at two points each would take 114 from the 20. The result stops at 0 and
    // does not turn into a penalty.
    miner.BuyGenerator(50);
    EXPECT_EQ(negative->ModifyParsedDescription(&miner, "Fades"), percentAtEnd("Fades", 0.0));

    const auto stars = Kind("AddonAchiementStarsProductionBoost");
    EXPECT_EQ(stars->ModifyParsedDescription(nullptr, "Stars"), "Stars");

    // A chance is shown as it is, 1.0 as 100, while a multiplier shows only what it adds: 1.5 as
    // 50.
    EXPECT_FLOAT_EQ(Kind("AddonCarDropMiner")->GetDisplayableModifier(1.0f), 100.0f);
    EXPECT_FLOAT_EQ(Kind("AddonProductionBoost")->GetDisplayableModifier(1.5f), 50.0f);
}

// --- the mirror add-on ----------------------------------------------------------------------------

class MirrorAddon : public testing::Test {
protected:
    // Gives each test a mirror and a boost, neither of them on a miner yet. The listener is added
    // before any assignment, so refreshedRows records every change the mirror announces from the
    // start.
    void SetUp() override {
        mirror = std::dynamic_pointer_cast<AddonCopyAddonBelow>(Kind("AddonCopyAddonBelow", "MIRROR"));
        boost = Kind("AddonProductionBoost", "BOOST");
        // A multiplier of 1.5 makes the expected share 0.5, whatever the kind's default is. The
        // list is built in a lambda called on the spot because it holds unique_ptr elements, which
        // cannot be copied out of an initializer list. The static_cast is unchecked and holds only
        // while this kind derives from FixedBehavioursAddon.
        static_cast<FixedBehavioursAddon&>(*boost).ApplyDesignerBehaviours([] {
            Addon::Behaviours list;
            auto behaviour = std::make_unique<ProductionBoostBehaviour>();
            behaviour->ProductionMultiplier = 1.5f;
            list.push_back(std::move(behaviour));
            return list;
        }());
        mirror->OnCopiesChanged.AddListener([this](Generator& miner) { refreshedRows.push_back(miner.id); });
    }
    // Falls back to zero when the mirror holds no copy, which is its normal state beside an empty
    // miner.
    float Share() const { return mirror->GetBehaviourValueZeroFallback<ProductionBoostBehaviour>(); }
    // Tests compare this with a count taken beforehand, since others may listen to the same miner.
    std::size_t Listeners(int id) { return world.miner(id).OnAddonAssigned.ListenerCount(); }

    EconomyWorld world;
    std::shared_ptr<AddonCopyAddonBelow> mirror;
    std::shared_ptr<Addon> boost;
    std::vector<int> refreshedRows;
};

TEST_F(MirrorAddon, FollowsTheBoostOnTheNextMiner) {
    // "Below" means the next higher id: the mirror on miner 5 reads miner 6. The boost is already
    // there, so the mirror must copy at its own assignment and not wait for an event.
    boost->SetGenerator(world.miner(6));
    mirror->SetGenerator(world.miner(5));
    EXPECT_FLOAT_EQ(Share(), 0.5f);
    EXPECT_EQ(mirror->GetBehaviours().front()->AssignedGenerator, &world.miner(5));

    boost->RemoveFromGenerator();
    EXPECT_FLOAT_EQ(Share(), 0.0f);
    EXPECT_TRUE(mirror->GetBehaviours().empty());
    boost->SetGenerator(world.miner(6));
    EXPECT_FLOAT_EQ(Share(), 0.5f);
    // Two announcements, one for the boost leaving and one for its return. The mirror's own
    // assignment is not announced.
    EXPECT_EQ(refreshedRows, (std::vector<int>{5, 5}));

    // The copy, not the original, sits on miner 5.
    EXPECT_EQ(boost->GetBehaviours().front()->AssignedGenerator, &world.miner(6));
    EXPECT_EQ(mirror->GetBehaviours().front()->AssignedGenerator, &world.miner(5));
}

TEST_F(MirrorAddon, ListenersMoveWithItAndEndWithIt) {
    const std::size_t before6 = Listeners(6);
    const std::size_t before10 = Listeners(10);
    mirror->SetGenerator(world.miner(5));
    EXPECT_EQ(Listeners(6), before6 + 1);
    // Moves without a RemoveFromGenerator in between, so SetGenerator itself has to drop the
    // listener on miner 6 before it adds the one on miner 10. Otherwise the old neighbour would go
    // on changing the copy.
    mirror->SetGenerator(world.miner(9));
    EXPECT_EQ(Listeners(6), before6);
    EXPECT_EQ(Listeners(10), before10 + 1);

    // A boost arriving next to its old place no longer reaches it.
    boost->SetGenerator(world.miner(6));
    EXPECT_FLOAT_EQ(Share(), 0.0f);
    boost->SetGenerator(world.miner(10));
    EXPECT_FLOAT_EQ(Share(), 0.5f);

    mirror->RemoveFromGenerator();
    EXPECT_EQ(Listeners(10), before10);
    // The copies leave together with the listener; kept, they would still hold a share that
    // nothing updates any more.
    EXPECT_TRUE(mirror->GetBehaviours().empty());
}

TEST_F(MirrorAddon, OnTheLastMinerItDoesNothing) {
    // The last miner has no next one, so id + 1 would run past the end. The listener count on the
    // miner before it shows that the mirror does not turn to the other side instead.
    const int last = GeneratorManager::GeneratorCount - 1;
    const std::size_t before = Listeners(last - 1);
    mirror->SetGenerator(world.miner(last));
    EXPECT_TRUE(mirror->GetBehaviours().empty());
    EXPECT_EQ(mirror->GeneratorBelow(), nullptr);
    EXPECT_EQ(mirror->ModifyParsedDescription(&world.miner(last), "text"), "text");
    EXPECT_EQ(Listeners(last - 1), before);
}

TEST_F(MirrorAddon, DescribesWithTheNextMinersKindForItsOwnMiner) {
    auto perMiner = Kind("AddonProductionBoostPerMinerCount", "UNITS");
    perMiner->SetGenerator(world.miner(6));
    // Only miner 5 is given units here. The 3 in the expected text therefore shows that the rule
    // comes from the add-on on miner 6 but the count from the mirror's own miner.
    world.miner(5).BuyGenerator(3);
    // Not assigned yet, the mirror has no neighbour to take a rule from, so passing a miner is not
    // enough to change the text.
    EXPECT_EQ(mirror->ModifyParsedDescription(&world.miner(5), "Units"), "Units");
    mirror->SetGenerator(world.miner(5));
    EXPECT_EQ(mirror->ModifyParsedDescription(&world.miner(5), "Units"),
              AddonPercentDescriptionHelper::ShowPercentAtEnd("Units", 3.0, AddonRarity::Common));
}

// --- the car-drop add-on --------------------------------------------------------------------------

class CarDrop : public testing::Test {
protected:
    // The members are complete when this body runs, so the street and the screens exist. They must
    // be in place before an add-on is assigned, because assignment is when it begins to listen to
    // the street.
    CarDrop() {
        world.core.VehiclesManager = street.street.Get();
        world.core.gameUI = screens;
    }

    // nullopt stands for a vehicle that has no VehicleID and so can match no add-on.
    testing_support::TestVehicle& Vehicle(const char* name, std::optional<VehicleID> kind) {
        testing_support::TestVehicle& vehicle = street.AddTemplate(name, 10);
        vehicle.kind = kind;
        return vehicle;
    }
    std::shared_ptr<Addon> CarDropAddon(VehicleID type) {
        auto addon = Kind("AddonCarDropMiner", "CARDROP");
        addon->GetBehaviour<CarDropAddonChanceBehaviour>()->VehicleType = type;
        return addon;
    }
    // Spawns the vehicle on the street and lets it drop `gifts` gifts; returns the units gained.
    int UnitsFrom(::Vehicle& vehicle, int gifts, bool additional = false) {
        // Returns the difference, so units left by earlier calls on the same miner do not matter.
        // The spawn event comes first because it is what makes the add-on listen to this vehicle's
        // gifts; a gift dropped before it would go unnoticed. Additional vehicles have a spawn
        // event of their own, and the add-on has to follow both.
        const int before = miner().generatorsOwned;
        (additional ? street.street->OnAdditionalVehicleSpawned : street.street->OnVehicleSpawned).Invoke(vehicle);
        for (int i = 0; i < gifts; ++i) vehicle.OnGiftDropped.Invoke(vehicle, nullptr);
        return miner().generatorsOwned - before;
    }
    Generator& miner() { return world.miner(2); }

    EconomyWorld world;
    testing_support::StreetWorld street;
    std::shared_ptr<testing_support::RecordingScreens> screens = std::make_shared<testing_support::RecordingScreens>();
};

TEST_F(CarDrop, GiftsOfTheMatchingVehicleAddUnits) {
    auto& police = Vehicle("Police", VehicleID::Police);
    auto& backup = Vehicle("PoliceBackup", VehicleID::Police);
    auto& getaway = Vehicle("Getaway", std::nullopt);
    auto& truck = Vehicle("Truck", std::nullopt);
    auto& tank = Vehicle("Tank", VehicleID::Tank);
    auto& roadTrain = Vehicle("RoadTrain", VehicleID::Roadtrain);

    // Police and tank pay one unit for each gift, and the kind decides, not the name: the backup
    // car counts as police, the getaway car does not. The road train pays less: two gifts bring
    // nothing, three bring one unit and five bring two.
    const struct {
        VehicleID type;
        ::Vehicle* vehicle;
        int gifts;
        bool additional;
        int units;
    } cases[] = {
        {VehicleID::Police, &police, 1, false, 1},   {VehicleID::Police, &backup, 2, true, 2},
        {VehicleID::Police, &getaway, 1, true, 0},   {VehicleID::Police, &truck, 1, false, 0},
        {VehicleID::Police, &tank, 1, false, 0},     {VehicleID::Tank, &tank, 1, false, 1},
        {VehicleID::Roadtrain, &roadTrain, 2, false, 0}, {VehicleID::Roadtrain, &roadTrain, 3, false, 1},
        {VehicleID::Roadtrain, &roadTrain, 5, false, 2},
    };
    for (const auto& c : cases) {
        // A new add-on for each case, taken off again at the end, so one case's listeners cannot
        // earn units in the next.
        auto addon = CarDropAddon(c.type);
        addon->SetGenerator(miner());
        // Clears the icons of the case before. The list must then hold the miner's id once for
        // each unit, so two units give {2, 2} and none gives an empty list.
        screens->minerDrops.clear();
        EXPECT_EQ(UnitsFrom(*c.vehicle, c.gifts, c.additional), c.units)
            << c.vehicle->gameObject().Name() << " gifts " << c.gifts;
        // Each free unit's icon flies from the vehicle to the miners button.
        EXPECT_EQ(screens->minerDrops, std::vector<int>(static_cast<std::size_t>(c.units), miner().id));
        addon->RemoveFromGenerator();
    }
}

TEST_F(CarDrop, NothingOnceTheAddonLeftItsMinerOrWentAway) {
    auto& police = Vehicle("Police", VehicleID::Police);
    auto addon = CarDropAddon(VehicleID::Police);
    addon->SetGenerator(miner());
    // First shows that the set-up does pay a unit, so the zeros that follow mean something.
    EXPECT_EQ(UnitsFrom(police, 1), 1);

    // Spawned while assigned, the gift falls after the add-on was taken off.
    street.street->OnVehicleSpawned.Invoke(police);
    // The vehicle was announced while the add-on was assigned, so its gift listener may already
    // exist. Being taken off must end that too, not just the listening for new vehicles.
    addon->RemoveFromGenerator();
    const int before = miner().generatorsOwned;
    police.OnGiftDropped.Invoke(police, nullptr);
    EXPECT_EQ(miner().generatorsOwned, before);
    EXPECT_EQ(UnitsFrom(police, 1), 0);

    // Recycled while its vehicle still drives.
    AddonsHolder::AddAddon(addon);
    // Assigned again after it was taken off, so the same add-on must be able to start listening a
    // second time.
    addon->SetGenerator(miner());
    street.street->OnVehicleSpawned.Invoke(police);
    addon->Recycle();
    // Drops the test's own reference, so the gift below may fall after the add-on is destroyed. A
    // handler that still used it would read freed memory.
    addon.reset();
    police.OnGiftDropped.Invoke(police, nullptr);
    EXPECT_EQ(miner().generatorsOwned, before);
    // Counts to zero, as this street has no other listeners: neither the assignments nor the
    // removals may leave one behind.
    EXPECT_EQ(street.street->OnVehicleSpawned.ListenerCount(), 0u);
}

TEST_F(CarDrop, AMirrorAboveGetsFreeUnitsToo) {
    auto& police = Vehicle("Police", VehicleID::Police);
    auto addon = CarDropAddon(VehicleID::Police);
    auto mirror = Kind("AddonCopyAddonBelow", "MIRROR");
    // The mirror goes on miner 1, directly before the car-drop add-on, and copies its behaviour.
    // One gift then pays twice, a unit to miner 2 through the original and a unit to miner 1
    // through the copy.
    addon->SetGenerator(world.miner(2));
    mirror->SetGenerator(world.miner(1));
    const int above = world.miner(1).generatorsOwned;
    EXPECT_EQ(UnitsFrom(police, 1), 1);
    EXPECT_EQ(world.miner(1).generatorsOwned, above + 1);
}

// --- the add-on waiting for its miner ----------------------------------------------------------------

TEST(AddonAssignment, AnAddonRecycledWhileWaitingForItsMinerIsForgotten) {
    EconomyWorld world;
    auto addon = Kind("AddonProductionBoost", "WAITING");
    AddonsHolder::AddAddon(addon);
    AddonGlobals::CurrentAssignAddon = addon;
    // The test still holds the add-on, so the waiting slot is not empty merely because the object
    // died: recycling has to clear it.
    addon->Recycle();
    EXPECT_EQ(AddonGlobals::CurrentAssignAddon.Get(), nullptr);
}

TEST(AddonAssignment, OnlyAnOwnedWaitingAddonLandsOnAMiner) {
    EconomyWorld world;
    auto owned = Kind("AddonProductionBoost", "OWNED");
    auto stray = Kind("AddonProductionBoost", "STRAY");
    AddonsHolder::AddAddon(owned);

    // With nothing waiting the call reports false and leaves the miner alone.
    EXPECT_FALSE(AddonGlobals::AssignCurrentAddonTo(world.miner(1)));
    // The stray was never added to the holder. It is refused, and the slot is cleared all the
    // same, so a later tap on a miner does not try it again.
    AddonGlobals::CurrentAssignAddon = stray;
    EXPECT_FALSE(AddonGlobals::AssignCurrentAddonTo(world.miner(1)));
    EXPECT_FALSE(world.miner(1).HasAssignedAddon());
    EXPECT_EQ(AddonGlobals::CurrentAssignAddon.Get(), nullptr);

    AddonGlobals::CurrentAssignAddon = owned;
    EXPECT_TRUE(AddonGlobals::AssignCurrentAddonTo(world.miner(1)));
    EXPECT_EQ(&world.miner(1).GetAddon(), owned.get());
    // The slot is emptied on success too, or the same add-on would follow the player to the next
    // miner.
    EXPECT_EQ(AddonGlobals::CurrentAssignAddon.Get(), nullptr);
}

// --- swap mode ----------------------------------------------------------------------------------

TEST(AddonSwap, SwapsWhenTheTargetIsFullAndMovesWhenItIsEmpty) {
    EconomyWorld world;
    const struct {
        const char* name;
        bool fromHolds;
        bool toHolds;
    } cases[] = {{"both full", true, true}, {"target empty", true, false}, {"source empty", false, true}};
    for (const auto& c : cases) {
        // The same two miners serve all cases, which is why both are emptied at the end of the
        // loop.
        Generator& from = world.miner(3);
        Generator& to = world.miner(8);
        auto a = Kind("AddonProductionBoost", "A");
        auto b = Kind("AddonCostReduction", "B");
        if (c.fromHolds) a->SetGenerator(from);
        if (c.toHolds) b->SetGenerator(to);

        AddonSwapState::SwapAddons(from, to);
        // Each miner ends up holding something exactly when the other one did before. The pointer
        // checks then show that it is the same object and not a copy.
        EXPECT_EQ(from.HasAssignedAddon(), c.toHolds) << c.name;
        EXPECT_EQ(to.HasAssignedAddon(), c.fromHolds) << c.name;
        if (c.toHolds) EXPECT_EQ(&from.GetAddon(), b.get()) << c.name;
        if (c.fromHolds) EXPECT_EQ(&to.GetAddon(), a.get()) << c.name;
        // In two of the cases one of the miners is empty here, so GetAddon has to return something
        // that accepts the removal even without an assigned add-on.
        from.GetAddon().RemoveFromGenerator();
        to.GetAddon().RemoveFromGenerator();
    }
}

TEST(AddonSwap, ModeEventsFireOnlyOnAChange) {
    EconomyWorld world;
    std::vector<std::string> events;
    AddonSwapState::EnteredSwitchMode.AddListener([&] { events.push_back("entered"); });
    AddonSwapState::ExitedSwitchMode.AddListener([&] { events.push_back("exited"); });
    // The mode is expected to be off already, so this call is silent. The first Toggle enters,
    // setting true again is silent, and the second Toggle leaves: four calls, two events. It also
    // ends with the mode off, as it began.
    AddonSwapState::SetIsInSwitchmode(false);
    AddonSwapState::Toggle();
    AddonSwapState::SetIsInSwitchmode(true);
    AddonSwapState::Toggle();
    EXPECT_EQ(events, (std::vector<std::string>{"entered", "exited"}));
}

}  // namespace
