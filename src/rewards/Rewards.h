#pragma once

#include <string>

// An early reward scheme by reward id and miner group that the game no longer calls; kept
// because its one gem for ids 0 and 1 is still the answer a caller would get.
class Rewards {
public:
    static std::string GetRewardDescription(int rewardId);
    static std::string GetPermaRewardForGroupDescription(const std::string& groupId);
    static void PayReward(int rewardId);
    static void PayPermaReward(const std::string& groupId) { (void)groupId; }

    Rewards() = delete;
};
