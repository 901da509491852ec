/*
 * Treats reward ids 0 and 1 as one gem, in the text as in the payout; other ids give an empty text
 * and pay nothing.
 */
#include "rewards/Rewards.h"

#include <vector>

#include "core/BoostManager.h"
#include "rewards/Gifts.h"

namespace {
bool PaysOneGem(int rewardId) { return rewardId == 0 || rewardId == 1; }

// Both bounds count, and the whole string has to match: GEN_3 is within 0 to 3, while GEN_03 is in
// no range.
bool InGroups(const std::string& groupId, int first, int last) {
    for (int group = first; group <= last; ++group) {
        if (groupId == "GEN_" + std::to_string(group)) return true;
    }
    return false;
}
}  // namespace

std::string Rewards::GetRewardDescription(int rewardId) { return PaysOneGem(rewardId) ? "1" : ""; }

std::string Rewards::GetPermaRewardForGroupDescription(const std::string& groupId) {
    if (InGroups(groupId, 0, 3)) return "MEGA-PERMA-BOOSTER <color=yellow>(NOT IMPLEMENTED)</color>";
    if (InGroups(groupId, 4, 7)) return "HYPER-TURBO-BOOSTER (NOT IMPLEMENTED)";
    return "";
}

void Rewards::PayReward(int rewardId) {
    if (PaysOneGem(rewardId)) {
        PayThroughBoostManager(BoostManager::BoostType::Gems, std::vector<int>{1}, 0);
    }
}
