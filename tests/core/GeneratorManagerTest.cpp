/*
 * Pins down the miner table, the templates of versions 2 to 5 and the manager's sums, notices and
 * version ceiling. Base values form a chain, each miner a factor above the one before, so a change
 * to an early figure moves the later ones and the templates too. The tests set cash or versions
 * directly on a fresh EconomyWorld and then call the manager. Those about screens first hang a
 * GameUIManager on the core, because the effects are read back from the screens behind it.
 */
#include <gtest/gtest.h>

#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/GeneratorNames.h"
#include "support/EconomyWorld.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/NavUI.h"

namespace {

using testing_support::EconomyWorld;

// The figures are given to five significant digits.
void ExpectNear5(double actual, double expected) { EXPECT_NEAR(actual / expected, 1.0, 5e-5) << actual; }

// The price factors start at 18, 17 and 16, so miner 3 costs 60 x 18 x 17 x 16 = 293,760.
// Production grows by 4.5 a step at first, giving 4.5^6 = 8303.765625 for miner 6, and by 6
// further down. The small figures are exact in a double and compared as such; the large ones only
// to a relative 5e-5.
TEST(MinerTable, ChainedBaseValuesOfVersionOne) {
    EconomyWorld world;
    EXPECT_EQ(world.miner(0).baseCosts, 60);
    EXPECT_EQ(world.miner(0).baseProduction, 1.0);
    EXPECT_EQ(world.miner(1).baseCosts, 1080);
    EXPECT_EQ(world.miner(1).baseProduction, 4.5);
    EXPECT_EQ(world.miner(3).baseCosts, 293760);
    EXPECT_EQ(world.miner(3).baseProduction, 91.125);
    EXPECT_EQ(world.miner(6).baseCosts, 740275200);
    EXPECT_EQ(world.miner(6).baseProduction, 8303.765625);
    ExpectNear5(world.miner(12).baseCosts, 2.2104e15);
    ExpectNear5(world.miner(12).baseProduction, 9.1937e7);
    ExpectNear5(world.miner(41).baseCosts, 4.3726e46);
    ExpectNear5(world.miner(41).baseProduction, 3.3875e30);
}

TEST(MinerTable, GrowthRatesGemPricesAndNamesById) {
    EconomyWorld world;
    struct Row {
        int id;
        double growth;
        int gems;
    };
    // The pairs 20/21, 26/27 and 31/32 stand on either side of a change in the gem price; at 31/32
    // the growth rate changes as well.
    for (const Row& row : {Row{0, 1.19, 1}, Row{1, 1.18, 1}, Row{2, 1.17, 1}, Row{3, 1.16, 2}, Row{4, 1.15, 2},
                           Row{6, 1.14, 2}, Row{8, 1.13, 2}, Row{9, 1.12, 3}, Row{12, 1.11, 3}, Row{14, 1.10, 3},
                           Row{15, 1.09, 4}, Row{18, 1.08, 4}, Row{20, 1.07, 4}, Row{21, 1.07, 5},
                           Row{26, 1.07, 5}, Row{27, 1.07, 6}, Row{31, 1.07, 6}, Row{32, 1.06, 7},
                           Row{41, 1.06, 7}}) {
        EXPECT_EQ(world.miner(row.id).costGrowthRate, row.growth) << row.id;
        EXPECT_EQ(world.miner(row.id).offlineLevelCosts, row.gems) << row.id;
    }
    const GeneratorNames names;
    for (int id = 0; id < GeneratorManager::GeneratorCount; ++id) {
        EXPECT_EQ(world.miner(id).name, names.GetName(id).name);
        EXPECT_EQ(world.miner(id).version, 1);
    }
}

TEST(MinerTable, VersionTemplatesChainOnAcrossVersions) {
    EconomyWorld world;
    const GeneratorManager& miners = world.miners();
    // The chain runs on from the last miner of one version to the first of the next with the same
    // factors, 12 for the price and 6 for production: 4.3726e46 x 12 = 5.2471e47. Another 167
    // steps of 12 lead to miner 41 of version 5, still within the range of a double.
    EXPECT_EQ(miners.GetTemplate(2, 0)->baseCosts, world.miner(41).baseCosts * 12);
    EXPECT_EQ(miners.GetTemplate(2, 0)->baseProduction, world.miner(41).baseProduction * 6);
    EXPECT_EQ(miners.GetTemplate(3, 0)->baseCosts, miners.GetTemplate(2, 41)->baseCosts * 12);
    ExpectNear5(miners.GetTemplate(2, 0)->baseCosts, 5.2471e47);
    ExpectNear5(miners.GetTemplate(5, 41)->baseCosts, 8.7738e227);
    EXPECT_EQ(miners.GetTemplate(4, 7)->costGrowthRate, 1.06);
    EXPECT_EQ(miners.GetTemplate(4, 7)->offlineLevelCosts, 7);
    // A template carries the plain name; the suffix, as in "USB-Miner v2", appears on the miner
    // that takes the template over.
    EXPECT_EQ(miners.GetTemplate(4, 7)->name, "Super Computer");
    // A stored version outside 2..5 reads the nearest list.
    EXPECT_EQ(&miners.GetGeneratorsVList(7), &miners.GetGeneratorsVList(5));
    // Comparing addresses shows that the same list comes back by reference, not an equal copy.
    EXPECT_EQ(&miners.GetGeneratorsVList(1), &miners.GetGeneratorsVList(2));
}

// The number counts from one, so number 15 is miner 14. Low numbers do not reach the cheap miners:
// number 1 gives the 61,689,600 of number 6, not the 60 of miner 0.
TEST(MinerTable, InitialCostsByNumber) {
    EconomyWorld world;
    EXPECT_EQ(GeneratorManager::GetInitialCostsOfGeneratorByNumber(1), 61689600);
    EXPECT_EQ(GeneratorManager::GetInitialCostsOfGeneratorByNumber(6), 61689600);
    EXPECT_EQ(GeneratorManager::GetInitialCostsOfGeneratorByNumber(15), world.miner(14).initialBaseCosts);
    ExpectNear5(GeneratorManager::GetInitialCostsOfGeneratorByNumber(15), 3.1830e17);
    EXPECT_EQ(GeneratorManager::GetInitialCostsOfGeneratorByNumber(42), world.miner(41).initialBaseCosts);
}

// The ceiling lies one version above that of miner 41 and stops at 5. It is static, so the test
// first has it derived from the miners of this world.
TEST(MinerManager, MaxUnlockedVersionFollowsTheLastMiner) {
    EconomyWorld world;
    GeneratorsPopUpUIManager minersScreen;
    const auto ui = std::make_shared<GameUIManager>();
    ui->genUI = &minersScreen;
    world.core.gameUI = ui;

    world.miners().InitMaxUnlockedVersion();
    EXPECT_EQ(GeneratorManager::MaxUnlockedVersion, 2);
    world.miners().UpgradeGenerator(41);
    EXPECT_EQ(world.miner(41).version, 2);
    EXPECT_EQ(GeneratorManager::MaxUnlockedVersion, 3);
    // The screen is refreshed for the version that has just opened, not for version 2, which the
    // miner has just reached.
    EXPECT_EQ(minersScreen.lastUpgradeViewRefreshVersion, 3);

    // One above the upgraded miner would now be 6, for which there are no templates, so the
    // ceiling must hold at 5.
    world.miner(41).version = 4;
    world.miners().UpgradeGenerator(41);
    EXPECT_EQ(GeneratorManager::MaxUnlockedVersion, 5);

    world.miners().UpgradeGenerator(0);  // not the last miner: the ceiling stays
    EXPECT_EQ(GeneratorManager::MaxUnlockedVersion, 5);
    EXPECT_EQ(world.miner(0).version, 2);
    world.miners().UpgradeGenerator(42);  // no such miner: nothing happens
}

// The hub holds plain pointers to the two screens and is declared after them, so the fixture lets
// go of the hub before the screens are destroyed.
class MinersBadge : public testing::Test {
protected:
    void SetUp() override {
        ui->genUI = &minersScreen;
        ui->navUI = &nav;
        world.core.gameUI = ui;
    }
    // Runs the check before reading the badge, so the answer fits the cash and screen state set
    // just before the call.
    bool Badge() {
        world.miners().CheckNotification();
        return nav.IsNotificationEnabled("GEN");
    }
    EconomyWorld world;
    GeneratorsPopUpUIManager minersScreen;
    NavUI nav;
    std::shared_ptr<GameUIManager> ui = std::make_shared<GameUIManager>();
};

TEST_F(MinersBadge, LightsWhenANewMinerIsAffordableAndTheScreenIsClosed) {
    world.player().cash = 59;
    EXPECT_FALSE(Badge());
    world.player().cash = 60;
    EXPECT_TRUE(Badge());
    minersScreen.isActive = true;
    EXPECT_FALSE(Badge());
}

// With miner 0 owned, the cheapest new miner is miner 1 at 1,080, out of reach of 100 coins, so
// the badge stays dark.
TEST_F(MinersBadge, OwnedMinersDoNotCountButAffordableUpgradesDo) {
    world.player().cash = 100;
    world.miner(0).BuyGenerator(1);
    EXPECT_FALSE(Badge());
    world.player().cash = world.miner(0).GetCostsForUpgrade(2);
    // The upgrade price of about 5.2e47 would also pay for any new miner of version 1, so the
    // badge alone could not tell the two reasons apart. This call checks the upgrade on its own.
    EXPECT_TRUE(world.miners().GetShouldNotifyAnyUpgrade());
    EXPECT_TRUE(Badge());
}

TEST_F(MinersBadge, StarterPackFlagOnceMinerThreeIsAffordable) {
    world.player().cash = 293759;
    world.miners().CheckNotification();
    EXPECT_FALSE(world.miners().showStarterPack);
    world.player().cash = 293760;  // the price of one miner 3
    world.miners().CheckNotification();
    EXPECT_TRUE(world.miners().showStarterPack);
}

TEST_F(MinersBadge, StarterPackFlagFromOwningMinerThree) {
    world.miner(3).BuyGenerator(1);
    world.miners().CheckNotification();
    EXPECT_TRUE(world.miners().showStarterPack);
    // The reset takes the owned count back to zero, yet the flag must stay on.
    world.miner(3).Reset(false);
    world.miners().CheckNotification();
    EXPECT_TRUE(world.miners().showStarterPack);
}

TEST(MinerManager, TotalProductionSumsEveryMiner) {
    EconomyWorld world;
    world.miner(0).BuyGenerator(30);
    world.miner(7).BuyGenerator(2);
    // Taken before the boost starts, so it serves as the plain sum below. Miner 0 adds 30 x 1.0 x
    // 3 = 90, the 3 coming from the milestone at 25.
    const double expected = world.miner(0).GetProduction(false) + world.miner(7).GetProduction(false);
    EXPECT_DOUBLE_EQ(world.miners().GetProduction(), expected);
    world.RunProductionBoost(2);
    EXPECT_DOUBLE_EQ(world.miners().GetProduction(), 2 * expected);
    EXPECT_DOUBLE_EQ(world.miners().GetProductionWithoutBoosts(), expected);
}

TEST(MinerNames, OddRowsAreKeptAsWritten) {
    const GeneratorNames names;
    EXPECT_EQ(names.GetName(9).name, "Mobile Miner X");
    EXPECT_EQ(names.GetName(9).achievmentUnit, "Mobile Miner X");
    EXPECT_EQ(names.GetName(41).achievmentUnit, "Time travels");
    EXPECT_EQ(names.GetName(39).name, "Infinit Coin Gauntlet");
    EXPECT_EQ(names.GetName(31).playerReaction, "I will place a giant \"laser\" on the moon!");
    // Rows 9, 11, 21, 26 and 30 use icons from 37 to 41, outside the running order. Each of them
    // sets the later rows back by one: row 10 has icon 9, row 12 has 10, and from row 31 on the
    // icon is the row less 5.
    const std::pair<int, int> icons[] = {{0, 0}, {8, 8}, {9, 38}, {10, 9}, {11, 40}, {12, 10},
                                         {21, 41}, {26, 37}, {30, 39}, {31, 26}, {41, 36}};
    for (const auto& [row, icon] : icons) {
        EXPECT_EQ(names.GetName(row).iconID, icon) << row;
    }
}

}  // namespace
