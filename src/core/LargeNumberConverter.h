#pragma once

#include <array>
#include <string>

// Shows every amount as a short number with at most three decimals and a size name
// ("Million" ... "Nonillion", composed Latin names, "Bazillion N"), and packs an amount into
// a 32-bit leaderboard score that reads back as the same text.
class LargeNumberConverter {
public:
    enum class nametype { Names = 0, Alphabetical = 1 };

    static const std::array<std::string, 11> namesUS;
    static const std::array<std::string, 10> prefixUS;
    static const std::array<std::string, 9> suffixUS;
    static const std::array<std::string, 5> namesUSAlphabetical;
    static const std::array<std::string, 26> alphabet;

    static constexpr int MaxMultiplier = 102;

    // Number of groups of three digits above the units that the shown value is divided by.
    static int GetMultiplier(double value);
    static std::string GetName(double value);
    static std::string GetValue(double value, bool hideDetailed);
    static std::string GetValueAndName(double value);

    static int ConvertNumberToShortInt(double value);
    static std::string GetValueForShortInt(int score);
    static std::string GetNameForShortInt(int score);
    static std::string GetValueAndNameForShortInt(int score);

    static void SetNametype(nametype type);
    static nametype GetNametype();

    // The size name of a multiplier in the current naming mode.
    static std::string GetNameForMultiplier(int multiplier);

    LargeNumberConverter() = delete;
};
