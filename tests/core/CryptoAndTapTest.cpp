/*
 * Pins the numbers of the tap economy: the coin mined at a tap level, its worth, the yield of one
 * tap and the price of further levels. The functions under test are static and take no player, so
 * a test first builds an EconomyWorld, writes tapLevel or cash through player(), and then reads
 * the result. A later write in the same test shows up in the next call without a refresh step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/CryptoManager.h"
#include "core/TapUpgrades.h"
#include "support/EconomyWorld.h"

namespace {

using testing_support::EconomyWorld;

TEST(CryptoManager, CoinValuesRoundUp) {
    // The values match 1.9 to the power of the coin level, rounded up: 1.9^2 = 3.61 gives 4, and
    // 1.9^4 = 13.03 gives 14.
    const std::pair<int, double> values[] = {{0, 1},  {1, 2},  {2, 4},  {3, 7},
                                             {4, 14}, {5, 25}, {33, 1580770533}, {34, 3003464012}};
    for (const auto& [coinLevel, value] : values) {
        EXPECT_EQ(CryptoManager::GetCoinValue(coinLevel), value) << coinLevel;
    }
}

TEST(CryptoManager, EveryFifthTapLevelIsTheNextCoin) {
    EconomyWorld world;
    EXPECT_EQ(CryptoManager::GetCryptoLevel(), 0);
    EXPECT_EQ(CryptoManager::GetCurrentCryptoName(), "Bite Coin");
    EXPECT_EQ(CryptoManager::GetCurrentCoinValue(), 1);
    // The coin level is the tap level divided by five, rounded down: 4 still gives coin 0, 5 gives
    // coin 1.
    world.player().tapLevel = 4;
    EXPECT_EQ(CryptoManager::GetCryptoLevel(), 0);
    EXPECT_EQ(CryptoManager::GetNextCryptoName(), "All-See-Reum");
    EXPECT_EQ(CryptoManager::GetLevelForNextCrypto(), 5);
    world.player().tapLevel = 5;
    EXPECT_EQ(CryptoManager::GetCurrentCryptoName(), "All-See-Reum");
    EXPECT_EQ(CryptoManager::GetCurrentCoinValue(), 2);
    EXPECT_EQ(CryptoManager::GetNextCoinValue(), 4);
    EXPECT_EQ(CryptoManager::GetLevelForCurrentCrypto(), 5);
}

TEST(CryptoManager, NamesStartAgainWithAVersionAfterTheLastCoin) {
    EconomyWorld world;
    // 165 / 5 is coin 33, the last of 34 names, so coin 34 takes the first name again as v2.
    // Likewise 102 / 34 = 3 full rounds, which makes version 4.
    world.player().tapLevel = 165;
    EXPECT_EQ(CryptoManager::GetCurrentCryptoName(), "Cake Coin");
    EXPECT_EQ(CryptoManager::GetNextCryptoName(), "Bite Coin v2");
    world.player().tapLevel = 170;
    EXPECT_EQ(CryptoManager::GetCryptoLevel(), 34);
    EXPECT_EQ(CryptoManager::GetCurrentCryptoName(), "Bite Coin v2");
    EXPECT_EQ(CryptoManager::GetCryptoTagline(34), "Warning! It bites back!");
    EXPECT_EQ(CryptoManager::GetCryptoVersion(102), 4);
}

TEST(CryptoManager, WithoutAGameCoreTheFirstCoinIsMined) {
    // No EconomyWorld exists here, so the static calls must fall back to the values of tap level
    // 0.
    EXPECT_EQ(CryptoManager::GetCurrentCryptoName(), "Bite Coin");
    EXPECT_EQ(TapUpgrades::GetCoinsPerTap(), 1);
}

TEST(TapUpgrades, CoinsPerTapByLevel) {
    EconomyWorld world;
    const std::pair<int, double> perTap[] = {{0, 1}, {9, 11}, {14, 22}, {15, 29}, {16, 47}, {20, 330}};
    for (const auto& [level, coins] : perTap) {
        world.player().tapLevel = level;
        EXPECT_EQ(TapUpgrades::GetCoinsPerTap(), coins) << level;
    }
    world.player().tapLevel = 15;
    EXPECT_NEAR(TapUpgrades::GetCoinsPerTapWithoutBoosts(), 29.0958, 1e-4);
}

TEST(TapUpgrades, LaterCoinVersionsUseTheirBaseAndGrowth) {
    EconomyWorld world;
    world.player().tapLevel = 170;
    // In these cases the base is 0.1 per version past the first: tap level 170 is version 2, 340
    // is version 3, 510 is version 4.
    EXPECT_DOUBLE_EQ(TapUpgrades::GetBaseProduction(), 0.1);
    EXPECT_DOUBLE_EQ(TapUpgrades::GetCoinsPerTapWithoutBoosts(), 0.1 * std::pow(1.635, 170));
    world.player().tapLevel = 340;
    EXPECT_DOUBLE_EQ(TapUpgrades::GetBaseProduction(), 0.2);
    world.player().tapLevel = 510;
    EXPECT_DOUBLE_EQ(TapUpgrades::GetBaseProduction(), 0.3);
    EXPECT_DOUBLE_EQ(TapUpgrades::GetCoinsPerTapWithoutBoosts(), TapUpgrades::GetBaseProduction() * std::pow(1.642, 510));
}

TEST(TapUpgrades, PricesAndAffordableLevels) {
    EconomyWorld world;
    // The price doubles per level owned: five levels from 0 cost 300 * (1 + 2 + 4 + 8 + 16) =
    // 9300, and the one after level 3 costs 300 * 8 = 2400.
    EXPECT_EQ(TapUpgrades::GetCostsForNextTapUpgrade(), 300);
    EXPECT_EQ(TapUpgrades::GetCostsForMultiBuyGenerators(2), 900);
    EXPECT_EQ(TapUpgrades::GetCostsForMultiBuyGenerators(5), 9300);
    world.player().cash = 1000;
    EXPECT_EQ(TapUpgrades::GetBuyMaxAmount(), 2);
    world.player().cash = 299;
    // The buy-max amount stays at 1 even when cash falls short, so it does not prove that a level
    // is affordable; the count for the same cash is 0.
    EXPECT_EQ(TapUpgrades::GetBuyMaxAmount(), 1);
    EXPECT_EQ(TapUpgrades::GetBuyAmountForCash(299), 0);
    world.player().tapLevel = 3;
    EXPECT_EQ(TapUpgrades::GetCostsForNextTapUpgrade(), 2400);
}

TEST(TapUpgrades, TapValueBoostMultipliesThePerTapValue) {
    EconomyWorld world;
    world.RunTapValueBoost(5);
    EXPECT_EQ(TapUpgrades::GetCoinsPerTap(), 5);
    EXPECT_EQ(TapUpgrades::GetCoinsPerTapWithoutBoosts(), 1);
    // The next level's value is counted without the running boost.
    EXPECT_EQ(TapUpgrades::GetAdditionalCoinsPerNextTapLevel(), 2 - 5);
}

TEST(TapUpgrades, AdditionalCoinsOfTheNextLevel) {
    EconomyWorld world;
    EXPECT_EQ(TapUpgrades::GetAdditionalCoinsPerNextTapLevel(), 1);
    world.player().tapLevel = 14;
    // The unrounded next value minus the rounded current one, hence a fraction: 7.0958.
    EXPECT_NEAR(TapUpgrades::GetAdditionalCoinsPerNextTapLevel(), 29.0958 - 22, 1e-4);
}

}  // namespace

namespace {

// A damaged stored tap level must not index before the coin or tap tables.
TEST(TapUpgrades, NegativeTapLevelReadsTheFirstEntries) {
    testing_support::EconomyWorld world;
    // In integer division -7 / 5 is -1, whereas -4 / 5 would be 0 and give no coin index below
    // zero.
    world.player().tapLevel = -7;
    EXPECT_EQ(CryptoManager::GetCurrentCryptoName(), "Bite Coin");
    EXPECT_EQ(TapUpgrades::GetCoinsPerTap(), 1);
}

}  // namespace
