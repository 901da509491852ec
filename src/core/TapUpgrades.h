#pragma once

#include <array>

// The price of tap levels and the coins one tap on the big coin mines.
class TapUpgrades {
public:
    static constexpr double baseCosts = 300;
    static constexpr double costGrowthRate = 2;
    static constexpr double baseProduction = 0.02;
    static constexpr double productionGrowthRate = 1.625;
    static constexpr double productionGrowthRateV2 = 1.635;
    static constexpr double productionGrowthRateV3 = 1.642;
    // Coins per tap for the first tap levels, set by hand rather than by the growth curve.
    static constexpr std::array<double, 15> customInitialProduction{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 15, 17, 19, 22};

    // The highest tap level whose next level still has a price: 300 x 2^1015 is about 1.05e308,
    // one level more leaves the double range. The load clamps a restored level to it.
    static constexpr int MaxTapLevel = 1015;

    static double GetCostsForNextTapUpgrade();
    static double GetCostsForMultiBuyGenerators(int amount);
    // At least 1, even when not even one is affordable: callers compare cash and price.
    static int GetBuyMaxAmount();
    static int GetBuyAmountForCash(double cash);
    static double GetBaseProduction();
    static double GetCoinsPerTap();
    static double GetCoinsPerTapWithoutBoosts();
    static double GetAdditionalCoinsPerNextTapLevel();

    TapUpgrades() = delete;
};
