#pragma once

// Achievements that the add-ons move.
// Still to be completed: CheckDifferentAddonsOwnedAchievement.
class AddonAchievements {
public:
    // Records the best add-on multiplier of any miner as a percentage above 1.
    static void SetMinerBoostAchievement(double multiplier);

    AddonAchievements() = delete;
};
