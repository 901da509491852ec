#pragma once

#include <string_view>
#include <vector>

// The goal of each level of every achievement.
class AchievementValues {
public:
    // A fresh list per call. Ids without goals of their own (every miner's, and any unknown
    // text) count 10, 50, 100, 250, 500.
    static std::vector<double> GetAchievementGoals(std::string_view id);

    AchievementValues() = delete;
};
