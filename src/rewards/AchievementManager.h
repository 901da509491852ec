#pragma once

#include <map>
#include <string>

// Still to be completed: goals, star levels, rewards and banners of each achievement.
struct Achievement {
    std::string id;
    double progress = 0.0;
    int highestUnlockedRewardLevel = -1;

    // Still to be completed: the number of levels reached by the goal table.
    int GetCurrentLevel() const { return highestUnlockedRewardLevel < 0 ? 0 : highestUnlockedRewardLevel + 1; }
};

// Still to be completed: the game's achievement manager. For now it only keeps the progress
// values that the economy reports, creating a record on first report.
class AchievementManager {
public:
    static AchievementManager* instance;

    AchievementManager() = default;
    ~AchievementManager();
    AchievementManager(const AchievementManager&) = delete;
    AchievementManager& operator=(const AchievementManager&) = delete;

    Achievement* GetAchievement(const std::string& id);
    void SetAchievementProgress(const std::string& id, double value, bool isInitialization);
    void AddToAchievementProgress(const std::string& id, double amount);

private:
    std::map<std::string, Achievement> achievements_;
};
