#pragma once

#include <string>
#include <vector>

// One of the game's own achievements: a counted progress against the goal of each level (one,
// three or five levels, shown as stars), and which levels' gems were claimed. Levels are
// numbered from 0; level L is reached once the progress reaches goal L, and a reached level is
// never lost (miner counts fall to 0 at a hype reset, their stars stay).
class Achievement {
public:
    Achievement(std::string id, int maxLevel, std::string title, std::string desc1, std::string desc2);

    // The number of levels reached, at least highestUnlockedRewardLevel (which it raises).
    int GetCurrentLevel();
    // In 0..1: 1 for lvl == maxLevel, 0 for a level without a goal.
    double GetProgressForLevel(int lvl) const;
    // A reached level whose gems were not claimed.
    bool HasOpenRewards();
    // The first unpaid level, or -1 when every level is paid (the stored form).
    int GetLastUnRewardedLevel() const;
    // Levels at or beyond maxLevel count as paid, and setting them does nothing.
    bool GetRewardPaidForLevel(int lvl) const;
    void SetRewardPaidForLevel(int lvl, bool paid);
    // gemReward for the first unpaid level: 1, 1, 2, 2, 4 for five levels, 1, 2, 4 for three,
    // 3 for a single one. Once all are paid it keeps its last value.
    void UpdateGemReward();
    std::string GetDesc() const;
    // The description with its unit hidden, for a miner not yet earned.
    std::string GetHiddenDesc() const;
    bool IsMaxLevel() { return GetCurrentLevel() == maxLevel; }
    double GetProgressForCurrLevel() { return GetProgressForLevel(GetCurrentLevel()); }
    void ChangeTitle(std::string newTitle) { title = std::move(newTitle); }
    int GetPaidLevelCount() const;

    std::string id;
    int maxLevel;
    std::string title;
    std::string desc1;
    std::string desc2;
    double progress = 0.0;
    int rewardId = 0;
    std::vector<double> achievementGoals;
    std::vector<bool> rewardPaidforLevel;
    int highestUnlockedRewardLevel = -1;
    int gemReward = 0;

private:
    // The goal the descriptions name: the first unpaid level's, or the last one.
    double DescribedGoal() const;
};
