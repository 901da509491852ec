/*
 * Follows a single miner through its life: milestones, prices, production, purchase, offline
 * level, version upgrade and reset. The owned count drives most of it, since prices grow with it
 * and milestones passed on the way triple production. Tests either buy through BuyGenerator, which
 * also moves achievements, events and addons, or set the fields directly and call InitUnlocks or
 * Init to rebuild what depends on them. Addons are attached with SetGenerator and change the
 * miner's results from then on. Expected figures are mostly worked out by hand from miner 0, with
 * base price 60, growth 1.19 and production 1.0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "addons/BuyMinerAboveBehaviour.h"
#include "addons/CostReductionBehaviour.h"
#include "addons/GenericAddon.h"
#include "addons/OfflineProductionBoostBehaviour.h"
#include "core/Generator.h"
#include "core/PlayerPrefKeys.h"
#include "core/Unlocks.h"
#include "rewards/AchievementKeys.h"
#include "support/EconomyWorld.h"
#include "ui/GeneratorUI.h"

namespace {

using testing_support::EconomyWorld;

// --- milestones -------------------------------------------------------------------------------

TEST(Unlocks, FactorIsThreeExactlyOnTheMilestones) {
    // Milestones lie at 25 and 50, then every 50 up to 500, every 100 up to 5,000 and every 250
    // after that. The second list holds near misses such as 550, which would count if the step of
    // 50 ran on past 500.
    for (int amount : {25, 50, 100, 150, 500, 600, 700, 5000, 5250, 5500}) {
        EXPECT_EQ(Unlocks::GetUnlockForCurrentAmount(amount), 3.0) << amount;
    }
    for (int amount : {1, 24, 26, 75, 125, 550, 650, 4950, 5100, 5300}) {
        EXPECT_EQ(Unlocks::GetUnlockForCurrentAmount(amount), 1.0) << amount;
    }
}

// The answer is strictly above the amount: at 25 it is already 50. Where the step widens, the new
// step applies at once, so 500 leads to 600 and 5,000 to 5,250.
TEST(Unlocks, NextMilestoneSkipsSeventyFive) {
    const std::pair<int, double> next[] = {{0, 25},     {24, 25},     {25, 50},     {49, 50},    {50, 100},
                                           {75, 100},   {450, 500},   {499, 500},   {500, 600},  {550, 600},
                                           {4999, 5000}, {5000, 5250}, {5250, 5500}, {5251, 5500}};
    for (const auto& [amount, expected] : next) {
        EXPECT_EQ(Unlocks::GetNeededAmountForNextUnlock(amount), expected) << amount;
    }
}

// The owned count is the input; the other three fields are what the rebuild must find.
struct MilestoneCase {
    int owned;
    int milestones;
    int lastUnlockAt;
    int nextUnlockAt;
};

class MinerMilestones : public testing::TestWithParam<MilestoneCase> {};

// Sets the count without buying, as after a load, so InitUnlocks has to find all milestones passed
// so far and not just the latest one.
TEST_P(MinerMilestones, RebuildFromTheOwnedCount) {
    EconomyWorld world;
    Generator& miner = world.miner(0);
    miner.generatorsOwned = GetParam().owned;
    miner.InitUnlocks();
    // The map goes from factor to number of milestones and has no entry for 3.0 before the first
    // one, where at() would throw.
    const int counted = miner.multipliers.empty() ? 0 : miner.multipliers.at(3.0);
    EXPECT_EQ(counted, GetParam().milestones);
    EXPECT_EQ(miner.lastUnlockAt, GetParam().lastUnlockAt);
    EXPECT_EQ(miner.nextUnlockAt, GetParam().nextUnlockAt);
    // Milestones multiply with one another: 100 owned have passed 25, 50 and 100, giving 1.0 x 100
    // x 3^3 = 2,700.
    EXPECT_DOUBLE_EQ(miner.GetProductionWithoutBoosts(),
                     miner.baseProduction * GetParam().owned * std::pow(3.0, GetParam().milestones));
}

// 500 owned make 11 milestones, 25 and the ten multiples of 50. The 45 hundreds from 600 to 5,000
// bring it to 56, and 5,250 adds one more. At 550 nothing has changed since 500.
INSTANTIATE_TEST_SUITE_P(Counts, MinerMilestones,
                         testing::Values(MilestoneCase{0, 0, 0, 25}, MilestoneCase{24, 0, 0, 25},
                                         MilestoneCase{25, 1, 25, 50}, MilestoneCase{50, 2, 50, 100},
                                         MilestoneCase{100, 3, 100, 150}, MilestoneCase{500, 11, 500, 600},
                                         MilestoneCase{550, 11, 500, 600}, MilestoneCase{600, 12, 600, 700},
                                         MilestoneCase{5000, 56, 5000, 5250}, MilestoneCase{5250, 57, 5250, 5500}));

// --- prices -----------------------------------------------------------------------------------

TEST(MinerPrices, FirstMinerWorkedFigures) {
    EconomyWorld world;
    Generator& miner = world.miner(0);
    EXPECT_EQ(miner.GetCostsForNextGenerator(), 60);
    // The price of a bulk buy is the geometric sum, rounded once at the end: 60 x (1.19^10 - 1) /
    // 0.19 = 1482.53, so 1,483. Adding up ten prices rounded one by one would give 1,481.
    EXPECT_EQ(miner.GetCostsForMultiBuyGenerators(10), 1483);
    EXPECT_EQ(miner.GetCostsForMultiBuyGenerators(8), 954);
    EXPECT_EQ(miner.GetCostsForMultiBuyGenerators(9), 1195);
    miner.generatorsOwned = 1;
    EXPECT_EQ(miner.GetCostsForNextGenerator(), 71);
    miner.generatorsOwned = 2;
    EXPECT_EQ(miner.GetCostsForNextGenerator(), 85);  // R(84.966)
}

TEST(MinerPrices, BuyMaxIsAtLeastOneButAffordableCountMayBeZero) {
    EconomyWorld world;
    Generator& miner = world.miner(0);
    world.player().cash = 1000;
    // Eight cost 954 and nine 1,195, so 1,000 coins buy eight.
    EXPECT_EQ(miner.GetBuyMaxAmount(), 8);
    world.player().cash = 0;
    // The buy-max count keeps a floor of one even without cash, so it does not prove that the
    // purchase can be paid. GetBuyAmountForCash has no such floor and is the one to ask for that.
    EXPECT_EQ(miner.GetBuyMaxAmount(), 1);
    EXPECT_EQ(miner.GetBuyAmountForCash(0), 0);
    EXPECT_EQ(miner.GetBuyAmountForCash(59), 0);
    EXPECT_EQ(miner.GetBuyAmountForCash(60), 1);
}

// Converting a NaN, an infinity or a value too large for int to an int is undefined in C++, so the
// count has to be bounded before the conversion.
TEST(MinerPrices, CashThatIsNoNumberOrEndlessGivesABoundedCount) {
    EconomyWorld world;
    const Generator& miner = world.miner(0);
    EXPECT_EQ(miner.GetBuyAmountForCash(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(miner.GetBuyAmountForCash(-500), 0);
    EXPECT_EQ(miner.GetBuyAmountForCash(std::numeric_limits<double>::infinity()), std::numeric_limits<int>::max());
}

TEST(MinerPrices, CostReductionAddonLowersPricesAndSoftensGrowth) {
    EconomyWorld world;
    Generator& miner = world.miner(0);
    auto addon = std::make_shared<GenericAddon>();
    addon->AddBehaviour(std::make_unique<CostReductionBehaviour>());  // 0.9 remaining
    addon->SetGenerator(miner);

    // The addon works in two places: it scales the price from the first unit on, but softens the
    // growth only once something is owned.
    EXPECT_EQ(miner.CalculateModifiedGrowthRate(), 1.19);  // nothing owned yet: growth unchanged
    EXPECT_EQ(miner.GetCostsForNextGenerator(), 54);      // R(60 x 0.9)

    miner.generatorsOwned = 1;
    // g' = 1.19 - 0.19 x (1 - 0.9f) / 1, the difference formed in single precision.
    const double softened = 1.19 - 0.19 * static_cast<double>(1.0f - 0.9f);
    // In single precision 1 - 0.9 is about 0.10000002. Using a plain 0.1 here would be off by some
    // 4.5e-9, far more than this comparison allows.
    EXPECT_DOUBLE_EQ(miner.CalculateModifiedGrowthRate(), softened);
    EXPECT_EQ(miner.GetCostsForNextGenerator(), 63);  // R(60 x 1.171 x 0.9) instead of 71
}

// --- production -------------------------------------------------------------------------------

TEST(MinerProduction, NothingOwnedProducesNothingButTheOverrideShowsOneUnit) {
    EconomyWorld world;
    const Generator& miner = world.miner(3);
    EXPECT_EQ(miner.GetProduction(false), 0.0);
    // The second argument stands in for the owned count, so a miner not yet bought can show what
    // one unit would yield.
    EXPECT_EQ(miner.GetProduction(false, 1), miner.baseProduction);
    EXPECT_EQ(miner.GetProduction(false, -5), 0.0);  // below zero counts as none
}

TEST(MinerProduction, TwentyFiveOwnedTriple) {
    EconomyWorld world;
    Generator& miner = world.miner(1);
    miner.BuyGenerator(25);
    EXPECT_DOUBLE_EQ(miner.GetProduction(false), 4.5 * 25 * 3);
}

TEST(MinerProduction, ProductionBoostMultipliesUnlessLeftOut) {
    EconomyWorld world;
    Generator& miner = world.miner(2);
    miner.BuyGenerator(10);
    // Measured before the boost runs, as the yardstick for the checks below. The flag true leaves
    // the boost out, in GetProduction as in GetProductionForSeconds.
    const double plain = miner.GetProduction(false);
    world.RunProductionBoost(22);
    EXPECT_DOUBLE_EQ(miner.GetProduction(false), 22 * plain);
    EXPECT_DOUBLE_EQ(miner.GetProduction(true), plain);
    EXPECT_DOUBLE_EQ(miner.GetProductionWithoutBoosts(), plain);
    EXPECT_DOUBLE_EQ(miner.GetProductionForSeconds(10, true), 10 * plain);
}

// --- purchase ---------------------------------------------------------------------------------

TEST(MinerPurchase, MultiBuyShowsEachMilestoneCrossed) {
    EconomyWorld world;
    GeneratorUI row;
    // Only miner 0 gets a row and the other slots stay empty, so the level-ups counted below can
    // come from no other miner.
    Unlocks::generatorUIs->assign(GeneratorManager::GeneratorCount, nullptr);
    Unlocks::generatorUIs[0] = &row;
    Generator& miner = world.miner(0);
    miner.BuyGenerator(20);
    EXPECT_EQ(row.levelUpsShown, 0);
    miner.BuyGenerator(30);
    EXPECT_EQ(row.levelUpsShown, 2);  // at 25 and at 50
    EXPECT_EQ(row.lastLevelUpMultiplier, 3.0);
    // Both milestones count: 50 x 1.0 x 3 x 3 = 450.
    EXPECT_DOUBLE_EQ(miner.GetProduction(false), 50 * 9.0);
}

// The miner's own achievement moves by the amount bought, while the bulk achievement moves by one
// for the whole purchase of 100.
TEST(MinerPurchase, MovesTheAchievementsAndMarksTheMinerOwned) {
    EconomyWorld world;
    world.achievements();
    Generator& gamingPc = world.miner(5);
    gamingPc.BuyGenerator(100);
    EXPECT_TRUE(gamingPc.wasOwned);
    EXPECT_EQ(world.AchievementProgress("GEN_5"), 100);
    EXPECT_EQ(world.AchievementProgress(AchievementKeys::BUYER), 1);
    EXPECT_EQ(world.AchievementProgress(AchievementKeys::LIMITED_GAMEPLAY_MINER), 1);
}

// Differs from the test above in two ways: 99 units fall one short of a bulk buy, and tap level 1
// rules out the limited-gameplay achievement.
TEST(MinerPurchase, LimitedGameplayNeedsTapLevelZeroAndSmallBuysAreNoBulk) {
    EconomyWorld world;
    world.achievements();
    world.player().tapLevel = 1;
    world.miner(5).BuyGenerator(99);
    EXPECT_EQ(world.AchievementProgress(AchievementKeys::LIMITED_GAMEPLAY_MINER), 0);
    EXPECT_EQ(world.AchievementProgress(AchievementKeys::BUYER), 0);
}

TEST(MinerPurchase, ReportsEachNewHighestMinerOnce) {
    EconomyWorld world;
    std::vector<std::string> reported;
    FirebaseEventCreator::SetSink([&reported](const std::string& name, const auto& parameters) {
        // A failed ASSERT leaves only this lambda, before parameters[0] is read; the event is then
        // missing from the final comparison as well.
        ASSERT_EQ(parameters.size(), 1u);
        EXPECT_EQ(parameters[0].name, "id");
        reported.push_back(name + ":" + std::get<std::string>(parameters[0].value));
    });
    // Starts with miner 3 as the highest one reported. Miner 7 beats it and is reported; miner 5,
    // miner 7 again and miner 0 do not exceed 7 and stay silent.
    world.store->SetInt(PlayerPrefKeys::TRACKED_MINER_ID, 3);
    world.miner(7).BuyGenerator(1);
    world.miner(5).BuyGenerator(1);
    world.miner(7).BuyGenerator(1);
    world.miner(0).BuyGenerator(1);
    EXPECT_EQ(reported, std::vector<std::string>{"miner_unlocked:8"});
    // The store keeps the id counted from zero, while the event carries it counted from one, so
    // miner 7 is reported as 8.
    EXPECT_EQ(world.store->GetInt(PlayerPrefKeys::TRACKED_MINER_ID), 7);
}

class BuyAboveMarker : public testing::Test {
protected:
    void SetUp() override {
        world.achievements();
        marker = std::make_shared<GenericAddon>();
        marker->AddBehaviour(std::make_unique<BuyMinerAboveBehaviour>());
    }
    EconomyWorld world;
    std::shared_ptr<GenericAddon> marker;
};

// The miner above is the one with the next lower id. Its free units count towards its own
// achievement, but the gift ends there because miner 9 carries no marker.
TEST_F(BuyAboveMarker, AlsoBuysTheMinerAboveForFree) {
    marker->SetGenerator(world.miner(10));
    world.miner(10).BuyGenerator(4);
    EXPECT_EQ(world.miner(9).generatorsOwned, 4);
    EXPECT_EQ(world.AchievementProgress("GEN_9"), 4);
    EXPECT_EQ(world.miner(8).generatorsOwned, 0);
}

TEST_F(BuyAboveMarker, NotWhenTheMinerAboveHasAHigherVersionOrThereIsNone) {
    marker->SetGenerator(world.miner(10));
    world.miner(9).version = 2;
    world.miner(10).BuyGenerator(4);
    EXPECT_EQ(world.miner(9).generatorsOwned, 0);

    // Miner 0 has no miner above it, so the marker finds nothing to buy, and the purchase itself
    // must still go through.
    marker->SetGenerator(world.miner(0));
    world.miner(0).BuyGenerator(3);
    EXPECT_EQ(world.miner(0).generatorsOwned, 3);
}

// The free units are themselves a purchase that sets off the next marker: two of miner 10 give two
// of miner 9, and those two of miner 8. Miner 8 has no marker, which ends the chain.
TEST_F(BuyAboveMarker, PassesOnUpTheListWhenTheMinerAboveCarriesItToo) {
    auto second = std::make_shared<GenericAddon>();
    second->AddBehaviour(std::make_unique<BuyMinerAboveBehaviour>());
    marker->SetGenerator(world.miner(10));
    second->SetGenerator(world.miner(9));
    world.miner(10).BuyGenerator(2);
    EXPECT_EQ(world.miner(9).generatorsOwned, 2);
    EXPECT_EQ(world.miner(8).generatorsOwned, 2);
    EXPECT_EQ(world.miner(7).generatorsOwned, 0);
}

// --- offline level, upgrade, reset --------------------------------------------------------------

TEST(MinerOffline, PercentageAndHoursByLevel) {
    EconomyWorld world;
    Generator& miner = world.miner(0);
    miner.offlineLevel = 3;
    // The literal is 0.3f widened to double, so the result must be exactly that float. Each level
    // adds a tenth of the production and one hour.
    EXPECT_EQ(static_cast<double>(miner.GetOfflinePercentage()), 0.30000001192092896);
    EXPECT_EQ(miner.GetOfflineHours(), 3.0f);
    EXPECT_FALSE(miner.IsSupercharged());
    miner.offlineLevel = 10;
    EXPECT_TRUE(miner.IsMaxOfflineLevel());
    EXPECT_TRUE(miner.IsSupercharged());
    // At the top level there is no next step, so the preview stays at 1.0 and does not climb to
    // 1.1.
    EXPECT_EQ(miner.GetNextOfflinePercentage(), 1.0f);

    auto addon = std::make_shared<GenericAddon>();
    addon->AddBehaviour(std::make_unique<OfflineProductionBoostBehaviour>());  // 1.2
    addon->SetGenerator(miner);
    miner.offlineLevel = 5;
    EXPECT_EQ(miner.GetOfflinePercentage(), 0.5f * 1.2f);
}

// Levels count from 0 to 10: a stored 14 reads as 10 and a stored -2 as 0, for the hours and the
// percentage alike.
TEST(MinerOffline, DamagedStoredLevelReadsTheNearestRealLevel) {
    EconomyWorld world;
    Generator& miner = world.miner(0);
    miner.offlineLevel = 14;
    EXPECT_EQ(miner.GetOfflineHours(), 10.0f);
    EXPECT_EQ(miner.GetOfflinePercentage(), 1.0f);
    miner.offlineLevel = -2;
    EXPECT_EQ(miner.GetOfflineHours(), 0.0f);
    EXPECT_EQ(miner.GetOfflinePercentage(), 0.0f);
}

TEST(MinerUpgrade, LeavesOneUnitOfTheNewVersionWithItsTemplate) {
    EconomyWorld world;
    Generator& miner = world.miner(0);
    miner.BuyGenerator(300);
    miner.offlineLevel = 6;
    // Read while the miner is still version 1: the price paid for the upgrade becomes the base
    // price of the upgraded miner.
    const double templateCost = miner.GetCostsForUpgrade(2);
    miner.Upgrade(2);
    EXPECT_EQ(miner.generatorsOwned, 1);
    // A single unit has passed no milestone, so the factors earned with the 300 units must go as
    // well. The offline level is the part that survives the upgrade.
    EXPECT_TRUE(miner.multipliers.empty());
    EXPECT_EQ(miner.version, 2);
    EXPECT_EQ(miner.name, "USB-Miner v2");
    EXPECT_EQ(miner.baseCosts, templateCost);
    EXPECT_EQ(miner.costGrowthRate, 1.06);
    EXPECT_EQ(miner.offlineLevelCosts, 7);
    EXPECT_EQ(miner.offlineLevel, 6);
    EXPECT_EQ(miner.baseProduction, miner.GetBaseProductionAfterUpgrade(2));
}

// Version and count are set directly, as a load would leave them. Init takes over the template of
// version 3 but, unlike Upgrade, keeps the 30 units, and it rebuilds their one milestone at 25.
TEST(MinerUpgrade, InitAfterLoadTakesTheStoredVersionsTemplate) {
    EconomyWorld world;
    Generator& miner = world.miner(0);
    miner.version = 3;
    miner.generatorsOwned = 30;
    miner.Init();
    EXPECT_EQ(miner.name, "USB-Miner v3");
    EXPECT_EQ(miner.baseCosts, miner.GetCostsForUpgrade(3));
    EXPECT_EQ(miner.multipliers.at(3.0), 1);
    EXPECT_FALSE(miner.hasMaxVersion());
    miner.version = 5;
    EXPECT_TRUE(miner.hasMaxVersion());
}

struct ResetCase {
    int offlineLevel;
    bool removeOfflineLevel;
    int permanentOfflineLevels;
    int expected;
};

class MinerReset : public testing::TestWithParam<ResetCase> {};

// The miner is upgraded before the reset, so going back to version 1 has to restore the name,
// price, growth, production and gem price from the initial values. Only wasOwned and the permitted
// offline level outlast it.
TEST_P(MinerReset, CapsTheOfflineLevelWithoutThePermanentLevels) {
    EconomyWorld world;
    world.achievements();
    world.player().permaBoostOfflineLevel = GetParam().permanentOfflineLevels;
    Generator& miner = world.miner(4);
    miner.BuyGenerator(60);
    miner.Upgrade(3);
    miner.offlineLevel = GetParam().offlineLevel;
    miner.Reset(GetParam().removeOfflineLevel);

    EXPECT_EQ(miner.offlineLevel, GetParam().expected);
    EXPECT_EQ(miner.generatorsOwned, 0);
    EXPECT_TRUE(miner.multipliers.empty());
    EXPECT_EQ(miner.version, 1);
    EXPECT_EQ(miner.name, "ASIC Miner");
    EXPECT_EQ(miner.baseCosts, miner.initialBaseCosts);
    EXPECT_EQ(miner.costGrowthRate, miner.initialCostGrowthRate);
    EXPECT_EQ(miner.baseProduction, miner.initialBaseProduction);
    EXPECT_EQ(miner.offlineLevelCosts, miner.initialOfflineLevelCosts);
    EXPECT_TRUE(miner.wasOwned);
    EXPECT_EQ(world.AchievementProgress("GEN_4"), 0);
}

// Without permanent levels a reset cuts the offline level to 4 at most: 3 stays, 5 and 7 become 4.
// One permanent level lifts the cap and 7 stays, but removeOfflineLevel comes before that and
// clears it to 0.
INSTANTIATE_TEST_SUITE_P(OfflineLevels, MinerReset,
                         testing::Values(ResetCase{3, false, 0, 3}, ResetCase{7, false, 0, 4},
                                         ResetCase{7, false, 1, 7}, ResetCase{5, false, 0, 4},
                                         ResetCase{7, true, 1, 0}));

}  // namespace
