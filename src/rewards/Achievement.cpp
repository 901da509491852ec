/*
 * Turns one counted progress value into reached levels, gem payments and the texts that name a
 * goal. GetCurrentLevel compares progress with the ascending goals and stores the highest result,
 * so a later drop in progress takes no star away. Payment is tracked apart from reaching:
 * HasOpenRewards joins the two, while UpdateGemReward and DescribedGoal both work from the first
 * unpaid level.
 */
#include "rewards/Achievement.h"

#include <algorithm>
#include <array>

#include "core/LargeNumberConverter.h"
#include "rewards/AchievementValues.h"

// The goals are looked up with the member id, not the moved-from id_. This works because id and
// maxLevel are declared before the two lists, and members are initialised in declaration order.
Achievement::Achievement(std::string id_, int maxLevel_, std::string title_, std::string desc1_, std::string desc2_)
    : id(std::move(id_)),
      maxLevel(maxLevel_),
      title(std::move(title_)),
      desc1(std::move(desc1_)),
      desc2(std::move(desc2_)),
      achievementGoals(AchievementValues::GetAchievementGoals(id)),
      rewardPaidforLevel(static_cast<std::size_t>(std::max(0, maxLevel)), false) {}

int Achievement::GetCurrentLevel() {
    // Counting the goals below progress gives the level because the goals ascend. With goals 10,
    // 50, 100, 250, 500, a progress of 60 gives 2; exactly 50 counts one goal here and gains the
    // second below.
    int reached = static_cast<int>(
        std::count_if(achievementGoals.begin(), achievementGoals.end(), [this](double goal) { return goal < progress; }));
    // A progress exactly on a goal has reached that level too.
    if (GetProgressForLevel(reached) >= 1) {
        ++reached;
    }
    // Needed at the top: level maxLevel reports a progress of 1, so the step above takes a
    // finished five-level achievement to 6.
    reached = std::min(reached, maxLevel);
    if (reached > highestUnlockedRewardLevel) {
        highestUnlockedRewardLevel = reached;
        return reached;
    }
    return highestUnlockedRewardLevel;
}

double Achievement::GetProgressForLevel(int lvl) const {
    // Tested before the range check, since maxLevel is normally one past the last goal and would
    // otherwise give 0.
    if (lvl == maxLevel) {
        return 1;
    }
    if (lvl < 0 || lvl >= static_cast<int>(achievementGoals.size())) {
        return 0;
    }
    return std::clamp(progress / achievementGoals[static_cast<std::size_t>(lvl)], 0.0, 1.0);
}

bool Achievement::HasOpenRewards() {
    const int current = GetCurrentLevel();
    for (int lvl = 0; lvl < current; ++lvl) {
        if (!GetRewardPaidForLevel(lvl)) {
            return true;
        }
    }
    // At maxLevel the progress is 1 but the level counts as paid, so a fully claimed achievement
    // ends up false here.
    return GetProgressForLevel(current) >= 1 && !GetRewardPaidForLevel(current);
}

int Achievement::GetLastUnRewardedLevel() const {
    for (std::size_t lvl = 0; lvl < rewardPaidforLevel.size(); ++lvl) {
        if (!rewardPaidforLevel[lvl]) {
            return static_cast<int>(lvl);
        }
    }
    return -1;
}

int Achievement::GetPaidLevelCount() const {
    return static_cast<int>(std::count(rewardPaidforLevel.begin(), rewardPaidforLevel.end(), true));
}

bool Achievement::GetRewardPaidForLevel(int lvl) const {
    if (lvl < 0) {
        return false;
    }
    return lvl >= maxLevel || rewardPaidforLevel[static_cast<std::size_t>(lvl)];
}

void Achievement::SetRewardPaidForLevel(int lvl, bool paid) {
    if (lvl < 0 || lvl >= maxLevel) {
        return;
    }
    rewardPaidforLevel[static_cast<std::size_t>(lvl)] = paid;
}

void Achievement::UpdateGemReward() {
    // Later stars pay more: the last of five pays four times the first.
    constexpr std::array<int, 5> kFiveLevels{1, 1, 2, 2, 4};
    constexpr std::array<int, 3> kThreeLevels{1, 2, 4};
    if (maxLevel == 1) {
        gemReward = 3;
        return;
    }
    // With levels 0 to 2 of five paid, this is 3 and the reward is 2 gems. The result stays below
    // maxLevel, which keeps it inside both arrays.
    const int first = GetLastUnRewardedLevel();
    if (first < 0) {
        return;
    }
    if (maxLevel == 5) {
        gemReward = kFiveLevels[static_cast<std::size_t>(first)];
    } else if (maxLevel == 3) {
        gemReward = kThreeLevels[static_cast<std::size_t>(first)];
    }
}

double Achievement::DescribedGoal() const {
    if (achievementGoals.empty()) {
        return 0;
    }
    const int first = GetLastUnRewardedLevel();
    if (first < 0 || first >= static_cast<int>(achievementGoals.size())) {
        return achievementGoals.back();
    }
    return achievementGoals[static_cast<std::size_t>(first)];
}

std::string Achievement::GetDesc() const {
    // A one-off ("Buy 100 Miners at once") reads as a sentence without a number.
    if (achievementGoals.size() == 1 && achievementGoals[0] == 1) {
        return desc1 + " " + desc2;
    }
    return desc1 + " " + LargeNumberConverter::GetValueAndName(DescribedGoal()) + " " + desc2;
}

std::string Achievement::GetHiddenDesc() const {
    // Broader than the test in GetDesc: a single goal of 10 also loses its number here, while
    // GetDesc still names it.
    if (achievementGoals.size() == 1) {
        return desc1 + " ??????????";
    }
    return desc1 + " " + LargeNumberConverter::GetValueAndName(DescribedGoal()) + " ??????????";
}
