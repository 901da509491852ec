#pragma once

#include <string>

// One quest: its type key ("TAP", "GEN", "MINE", "GIFT", "TAPLEVEL") and the begin and goal
// values stored with it.
class IQuest {
public:
    virtual ~IQuest() = default;
    virtual std::string GetQuestType() const = 0;
    virtual double GetBeginValue() const = 0;
    virtual double GetGoalValue() const = 0;
};
