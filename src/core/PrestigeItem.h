#pragma once

#include <array>
#include <string>

// One hype item of the current hype level, or the reset itself: what it adds to all income
// (a fraction: 0.15 is 15 %) and its exact price in cash.
struct PrestigeItem {
    std::string description;
    double boostPercent = 0;
    double price = 0;

    // Description, bonus and price as texts (numbers in their shortest exact decimal form).
    std::array<std::string, 3> GetTextValues() const;
};
