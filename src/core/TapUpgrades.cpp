/*
 * Computes tap prices and tap yields from the tap level, the current coin's version and the
 * running tap-value boost. Nothing is stored here: each call reads the managers again, and a
 * missing game core counts as level 0 with no cash.
 */
#include "core/TapUpgrades.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "core/BoostManager.h"
#include "core/CryptoManager.h"
#include "core/GameCore.h"
#include "platform/TextFormat.h"

using platform::TextFormat;

namespace {

int TapLevel() { return GameCore::instance != nullptr ? GameCore::instance->GetTapLevel() : 0; }

double PlayerCash() { return GameCore::instance != nullptr ? GameCore::instance->GetCash() : 0.0; }

double GrowthRateForCurrentCoin() {
    const int version = CryptoManager::GetCryptoVersion(CryptoManager::GetCryptoLevel());
    if (version <= 1) {
        return TapUpgrades::productionGrowthRate;
    }
    return version == 2 ? TapUpgrades::productionGrowthRateV2 : TapUpgrades::productionGrowthRateV3;
}

// Coins per tap at a tap level before any boost or rounding.
// Wide, so that the level after the int limit is no overflow.
double UnboostedCoinsPerTap(std::int64_t level) {
    // Levels 0 to 14 come from the table, a negative level reads entry 0, and the curve takes over
    // at 15: for version 1 that is 0.02 x 1.625^15, about 29.1, after the table's 22.
    if (level < static_cast<std::int64_t>(TapUpgrades::customInitialProduction.size())) {
        return TapUpgrades::customInitialProduction[static_cast<std::size_t>(std::max<std::int64_t>(0, level))];
    }
    return TapUpgrades::GetBaseProduction() * std::pow(GrowthRateForCurrentCoin(), static_cast<double>(level));
}

int FloorToCount(double x) {
    // Written as a negation so that NaN also gives 0. The limit below matters because converting a
    // double beyond the int range is undefined.
    if (!(x > 0.0)) {
        return 0;
    }
    return x >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(std::floor(x));
}

double PriceOfCurrentLevel() { return TapUpgrades::baseCosts * std::pow(TapUpgrades::costGrowthRate, TapLevel()); }

}  // namespace

double TapUpgrades::GetCostsForNextTapUpgrade() { return TextFormat::RoundHalfEven(PriceOfCurrentLevel()); }

double TapUpgrades::GetCostsForMultiBuyGenerators(int amount) {
    // Sum of a geometric series: three levels from level 0 cost 300 x (8 - 1) / 1 = 2100, which is
    // 300 + 600 + 1200.
    return TextFormat::RoundHalfEven(PriceOfCurrentLevel() * (std::pow(costGrowthRate, amount) - 1.0) / (costGrowthRate - 1.0));
}

int TapUpgrades::GetBuyAmountForCash(double cash) {
    // Solves the series sum for the amount. At level 0, 2000 cash gives 2000 / 300 + 1 = 7.67,
    // whose base-2 logarithm is about 2.94, so 2 levels.
    const double affordable = (costGrowthRate - 1.0) * cash / PriceOfCurrentLevel() + 1.0;
    return FloorToCount(std::log(affordable) / std::log(costGrowthRate));
}

int TapUpgrades::GetBuyMaxAmount() { return std::max(1, GetBuyAmountForCash(PlayerCash())); }

double TapUpgrades::GetBaseProduction() {
    const int version = CryptoManager::GetCryptoVersion(CryptoManager::GetCryptoLevel());
    // The factor is 1 up to version 1, 5 for version 2 and 10 for version 3.
    return std::max(1, (version - 1) * 5) * baseProduction;
}

double TapUpgrades::GetCoinsPerTap() {
    double coins = UnboostedCoinsPerTap(TapLevel());
    const BoostManager* boosts = BoostManager::instance;
    if (boosts != nullptr && boosts->currentTapValueBoost) {
        coins *= boosts->currentTapValueBoost->GetValue();
    }
    return TextFormat::RoundHalfEven(coins);
}

double TapUpgrades::GetCoinsPerTapWithoutBoosts() { return UnboostedCoinsPerTap(TapLevel()); }

double TapUpgrades::GetAdditionalCoinsPerNextTapLevel() {
    return UnboostedCoinsPerTap(std::int64_t{TapLevel()} + 1) - GetCoinsPerTap();
}
