#pragma once

#include <array>
#include <string>

class PrestigeManager;

// What the hype screen shows and tests, recomputed from the hype rules on every refresh of the
// game core: rounded prices, the reset goal, the item icons, whether an item can be bought and
// the supercharge-offer flag. The screen component reads these values; they live apart from it
// so the rules hold with or without the screen.
class PrestigeScreenValues {
public:
    // Rounded for display: below 100,000 to a whole number, above to the three leading digits
    // (halves to even), so 123,500 shows 124,000 and 124,500 also 124,000. Infinity and NaN
    // come back as they are.
    static double RoundBigDouble(double value);
    // An item's buy button is on only while its exact price, the amount the purchase charges, is
    // below the cash: a rounded price could otherwise offer what cannot be paid.
    static bool CanBuy(double exactPrice, double cash) { return exactPrice < cash; }
    // The bonus shown in frame `count` (20 down to 1) of the count-up from `current` to `next`.
    static double CountUpValue(double current, double next, int count);
    // A bonus or percentage as shown: a whole number with "," between thousands.
    static std::string PercentText(double boostFraction);

    // The three items against the player's cash.
    void SetPrestigeValues(const PrestigeManager& manager, double cash);
    // The reset against the cash earned in this run.
    void SetPrestigeMasterValues(const PrestigeManager& manager, double cashTotalSession);
    void SetPrestigeLevel(int level);

    // All three items owned and the goal reached in this run.
    bool IsResetPossible(const PrestigeManager& manager, double cashTotalSession) const;

    double item1Price = 0;
    double item2Price = 0;
    double item3Price = 0;
    double item4Price = 0;  // the reset goal
    int icon_id1 = 0;
    int icon_id2 = 1;
    int icon_id3 = 2;
    std::array<int, 3> itemsOwned{};
    bool isItemAvailable = false;
    bool showSuperchargePack = false;
    // The rows' percentage texts: the three items, then the reset.
    std::array<std::string, 4> percentTexts;

private:
    // The goal is 2.5 times the reset price; the supercharge offer comes at 60 % of it.
    static constexpr double kGoalFactor = 2.5;
    static constexpr double kSuperchargeShare = static_cast<double>(0.6f);
};
