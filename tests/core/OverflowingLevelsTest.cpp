// Levels, counts and versions at the ends of the int range, as a damaged store or a hostile copy
// hands them over: no rule may overflow on them, and the limits the load clamps to keep every
// figure of the economy finite.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/CryptoManager.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/TapUpgrades.h"
#include "core/Unlocks.h"
#include "support/EconomyWorld.h"

namespace {

using testing_support::EconomyWorld;

TEST(OverflowingLevels, TheNextMilestoneOfAnyCount) {
    const struct {
        int owned;
        double next;
    } cases[] = {{0, 25}, {24, 25}, {5000, 5250}, {2147483499, 2147483500}, {2147483500, 2147483750},
                 {INT_MAX, 2147483750}};
    for (const auto& c : cases) {
        EXPECT_EQ(Unlocks::GetNeededAmountForNextUnlock(c.owned), c.next) << c.owned;
    }
}

TEST(OverflowingLevels, CoinLevelsOfExtremeTapLevels) {
    EconomyWorld world;
    const struct {
        int tapLevel;
        int coinLevel;
        double current;
        double next;
    } cases[] = {
        {INT_MAX, 429496729, 2147483645.0, 2147483650.0},
        {INT_MIN, -429496730, -2147483650.0, -2147483645.0},
        {-2147483647, -429496730, -2147483650.0, -2147483645.0},
        {-1, -1, -5.0, 0.0},
    };
    for (const auto& c : cases) {
        world.player().tapLevel = c.tapLevel;
        EXPECT_EQ(CryptoManager::GetCryptoLevel(), c.coinLevel) << c.tapLevel;
        EXPECT_EQ(CryptoManager::GetLevelForCurrentCrypto(), c.current) << c.tapLevel;
        EXPECT_EQ(CryptoManager::GetLevelForNextCrypto(), c.next) << c.tapLevel;
        EXPECT_FALSE(CryptoManager::GetNextCryptoName().empty());
        TapUpgrades::GetAdditionalCoinsPerNextTapLevel();  // asks for the level after: no overflow
    }
}

TEST(OverflowingLevels, VersionsOutsideTheTemplatesReadTheNearestList) {
    EconomyWorld world;
    GeneratorManager& miners = world.miners();
    EXPECT_EQ(&miners.GetGeneratorsVList(INT_MIN), &miners.GetGeneratorsVList(2));
    EXPECT_EQ(&miners.GetGeneratorsVList(-1), &miners.GetGeneratorsVList(2));
    EXPECT_EQ(&miners.GetGeneratorsVList(INT_MAX), &miners.GetGeneratorsVList(5));

    for (const int version : {INT_MAX, INT_MIN, 0, 4}) {
        world.miner(41).version = version;
        miners.InitMaxUnlockedVersion();
        EXPECT_EQ(GeneratorManager::MaxUnlockedVersion, version == 4 ? 5 : version == INT_MAX ? 5 : 1) << version;
    }
}

// The last tap level the load keeps: its figures, with every coin bonus at its top, are finite;
// one level more and the next level's price is not.
TEST(OverflowingLevels, TheTapLevelLimitIsTheLastOneWithFiniteFigures) {
    EconomyWorld world;
    world.player().permaBoostCoinWithCash = 3;
    world.player().permaBoostCoinWithGems = 5;
    world.core.adBoostActive = true;
    world.RunTapValueBoost(10);

    world.player().tapLevel = TapUpgrades::MaxTapLevel;
    const double figures[] = {TapUpgrades::GetCostsForNextTapUpgrade(),
                              TapUpgrades::GetCoinsPerTap(),
                              TapUpgrades::GetAdditionalCoinsPerNextTapLevel(),
                              CryptoManager::GetCurrentCoinValue(),
                              CryptoManager::GetNextCoinValue(),
                              world.core.GetCashForCoins(TapUpgrades::GetCoinsPerTap())};
    for (const double figure : figures) {
        EXPECT_TRUE(std::isfinite(figure)) << figure;
    }
    EXPECT_EQ(TapUpgrades::GetBuyAmountForCash(0.0), 0);

    world.player().tapLevel = TapUpgrades::MaxTapLevel + 1;
    EXPECT_FALSE(std::isfinite(TapUpgrades::GetCostsForNextTapUpgrade()));
}

}  // namespace
