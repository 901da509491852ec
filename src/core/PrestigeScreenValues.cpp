/*
 * Turns the prices and boosts held by PrestigeManager into display values, overwriting the public
 * fields on each refresh. SetPrestigeMasterValues has to run before IsResetPossible, which
 * compares against the goal stored in item4Price.
 */
#include "core/PrestigeScreenValues.h"

#include <cmath>

#include "core/PrestigeManager.h"
#include "platform/TextFormat.h"

using platform::TextFormat;

double PrestigeScreenValues::RoundBigDouble(double value) {
    const double rounded = TextFormat::RoundHalfEven(value);
    // Zero, infinity and NaN must leave here, because the logarithm below gives them no usable
    // digit count.
    if (!std::isfinite(rounded) || std::fabs(rounded) < 100000) {
        return rounded;
    }
    // Integer digits from the logarithm, corrected where it lands just beside a power of ten.
    int digits = static_cast<int>(std::floor(std::log10(std::fabs(rounded)))) + 1;
    if (std::fabs(rounded) >= std::pow(10.0, digits)) {
        ++digits;
    } else if (std::fabs(rounded) < std::pow(10.0, digits - 1)) {
        --digits;
    }
    // The step leaves three digits before the point: 2,345,678 has 7 digits, so the step is 10,000
    // and 234.5678 becomes 235, giving 2,350,000.
    const double step = std::pow(10.0, digits - 3);
    return step * TextFormat::RoundHalfEven(rounded / step);
}

// From 100 to 300, frame 20 gives 100 and frame 10 gives 200. Frame 1 returns the exact target
// instead of 290.
double PrestigeScreenValues::CountUpValue(double current, double next, int count) {
    if (count <= 1) {
        return next;
    }
    return next - TextFormat::RoundHalfEven((next - current) / 20 * count);
}

std::string PrestigeScreenValues::PercentText(double boostFraction) {
    return TextFormat::N0(TextFormat::RoundHalfEven(100 * boostFraction));
}

void PrestigeScreenValues::SetPrestigeValues(const PrestigeManager& manager, double cash) {
    item1Price = RoundBigDouble(manager.GetItem1().price);
    item2Price = RoundBigDouble(manager.GetItem2().price);
    item3Price = RoundBigDouble(manager.GetItem3().price);
    itemsOwned = {manager.IsItem1Owned() ? 1 : 0, manager.IsItem2Owned() ? 1 : 0, manager.IsItem3Owned() ? 1 : 0};
    isItemAvailable = false;
    for (int id = 0; id < 3; ++id) {
        const PrestigeItem& item = *manager.GetItem(id);
        percentTexts[static_cast<std::size_t>(id)] = PercentText(item.boostPercent);
        // With a price of 1,234,000, shown as 1,230,000, cash of 1,232,000 does not count as
        // enough.
        if (itemsOwned[static_cast<std::size_t>(id)] == 0 && CanBuy(item.price, cash)) {
            isItemAvailable = true;
        }
    }
}

void PrestigeScreenValues::SetPrestigeMasterValues(const PrestigeManager& manager, double cashTotalSession) {
    const PrestigeItem& reset = manager.GetItemMaster();
    showSuperchargePack = false;
    item4Price = RoundBigDouble(kGoalFactor * reset.price);
    percentTexts[3] = PercentText(reset.boostPercent);
    if (manager.AllItemsOwned()) {
        // For a reset price of 1,000,000 the goal is 2,500,000 and the offer starts above about
        // 1,500,000, never at level 0.
        showSuperchargePack =
            cashTotalSession > reset.price * kGoalFactor * kSuperchargeShare && manager.GetPrestigeLevel() > 0;
    }
}

// Each level takes the next three of twelve icons: level 1 gives 3, 4, 5 and level 4 starts again
// at 0, 1, 2.
void PrestigeScreenValues::SetPrestigeLevel(int level) {
    icon_id1 = (3 * level) % 12;
    icon_id2 = (3 * level + 1) % 12;
    icon_id3 = (3 * level + 2) % 12;
}

bool PrestigeScreenValues::IsResetPossible(const PrestigeManager& manager, double cashTotalSession) const {
    return manager.AllItemsOwned() && item4Price <= cashTotalSession;
}
