#pragma once

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

// Still to be completed: goals, star levels, rewards and banners of each achievement.
struct Achievement {
    std::string id;
    double progress = 0.0;
    int highestUnlockedRewardLevel = -1;
    int lastUnrewardedLevel = 0;

    // Still to be completed: the number of levels reached by the goal table.
    int GetCurrentLevel() const { return highestUnlockedRewardLevel < 0 ? 0 : highestUnlockedRewardLevel + 1; }
    // The 0-based first star level whose reward is not yet paid; -1 when all are paid.
    int GetLastUnRewardedLevel() const { return lastUnrewardedLevel; }
};

// Still to be completed: the game's achievement table, its goals and rewards. For now a record
// is made on the first report of an id and starts from what the store holds for it, so that a
// save never writes a restarted count over the stored progress. The game core adds it to its
// own object when the game starts; it registers itself as instance when it wakes.
class AchievementManager : public engine::ComponentOf<AchievementManager> {
public:
    static engine::Ref<AchievementManager> instance;

    AchievementManager() = default;
    ~AchievementManager() override;
    AchievementManager(const AchievementManager&) = delete;
    AchievementManager& operator=(const AchievementManager&) = delete;

    Achievement* GetAchievement(const std::string& id);
    void SetAchievementProgress(const std::string& id, double value, bool isInitialization);
    void AddToAchievementProgress(const std::string& id, double amount);

    // Every record by id, in the map's order (the order the save and the cloud copy walk).
    const std::map<std::string, Achievement>& achievements() const { return achievements_; }

protected:
    void Awake() override { instance = this; }

private:
    Achievement& RecordOf(const std::string& id);

    std::map<std::string, Achievement> achievements_;
};
