/*
 * Checks the prestige system from its formulas to its purchases. A PrestigeManager turns a level
 * and three owned flags into a bonus percentage and item prices. PrestigeScreenValues reads that
 * manager together with an amount of cash and derives rounded prices, button states and offers.
 * Purchases run inside an EconomyWorld, where the manager charges the player's cash, marks the
 * shared flags and moves achievements. Prices have to be built with CreatePrestigeItems or a
 * refresh before they are read.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/GameCore.h"
#include "core/PrestigeManager.h"
#include "core/PrestigeScreenValues.h"
#include "rewards/AchievementKeys.h"
#include "support/EconomyWorld.h"
#include "support/LogCapture.h"

namespace {

using testing_support::EconomyWorld;

// The array is shared rather than copied, as the manager and the player record hold it through the
// same kind of pointer.
PrestigeItemsOwned Owned(int a, int b, int c) {
    return std::make_shared<std::array<std::int32_t, 3>>(std::array<std::int32_t, 3>{a, b, c});
}

struct BonusCase {
    int level;
    std::array<int, 3> owned;
    bool afterReset;
    double percent;
};

// At level 0 the items add 15, 25 and 35, together 75. The value after a reset is where the next
// level starts: level 1 gives 375, the same as level 2 with nothing owned. With all items at level
// 1 the sum is 150 + 112.5 = 262.5, which goes to the even 262.
TEST(HypeBonus, GrowsWithOwnedItemsAndFinishedLevels) {
    const std::vector<BonusCase> cases = {
        {0, {0, 0, 0}, false, 0},   {0, {1, 0, 0}, false, 15},  {0, {1, 1, 0}, false, 40},
        {0, {1, 1, 1}, false, 75},  {0, {1, 1, 1}, true, 150},  {1, {0, 0, 0}, false, 150},
        // 150 + 22.50000089: the single-precision share rounds this one up.
        {1, {1, 0, 0}, false, 173}, {1, {1, 1, 1}, false, 262}, {1, {0, 0, 0}, true, 375},
        {2, {0, 0, 0}, false, 375}, {2, {1, 1, 1}, false, 544}, {2, {0, 0, 0}, true, 712},
        {3, {0, 0, 0}, false, 712}, {3, {1, 1, 1}, true, 1219},
    };
    for (const BonusCase& c : cases) {
        const PrestigeManager manager(c.level, Owned(c.owned[0], c.owned[1], c.owned[2]));
        EXPECT_EQ(manager.GetPrestigeBonus(c.afterReset), c.percent)
            << "level " << c.level << " owned " << c.owned[0] << c.owned[1] << c.owned[2] << " after reset "
            << c.afterReset;
    }
}

TEST(HypeBonus, OnlyAFlagOfOneCountsAsOwnedAndLevelNineDoublesTheShares) {
    // Flags of 2 and -1 do not count as owned, and a null array reads as nothing owned.
    EXPECT_EQ(PrestigeManager(0, Owned(2, -1, 0)).GetPrestigeBonus(false), 0);
    EXPECT_EQ(PrestigeManager(0, nullptr).GetPrestigeBonus(false), 0);
    const PrestigeManager manager(0, nullptr);
    EXPECT_EQ(manager.GetBasePercentage(8), 1);
    // The base steps up at level 9 and again at 14, so the levels on both sides of each step are
    // checked.
    EXPECT_EQ(manager.GetBasePercentage(9), 2);
    EXPECT_EQ(manager.GetBasePercentage(13), 2);
    EXPECT_EQ(manager.GetBasePercentage(14), 3);
}

TEST(HypePrices, FollowTheLevelAndRoundForTheScreen) {
    PrestigeManager manager(0, nullptr);
    manager.CreatePrestigeItems();
    EXPECT_EQ(manager.baseCosts, 318304786002739200.0);
    // The item prices are the base costs times 1e-9, 1e-6 and 1e-3 in single precision, which is
    // why they are not clean fractions. The float 1e-3 is about 0.0010000000475, which puts item 3
    // some 15 million above an exact thousandth.
    EXPECT_EQ(manager.GetItem1().price, 318304777.0);
    EXPECT_EQ(manager.GetItem2().price, 318304785199.0);
    EXPECT_EQ(manager.GetItem3().price, 318304801121405.0);
    EXPECT_EQ(manager.GetItemMaster().price, 318304786002739200.0);

    PrestigeScreenValues values;
    values.SetPrestigeValues(manager, 0);
    values.SetPrestigeMasterValues(manager, 0);
    EXPECT_EQ(values.item1Price, 318000000.0);
    EXPECT_EQ(values.item2Price, 318000000000.0);
    EXPECT_EQ(values.item3Price, 318000000000000.0);
    // The fourth price is 2.5 times the master price, 795,761,965,006,848,000, rounded to three
    // leading digits.
    EXPECT_EQ(values.item4Price, 796000000000000000.0);
    EXPECT_EQ(values.percentTexts, (std::array<std::string, 4>{"15", "25", "35", "75"}));

    manager.RefreshPrestigeSettings(1, nullptr);
    values.SetPrestigeMasterValues(manager, 0);
    EXPECT_EQ(manager.GetItem1().price, 550030654657.0);
    EXPECT_EQ(manager.GetItemMaster().price, 5.5003067021273334e20);
    EXPECT_EQ(values.item4Price, 1.38e21);
}

// Below 100,000 only the fraction is rounded away. From there three digits stay: 123500 and 124500
// both lie halfway and both go to the even 124000, while 999999 carries over to 1000000.
TEST(HypePrices, RoundBigDoubleKeepsThreeLeadingDigitsWithHalvesToEven) {
    const std::vector<std::pair<double, double>> cases = {
        {99999.4, 99999}, {123456, 123000}, {123500, 124000}, {124500, 124000}, {100000, 100000},
        {999999, 1000000}, {795761965006848000.0, 796000000000000000.0},
    };
    for (const auto& [value, shown] : cases) {
        EXPECT_EQ(PrestigeScreenValues::RoundBigDouble(value), shown) << value;
    }
}

TEST(HypePrices, PastTheDoubleRangeEverythingStaysDefinedAndPurchasesAreRefused) {
    testing_support::LogCapture log;
    EconomyWorld world;
    // The largest finite cash is still less than an infinite price, so the button stays off and
    // the purchase below is refused.
    world.player().cash = std::numeric_limits<double>::max();
    world.player().prestigeLevel = 100;
    world.core.presMan = std::make_unique<PrestigeManager>(100, nullptr);
    world.core.RefreshPrestige(true);

    const PrestigeManager& manager = *world.core.presMan;
    EXPECT_TRUE(std::isinf(manager.GetItem1().price));
    EXPECT_TRUE(std::isinf(world.core.prestigeValues.item4Price));
    EXPECT_TRUE(std::isnan(PrestigeScreenValues::RoundBigDouble(std::nan(""))));
    EXPECT_FALSE(world.core.prestigeValues.isItemAvailable);
    EXPECT_FALSE(world.core.prestigeValues.percentTexts[0].empty());

    world.core.presMan->BuyPrestigeItem(0);
    EXPECT_FALSE(world.core.presMan->IsItem1Owned());
    EXPECT_EQ(world.player().cash, std::numeric_limits<double>::max());
}

TEST(HypeScreenValues, ABuyButtonNeedsMoreThanTheExactPrice) {
    PrestigeManager manager(0, nullptr);
    manager.CreatePrestigeItems();
    const double price = manager.GetItem1().price;
    // The screen shows this price as 318,000,000, so 318,100,000 looks sufficient but does not
    // cover the exact 318,304,777. Cash equal to the price does not enable the button either.
    EXPECT_FALSE(PrestigeScreenValues::CanBuy(price, 318100000));
    EXPECT_FALSE(PrestigeScreenValues::CanBuy(price, 318304777));
    EXPECT_TRUE(PrestigeScreenValues::CanBuy(price, 318304778));

    PrestigeScreenValues values;
    values.SetPrestigeValues(manager, 318100000);
    EXPECT_FALSE(values.isItemAvailable);
    values.SetPrestigeValues(manager, 318304778);
    EXPECT_TRUE(values.isItemAvailable);
    manager.RefreshPrestigeSettings(0, Owned(1, 0, 0));
    values.SetPrestigeValues(manager, 318304778);
    EXPECT_FALSE(values.isItemAvailable) << "the only affordable item is owned";
}

TEST(HypeScreenValues, TheBonusCountsUpInTwentyFramesAndEndsOnTheNewValue) {
    std::vector<double> shown;
    // The counter runs down from 20 and the value is 75 minus the rounded share 35 * count / 20.
    // Count 18 gives 31.5, rounded to 32, and shows 43. Count 1 would give 73 by that rule, so the
    // last frame has to land on the target itself.
    for (int count = 20; count >= 1; --count) {
        shown.push_back(PrestigeScreenValues::CountUpValue(40, 75, count));
    }
    EXPECT_EQ(std::vector<double>(shown.begin(), shown.begin() + 5), (std::vector<double>{40, 42, 43, 45, 47}));
    EXPECT_EQ(shown[18], 71);  // count 2: 75 - RHE(3.5)
    EXPECT_EQ(shown.back(), 75);
}

TEST(HypeScreenValues, IconsAndNamesCycleEveryFourLevels) {
    const PrestigeManager manager(0, nullptr);
    PrestigeScreenValues values;
    // Levels 0 and 4 must select the same three icons, as the cycle has length four.
    for (const int level : {0, 4}) {
        values.SetPrestigeLevel(level);
        EXPECT_EQ(manager.GetItemName(values.icon_id1), "Write a Book about Crypto");
        EXPECT_EQ(manager.GetItemName(values.icon_id2), "Launch Airbourne Advertisment");
        EXPECT_EQ(manager.GetItemName(values.icon_id3), "Give a Talk about Crypto");
    }
    values.SetPrestigeLevel(3);
    EXPECT_EQ(manager.GetItemName(values.icon_id3), "Build a Crypto Monument");
}

TEST(HypeScreenValues, TheSuperchargeOfferNeedsAllItemsALevelAboveZeroAndSixtyPercentOfTheGoal) {
    PrestigeManager manager(1, Owned(1, 1, 1));
    manager.CreatePrestigeItems();
    // The goal is 2.5 times the master price. The 0.6 is widened from a float because the double
    // 0.6 differs slightly and would miss the exact boundary, where the offer must still be
    // hidden.
    const double threshold = manager.GetItemMaster().price * 2.5 * static_cast<double>(0.6f);
    PrestigeScreenValues values;
    values.SetPrestigeMasterValues(manager, threshold);
    EXPECT_FALSE(values.showSuperchargePack);
    values.SetPrestigeMasterValues(manager, threshold * 1.01);
    EXPECT_TRUE(values.showSuperchargePack);

    // Cash stays above the threshold from here on, so each check fails on a single condition:
    // first a missing item, then level 0.
    manager.RefreshPrestigeSettings(1, Owned(1, 1, 0));
    values.SetPrestigeMasterValues(manager, threshold * 1.01);
    EXPECT_FALSE(values.showSuperchargePack);
    manager.RefreshPrestigeSettings(0, Owned(1, 1, 1));
    values.SetPrestigeMasterValues(manager, 1e30);
    EXPECT_FALSE(values.showSuperchargePack);
}

class HypePurchase : public ::testing::Test {
protected:
    HypePurchase() {
        // The manager gets the player's own array of flags, so a purchase shows in the player
        // record at once. It has to be in place before the refresh, which works on it.
        world.core.presMan = std::make_unique<PrestigeManager>(0, world.player().pItemsOwned);
        world.core.RefreshPrestige(true);
        world.achievements();
    }
    PrestigeManager& manager() { return *world.core.presMan; }

    // Declared ahead of the world so that it is constructed first and destroyed last.
    testing_support::LogCapture log;
    EconomyWorld world;
};

TEST_F(HypePurchase, PaysTheExactPriceBeforeOwningAndOwnsNothingWhenRefused) {
    world.player().cash = 318304777 - 1;
    manager().BuyPrestigeItem(0);
    EXPECT_FALSE(manager().IsItem1Owned());
    EXPECT_EQ((*world.player().pItemsOwned)[0], 0);
    EXPECT_EQ(world.player().cash, 318304777 - 1);
    EXPECT_LE(world.AchievementProgress(AchievementKeys::BUY_PRESTIGE_ITEMS), 0) << "a refused purchase counts";
    EXPECT_TRUE(log.Contains("ERROR: Insufficient funds"));

    // The 5 left over proves that the exact price was charged and not the rounded one on the
    // screen.
    world.player().cash = 318304777 + 5;
    manager().BuyPrestigeItem(0);
    EXPECT_TRUE(manager().IsItem1Owned());
    EXPECT_EQ(*world.player().pItemsOwned, (std::array<std::int32_t, 3>{1, 0, 0}));
    EXPECT_EQ(world.player().cash, 5);
    EXPECT_EQ(world.core.GetPrestigeManager()->GetPrestigeBonus(false), 15);
    EXPECT_EQ(world.AchievementProgress(AchievementKeys::BUY_PRESTIGE_ITEMS), 1);
}

TEST_F(HypePurchase, AnUnknownIdPaysAndOwnsNothingButStillCounts) {
    world.player().cash = 100;
    manager().BuyPrestigeItem(3);
    EXPECT_EQ(world.player().cash, 100);
    EXPECT_EQ(*world.player().pItemsOwned, (std::array<std::int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(world.AchievementProgress(AchievementKeys::BUY_PRESTIGE_ITEMS), 1);
}

TEST_F(HypePurchase, TheResetGoesAheadWhenItsPaymentIsRefused) {
    world.player().cash = 1000;
    world.player().cashTotalSession = 1e18;
    world.player().level = 4;
    world.player().pItemsOwned->fill(1);
    world.core.RefreshPrestige(true);
    manager().BuyResetItem();
    EXPECT_EQ(world.player().prestigeLevel, 1);
    EXPECT_EQ(world.player().cash, 0);
    EXPECT_EQ(world.player().cashTotalSession, 0);
    EXPECT_EQ(world.player().level, 0);
    EXPECT_EQ(*world.player().pItemsOwned, (std::array<std::int32_t, 3>{0, 0, 0}));
    // These are the level 1 figures of the bonus and price tests above, so the manager was
    // refreshed along with the player record.
    EXPECT_EQ(manager().GetPrestigeBonus(false), 150);
    EXPECT_EQ(manager().GetItem1().price, 550030654657.0);
    EXPECT_EQ(world.AchievementProgress(AchievementKeys::BUY_PRESTIGE_RESET), 1);
}

}  // namespace
