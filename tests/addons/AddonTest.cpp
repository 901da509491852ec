/*
 * Checks how add-ons sit on miners and change what those miners produce, with a new EconomyWorld
 * for each test. The slot tests move add-ons about and compare the order of events, plus the links
 * that add-on, behaviour and miner hold to each other. The production tests start from ten owned
 * units on every miner and compare GetProduction with the unboosted figure scaled by the expected
 * share. The last tests follow the resulting multiplier into the achievement progress.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "addons/AddonAchievements.h"
#include "addons/CopyProductionBelowBehaviour.h"
#include "addons/GenericAddon.h"
#include "addons/NullAddon.h"
#include "addons/ProductionAdBoostBehaviour.h"
#include "addons/ProductionBoostAboveBehaviour.h"
#include "addons/ProductionBoostAllMinersBehaviour.h"
#include "addons/ProductionBoostBehaviour.h"
#include "addons/ProductionBoostBelowBehaviour.h"
#include "addons/ProductionBoostByDailyGemsBehaviour.h"
#include "addons/ProductionBoostForNextMinersBehaviour.h"
#include "addons/ProductionBoostPerMinerPurchasedBehaviour.h"
#include "addons/ProductionBoostTrophyStarsBehaviour.h"
#include "addons/ProductionBoostWhenOverloadedBehaviour.h"
#include "addons/ReduceProductionBoostPerMinerBehaviour.h"
#include "core/Generator.h"
#include "engine/Engine.h"
#include "rewards/AchievementKeys.h"
#include "support/EconomyWorld.h"

namespace {

using testing_support::EconomyWorld;

// The fold over the comma operator adds the behaviours from left to right, in the order of the
// template arguments. They keep their default values, hence expected figures such as 1.2f that no
// test sets.
template <class... Behaviours>
std::shared_ptr<GenericAddon> MakeAddon(const std::string& id) {
    auto addon = std::make_shared<GenericAddon>();
    addon->Id = id;
    (addon->AddBehaviour(std::make_unique<Behaviours>()), ...);
    return addon;
}

// Records the add-on events of the miners it watches, in order.
class EventLog {
public:
    // Events raised before this call are not recorded, so a test does its setup first and logs
    // only the step it checks.
    void Watch(Generator& miner) {
        miner.OnAddonAssigned.AddListener(
            [this](Generator& g, Addon& a) { lines.push_back("assigned " + a.Id + " on " + std::to_string(g.id)); });
        miner.OnAddonUnassigned.AddListener(
            [this](Generator& g, Addon& a) { lines.push_back("unassigned " + a.Id + " from " + std::to_string(g.id)); });
    }
    std::vector<std::string> lines;
};

// --- the slot and the assignment protocol -------------------------------------------------------

TEST(AddonSlot, EmptySlotHoldsThePlaceholderWithNeutralAnswers) {
    EconomyWorld world;
    const Generator& miner = world.miner(0);
    EXPECT_FALSE(miner.HasAssignedAddon());
    EXPECT_TRUE(miner.GetAddon().IsNullAddon());
    EXPECT_EQ(miner.GetAddon().GetBehaviour<ProductionBoostBehaviour>(), nullptr);
    // One getter answers with a multiplier and the other with the share above 1, so their neutral
    // answers are 1 and 0: a factor of 1 and an added share of 0 both leave production as it is.
    EXPECT_EQ(miner.GetAddon().GetBehaviourValue<ProductionBoostBehaviour>(), 1.0f);
    EXPECT_EQ(miner.GetAddon().GetBehaviourValueZeroFallback<ProductionBoostBehaviour>(), 0.0f);
}

TEST(AddonSlot, MovingAnAddonOntoAnOccupiedMiner) {
    EconomyWorld world;
    Generator& first = world.miner(1);
    Generator& second = world.miner(2);
    auto a = MakeAddon<ProductionBoostBehaviour>("A");
    auto b = MakeAddon<ProductionBoostBehaviour>("B");
    a->SetGenerator(first);
    b->SetGenerator(second);
    EventLog log;
    log.Watch(first);
    log.Watch(second);

    // The target is emptied first (B leaves 2), then A leaves 1, and only then is A assigned to 2.
    // In this order no miner holds two add-ons and no add-on sits on two miners.
    a->SetGenerator(second);

    EXPECT_EQ(log.lines, (std::vector<std::string>{"unassigned B from 2", "unassigned A from 1", "assigned A on 2"}));
    EXPECT_EQ(&second.GetAddon(), a.get());
    EXPECT_EQ(a->GetGenerator(), &second);
    EXPECT_EQ(b->GetGenerator(), nullptr);
    EXPECT_FALSE(first.HasAssignedAddon());
    // The behaviour has its own pointer to the miner beside the add-on's, and both must be cleared
    // when the add-on is pushed out.
    EXPECT_EQ(b->GetBehaviour<ProductionBoostBehaviour>()->AssignedGenerator, nullptr);
}

TEST(AddonSlot, PuttingAnAddonBackOnItsOwnMinerTakesItOffFirst) {
    EconomyWorld world;
    Generator& miner = world.miner(4);
    auto a = MakeAddon<ProductionBoostBehaviour>("A");
    a->SetGenerator(miner);
    EventLog log;
    log.Watch(miner);
    a->SetGenerator(miner);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"unassigned A from 4", "assigned A on 4"}));
    EXPECT_EQ(a->GetBehaviour<ProductionBoostBehaviour>()->AssignedGenerator, &miner);
}

TEST(AddonSlot, PlaceholderOnlyEmptiesTheSlot) {
    EconomyWorld world;
    Generator& miner = world.miner(0);
    auto a = MakeAddon<ProductionBoostBehaviour>("A");
    a->SetGenerator(miner);
    auto placeholder = std::make_shared<NullAddon>();
    placeholder->SetGenerator(miner);
    EXPECT_FALSE(miner.HasAssignedAddon());
    // The slot does not take the NullAddon passed in; it answers with another placeholder object,
    // so the addresses differ.
    EXPECT_NE(&miner.GetAddon(), placeholder.get());
    EXPECT_EQ(a->GetGenerator(), nullptr);
    a->RemoveFromGenerator();  // already off: nothing happens
}

TEST(AddonSlot, AMinerThatGoesAwayLeavesItsAddonUnlinked) {
    engine::Engine engine;  // outlives the economy, whose miner goes away with it
    auto all = MakeAddon<ProductionBoostAllMinersBehaviour>("ALL");
    {
        // The inner scope destroys the miners while the add-on lives on through its shared
        // pointer. It must then drop its link to the dead miner and take its share out of the
        // global value, which outlasts any single world.
        EconomyWorld world;
        all->SetGenerator(world.miner(3));
        EXPECT_GT(ProductionBoostAllMinersBehaviour::GlobalValue(), 0.0f);
    }
    EXPECT_EQ(all->GetGenerator(), nullptr);
    EXPECT_EQ(ProductionBoostAllMinersBehaviour::GlobalValue(), 0.0f);
}

TEST(AddonSlot, CloneCopiesDesignerValuesWithoutTheMiner) {
    EconomyWorld world;
    ProductionBoostForNextMinersBehaviour original;
    original.BoostMinersBelowNum = 3;
    original.ProductionMultiplier = 1.5f;
    original.PutOnGenerator(world.miner(2));
    const auto copy = original.Clone();
    const auto* typed = dynamic_cast<const ProductionBoostForNextMinersBehaviour*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->BoostMinersBelowNum, 3);
    EXPECT_EQ(typed->Value(), 1.5f);
    EXPECT_EQ(typed->AssignedGenerator, nullptr);
}

// --- how the behaviours enter a miner's production ----------------------------------------------

class AddonProduction : public testing::Test {
protected:
    void SetUp() override {
        // Units on every miner make each production non-zero; with zero production a boost would
        // not show in the figures.
        for (int id = 0; id < GeneratorManager::GeneratorCount; ++id) {
            world.miner(id).BuyGenerator(10);
        }
    }
    double Plain(int id) { return world.miner(id).GetProductionWithoutBoosts(); }
    double Production(int id) { return world.miner(id).GetProduction(false); }

    EconomyWorld world;
};

TEST_F(AddonProduction, OwnShareIsAddedToTheBoostedProduction) {
    auto addon = MakeAddon<ProductionBoostBehaviour>("P");
    addon->SetGenerator(world.miner(5));
    world.RunProductionBoost(2);
    const double boosted = Plain(5) * 2;
    // The share applies on top of the running boost: a plain 100 with a boost of 2 and a share of
    // 0.2 gives 200 + 40 = 240, or 120 when the argument true leaves the boost out. It is written
    // as 1.2f - 1.0f because that float is about 0.20000005, and a literal 0.2 would fail the
    // tight comparison of doubles.
    EXPECT_DOUBLE_EQ(Production(5), boosted + boosted * static_cast<double>(1.2f - 1.0f));
    EXPECT_DOUBLE_EQ(world.miner(5).GetProduction(true), Plain(5) + Plain(5) * static_cast<double>(1.2f - 1.0f));
}

TEST_F(AddonProduction, OverloadedShareCountsOnlyWhileABoostRuns) {
    auto addon = MakeAddon<ProductionBoostWhenOverloadedBehaviour>("O");
    addon->SetGenerator(world.miner(5));
    // No boost runs yet, so the add-on adds nothing. With a boost of 3, a plain 100 becomes 300 *
    // 1.8 = 540.
    EXPECT_DOUBLE_EQ(Production(5), Plain(5));
    world.RunProductionBoost(3);
    EXPECT_DOUBLE_EQ(Production(5), Plain(5) * 3 * (1.0 + static_cast<double>(1.8f - 1.0f)));
}

TEST_F(AddonProduction, NeighbourSharesRaiseTheNeighbourNotTheirOwnMiner) {
    auto below = MakeAddon<ProductionBoostBelowBehaviour>("BELOW");
    auto above = MakeAddon<ProductionBoostAboveBehaviour>("ABOVE");
    below->SetGenerator(world.miner(10));
    above->SetGenerator(world.miner(20));
    const double share = static_cast<double>(1.2f - 1.0f);
    // Below means the next higher id and above the next lower one, so 10 raises 11 and 20 raises
    // 19, while 9 stays plain.
    EXPECT_DOUBLE_EQ(Production(10), Plain(10));
    EXPECT_DOUBLE_EQ(Production(11), Plain(11) * (1.0 + share));
    EXPECT_DOUBLE_EQ(Production(20), Plain(20));
    EXPECT_DOUBLE_EQ(Production(19), Plain(19) * (1.0 + share));
    EXPECT_DOUBLE_EQ(Production(9), Plain(9));
}

TEST_F(AddonProduction, NeighbourSharesAtTheEndsOfTheListRaiseNobody) {
    auto below = MakeAddon<ProductionBoostBelowBehaviour>("BELOW");
    auto above = MakeAddon<ProductionBoostAboveBehaviour>("ABOVE");
    // Miner 41 has no neighbour below and miner 0 none above. Comparing the totals would reveal a
    // share that wrapped round to the other end of the list.
    below->SetGenerator(world.miner(41));
    above->SetGenerator(world.miner(0));
    EXPECT_DOUBLE_EQ(world.miners().GetProduction(), world.miners().GetProductionWithoutBoosts());
}

// The manager's sum finds the next-miners add-ons once; it must pay what every miner's own
// production says, with reaches that overlap, one add-on above another and one on the top miner.
TEST_F(AddonProduction, TheSummedProductionEqualsEveryMinersOwnWithNextMinersAddons) {
    auto low = MakeAddon<ProductionBoostForNextMinersBehaviour>("NEXT-LOW");
    auto high = MakeAddon<ProductionBoostForNextMinersBehaviour>("NEXT-HIGH");
    auto top = MakeAddon<ProductionBoostForNextMinersBehaviour>("NEXT-TOP");
    low->SetGenerator(world.miner(2));
    high->SetGenerator(world.miner(5));
    top->SetGenerator(world.miner(41));
    double own = 0.0;
    for (const auto& miner : world.miners().generators()) own += miner->GetProduction(false);
    EXPECT_EQ(world.miners().GetProduction(), own);
    EXPECT_GT(world.miner(6).GetProduction(false), world.miner(6).GetProductionWithoutBoosts());
    // Miner 6 lies in two reaches, 3 to 7 from miner 2 and 6 to 10 from miner 5. Shares add rather
    // than multiply: 0.2 + 0.2 = 0.4, not 1.2 * 1.2 - 1 = 0.44.
    EXPECT_EQ(ProductionBoostForNextMinersBehaviour::GetBonusForGenerator(world.miner(6)), (1.2f - 1.0f) + (1.2f - 1.0f));
}

TEST_F(AddonProduction, NextMinersBonusReachesTheFollowingFive) {
    auto addon = MakeAddon<ProductionBoostForNextMinersBehaviour>("NEXT");
    addon->SetGenerator(world.miner(2));
    EXPECT_EQ(ProductionBoostForNextMinersBehaviour::GetBonusForGenerator(world.miner(2)), 0.0f);
    for (int id = 3; id <= 7; ++id) {
        EXPECT_EQ(ProductionBoostForNextMinersBehaviour::GetBonusForGenerator(world.miner(id)), 1.2f - 1.0f) << id;
    }
    EXPECT_EQ(ProductionBoostForNextMinersBehaviour::GetBonusForGenerator(world.miner(8)), 0.0f);
    EXPECT_EQ(ProductionBoostForNextMinersBehaviour::GetBonusForGenerator(world.miner(0)), 0.0f);
}

TEST_F(AddonProduction, AllMinersSharesAddUpAndGoBackToZero) {
    auto first = MakeAddon<ProductionBoostAllMinersBehaviour>("ALL1");
    auto second = MakeAddon<ProductionBoostAllMinersBehaviour>("ALL2");
    first->SetGenerator(world.miner(1));
    second->SetGenerator(world.miner(30));
    EXPECT_FLOAT_EQ(ProductionBoostAllMinersBehaviour::GlobalValue(), 0.2f);
    // Each add-on gives 0.1, so miner 17, which carries none itself, goes from a plain 100 to 120.
    EXPECT_DOUBLE_EQ(Production(17), Plain(17) * (1.0 + static_cast<double>(ProductionBoostAllMinersBehaviour::GlobalValue())));
    first->RemoveFromGenerator();
    EXPECT_FLOAT_EQ(ProductionBoostAllMinersBehaviour::GlobalValue(), 0.1f);
    second->RemoveFromGenerator();
    // This check is exact, because a rounding remainder left in the shared value would go on
    // boosting every miner.
    EXPECT_EQ(ProductionBoostAllMinersBehaviour::GlobalValue(), 0.0f);
}

TEST_F(AddonProduction, CopyBelowTakesTheNextMinersProductionOnceItIsOwned) {
    auto copy = MakeAddon<CopyProductionBelowBehaviour>("COPY");
    copy->SetGenerator(world.miner(4));
    world.RunProductionBoost(2);
    // The copy replaces the miner's own production with that of miner 5, running boost included.
    // After miner 5 is reset there is nothing to copy, and miner 4 falls back to its own
    // production times 2.
    EXPECT_DOUBLE_EQ(Production(4), Production(5));
    world.miner(5).Reset(false);
    EXPECT_DOUBLE_EQ(Production(4), Plain(4) * 2);

    copy->SetGenerator(world.miner(41));
    EXPECT_DOUBLE_EQ(Production(41), Plain(41) * 2);
}

TEST_F(AddonProduction, CopyBelowGivesProductionEvenWithNothingOwned) {
    auto copy = MakeAddon<CopyProductionBelowBehaviour>("COPY");
    // Without units miner 4 would produce nothing itself, so a copy that merely scaled its own
    // figure would stay at zero.
    world.miner(4).Reset(false);
    copy->SetGenerator(world.miner(4));
    EXPECT_DOUBLE_EQ(Production(4), Production(5));
    EXPECT_GT(Production(4), 0.0);
}

TEST_F(AddonProduction, ProductionBoostFadesWithOwnedUnitsWhenReduced) {
    auto addon = MakeAddon<ProductionBoostBehaviour, ReduceProductionBoostPerMinerBehaviour>("FADE");
    Generator& miner = world.miner(6);
    // The reset undoes the ten units from SetUp, because the share is whole only at zero units. It
    // then falls by 0.02 a unit: 0.2 - 5 * 0.02 = 0.1, and 0 at ten. At thirty units it stays at 0
    // instead of turning negative.
    miner.Reset(false);
    addon->SetGenerator(miner);
    const auto share = [&addon] { return addon->GetBehaviourValueZeroFallback<ProductionBoostBehaviour>(); };
    EXPECT_FLOAT_EQ(share(), 0.2f);
    miner.BuyGenerator(5);
    EXPECT_FLOAT_EQ(share(), 0.1f);
    miner.BuyGenerator(5);
    EXPECT_FLOAT_EQ(share(), 0.0f);
    miner.BuyGenerator(20);
    EXPECT_FLOAT_EQ(share(), 0.0f);
}

TEST_F(AddonProduction, ContextualSharesReadTheirSources) {
    auto addon = MakeAddon<ProductionAdBoostBehaviour, ProductionBoostByDailyGemsBehaviour,
                           ProductionBoostTrophyStarsBehaviour, ProductionBoostPerMinerPurchasedBehaviour>("CTX");
    addon->SetGenerator(world.miner(8));
    // No ad boost, no free gems today, no achievement manager: only the ten owned units count.
    EXPECT_FLOAT_EQ(addon->GetBehaviourValue<ProductionAdBoostBehaviour>(), 1.0f);
    EXPECT_FLOAT_EQ(addon->GetBehaviourValue<ProductionBoostByDailyGemsBehaviour>(), 1.0f);
    EXPECT_FLOAT_EQ(addon->GetBehaviourValue<ProductionBoostTrophyStarsBehaviour>(), 1.0f);
    EXPECT_FLOAT_EQ(addon->GetBehaviourValue<ProductionBoostPerMinerPurchasedBehaviour>(), 1.1f);

    // The sources change while the add-on stays on its miner, and the next query must already see
    // them, so nothing may be fixed at assignment.
    world.core.adBoostActive = true;
    world.player().dailyGems = 5;
    EXPECT_FLOAT_EQ(addon->GetBehaviourValue<ProductionAdBoostBehaviour>(), 1.3f);
    EXPECT_FLOAT_EQ(addon->GetBehaviourValue<ProductionBoostByDailyGemsBehaviour>(), 1.2f);
}

// --- the add-on boost achievement ---------------------------------------------------------------

TEST(AddonAchievements, RecordsTheBestMultiplierAsAPercentage) {
    EconomyWorld world;
    world.achievements();
    const auto record = [&world] { return world.AchievementProgress(AchievementKeys::ADDON_BOOST_VALUE); };
    // The record is (multiplier - 1) * 100, so 1.0 gives 0 and 1.5 gives 50. Only a higher value
    // moves it, and NaN must leave it alone.
    AddonAchievements::SetMinerBoostAchievement(1.0);
    AddonAchievements::SetMinerBoostAchievement(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(record(), 0);
    AddonAchievements::SetMinerBoostAchievement(1.5);
    EXPECT_DOUBLE_EQ(record(), 50);
    AddonAchievements::SetMinerBoostAchievement(1.2);
    EXPECT_DOUBLE_EQ(record(), 50);
    AddonAchievements::SetMinerBoostAchievement(200.0);
    EXPECT_DOUBLE_EQ(record(), 19900);
    AddonAchievements::SetMinerBoostAchievement(300.0);  // stops moving at 200
    EXPECT_DOUBLE_EQ(record(), 19900);
}

TEST(AddonAchievements, EveryProductionQueryReportsItsMultiplier) {
    EconomyWorld world;
    world.achievements();
    auto addon = MakeAddon<ProductionBoostBehaviour>("P");
    world.miner(0).BuyGenerator(1);
    addon->SetGenerator(world.miner(0));
    // The result is dropped because the call matters for its side effect of reporting the
    // multiplier. The record comes from 1.2f and is about 20.000005, hence the tolerance.
    world.miner(0).GetProduction(false);
    EXPECT_NEAR(world.AchievementProgress(AchievementKeys::ADDON_BOOST_VALUE), 20, 1e-4);
}

}  // namespace
