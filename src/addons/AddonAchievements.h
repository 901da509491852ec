#pragma once

// Achievements that the add-ons move; nothing happens while no achievement manager exists.
class AddonAchievements {
public:
    // Records the best add-on multiplier of any miner as a percentage above 1.
    static void SetMinerBoostAchievement(double multiplier);
    // The number of distinct Ids owned (it may go down after recycling), until it reached 25.
    static void CheckDifferentAddonsOwnedAchievement();

    AddonAchievements() = delete;
};
