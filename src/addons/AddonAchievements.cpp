/*
 * Moves two achievements: the best add-on multiplier, stored as a percentage above 1, and the
 * number of distinct Ids the holder lists. Both functions read the stored progress first and write
 * nothing once it lies within 0.1 of a fixed end figure.
 */
#include "addons/AddonAchievements.h"

#include <cmath>
#include <set>
#include <string>

#include "addons/Addon.h"
#include "addons/AddonsHolder.h"

#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"

namespace {
constexpr double kHighestRecordedMultiplier = 200.0;
constexpr double kMostDistinctAddonsCounted = 25.0;
constexpr const char* kOwnAddons = "OWN_ADDONS";
}

void AddonAchievements::SetMinerBoostAchievement(double multiplier) {
    AchievementManager* achievements = AchievementManager::instance;
    if (achievements == nullptr || std::isnan(multiplier) || multiplier <= 1.0) {
        return;
    }
    const Achievement* record = achievements->GetAchievement(AchievementKeys::ADDON_BOOST_VALUE);
    // A missing record counts as a multiplier of 1. Progress 150 reads back as 150 / 100 + 1 =
    // 2.5, and the write below turns 2.5 into 150 again.
    const double current = (record != nullptr ? record->progress : 0.0) / 100.0 + 1.0;
    if (multiplier < current || std::fabs(current - kHighestRecordedMultiplier) < 0.1) {
        return;
    }
    achievements->SetAchievementProgress(AchievementKeys::ADDON_BOOST_VALUE, (multiplier - 1.0) * 100.0, false);
}

void AddonAchievements::CheckDifferentAddonsOwnedAchievement() {
    AchievementManager* achievements = AchievementManager::instance;
    if (achievements == nullptr) {
        return;
    }
    const Achievement* record = achievements->GetAchievement(kOwnAddons);
    if (record != nullptr && std::fabs(record->progress - kMostDistinctAddonsCounted) < 0.1) {
        return;
    }
    // The set folds equal Ids together: owned Ids a, a and b give progress 2.
    std::set<std::string> ids;
    for (const auto& addon : AddonsHolder::GetAllAddons()) {
        ids.insert(addon->Id);
    }
    achievements->SetAchievementProgress(kOwnAddons, static_cast<double>(ids.size()), false);
}
