#include "addons/AddonAchievements.h"

#include <cmath>

#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"

namespace {
constexpr double kHighestRecordedMultiplier = 200.0;
}

void AddonAchievements::SetMinerBoostAchievement(double multiplier) {
    AchievementManager* achievements = AchievementManager::instance;
    if (achievements == nullptr || std::isnan(multiplier) || multiplier <= 1.0) {
        return;
    }
    const Achievement* record = achievements->GetAchievement(AchievementKeys::ADDON_BOOST_VALUE);
    const double current = (record != nullptr ? record->progress : 0.0) / 100.0 + 1.0;
    if (multiplier < current || std::fabs(current - kHighestRecordedMultiplier) < 0.1) {
        return;
    }
    achievements->SetAchievementProgress(AchievementKeys::ADDON_BOOST_VALUE, (multiplier - 1.0) * 100.0, false);
}
