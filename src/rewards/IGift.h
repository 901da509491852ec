#pragma once

#include <string>
#include <vector>

// One reward instance, from the roll of its level until it is paid: its reward key, its level
// (the reward's tier, 0 the smallest) and its values from the reward table.
class IGift {
public:
    virtual ~IGift() = default;
    // Rolls the level of this kind and computes its values.
    virtual void Init() = 0;
    // A one-line description of the reward.
    virtual std::string Unbox() const = 0;
    // Pays the reward once.
    virtual void GetReward() = 0;
    // Pays the reward with its main value doubled; the held values stay as they are, so a
    // second doubled payment pays the same again, never four times.
    virtual void GetDoubleReward() = 0;
    virtual std::vector<int> GetValues() const = 0;
    virtual void SetValues(const std::vector<int>& values) = 0;
    virtual int GetLevel() const = 0;
    virtual std::string GetRewardType() const = 0;
    // Recomputes the values from the reward table for the kind's key and level.
    virtual void CalcReward() = 0;
    virtual void SetLevel(int level) = 0;
};
