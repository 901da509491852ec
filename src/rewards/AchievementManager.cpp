#include "rewards/AchievementManager.h"

#include "persistence/SaveGameManager.h"
#include "platform/PlayerPrefs.h"

namespace {
std::string StoreKey(const std::string& id, const char* suffix) { return "ACHIEVEMENT_" + id + suffix; }
}  // namespace

engine::Ref<AchievementManager> AchievementManager::instance;

AchievementManager::~AchievementManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

Achievement* AchievementManager::GetAchievement(const std::string& id) {
    const auto found = achievements_.find(id);
    return found == achievements_.end() ? nullptr : &found->second;
}

Achievement& AchievementManager::RecordOf(const std::string& id) {
    const auto found = achievements_.find(id);
    if (found != achievements_.end()) {
        return found->second;
    }
    Achievement& achievement = achievements_[id];
    achievement.id = id;
    achievement.progress = SaveGameManager::LoadAchievementProgress(id);
    // An absent level reads 0 from the store, which for "highest unlocked" would mean one star.
    if (platform::PlayerPrefs::HasKey(StoreKey(id, "_LAST_UNREWARDED"))) {
        achievement.lastUnrewardedLevel = SaveGameManager::LoadAchievementLastUnrewardedLevel(id);
    }
    if (platform::PlayerPrefs::HasKey(StoreKey(id, "_HIGHEST_UNLOCKED"))) {
        achievement.highestUnlockedRewardLevel = SaveGameManager::LoadAchievementHighestUnlockedReward(id);
    }
    return achievement;
}

void AchievementManager::SetAchievementProgress(const std::string& id, double value, bool /*isInitialization*/) {
    RecordOf(id).progress = value;
}

void AchievementManager::AddToAchievementProgress(const std::string& id, double amount) {
    RecordOf(id).progress += amount;
}
