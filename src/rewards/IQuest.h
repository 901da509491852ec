#pragma once

#include <string>

// One quest: what it counts, from where to where, and the texts the quest popup and the home
// strip show. A progress of 1 or more means done.
class IQuest {
public:
    virtual ~IQuest() = default;
    virtual std::string GetHeadlineText() const = 0;
    virtual std::string GetTaskText() const = 0;
    virtual std::string GetRewardText() const = 0;
    virtual std::string GetQuestType() const = 0;
    // What remains to be done, as the home strip shows it.
    virtual std::string GetTaskDescription() const = 0;
    virtual void SetRewardText(const std::string& text) = 0;
    // The miner of a "GEN" quest, -1 for the other kinds.
    virtual int GetGenId() const = 0;
    virtual float GetProgress() const = 0;
    virtual double GetBeginValue() const = 0;
    virtual double GetGoalValue() const = 0;
    // The counted quantity now (-1 for a "MINE" quest, whose count lives in the game core).
    virtual double GetActValue() const = 0;
};
