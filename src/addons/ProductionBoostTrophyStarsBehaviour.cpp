/*
 * Turns the level of the miner's achievement into a factor above 1.
 */
#include "addons/ProductionBoostTrophyStarsBehaviour.h"

#include "core/Generator.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"

float ProductionBoostTrophyStarsBehaviour::Value() const {
    AchievementManager* achievements = AchievementManager::instance;
    if (achievements == nullptr) {
        return 1.0f;
    }
    // An add-on without a miner counts as one star, 1.15 at the default share; a miner whose
    // achievement is not found counts as 0 stars.
    int stars = 1;
    if (AssignedGenerator != nullptr) {
        Achievement* achievement = achievements->GetAchievement(AchievementKeys::ForGenerator(AssignedGenerator->id));
        stars = achievement != nullptr ? achievement->GetCurrentLevel() : 0;
    }
    return 1.0f + static_cast<float>(stars) * ProductionBoostPerStar;
}
