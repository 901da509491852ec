#pragma once

#include <string_view>
#include <vector>

// The one table that turns a reward key and a level into the reward's values. Every reward
// outside the shop (street gifts, wheel prizes, chat offers, quests, the calendar) reads it.
class RewardManager {
public:
    // A fresh list on every call, so callers may change theirs. Keys compare exactly; a key or
    // level the table does not hold gives an empty list.
    static std::vector<int> CalcReward(std::string_view key, int level);

    RewardManager() = delete;
};
