#include "rewards/AchievementManager.h"

AchievementManager* AchievementManager::instance = nullptr;

AchievementManager::~AchievementManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

Achievement* AchievementManager::GetAchievement(const std::string& id) {
    const auto found = achievements_.find(id);
    return found == achievements_.end() ? nullptr : &found->second;
}

void AchievementManager::SetAchievementProgress(const std::string& id, double value, bool /*isInitialization*/) {
    Achievement& achievement = achievements_[id];
    achievement.id = id;
    achievement.progress = value;
}

void AchievementManager::AddToAchievementProgress(const std::string& id, double amount) {
    Achievement& achievement = achievements_[id];
    achievement.id = id;
    achievement.progress += amount;
}
