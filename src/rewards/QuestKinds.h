#pragma once

#include <string>

#include "engine/Ref.h"
#include "rewards/IQuest.h"

class GameCore;
class Generator;

// What the five quest kinds share: the begin and goal values, the reward text and the game core
// whose counters they read. The core is held as a checked reference, so a quest that outlives its
// scene reads nothing instead of a freed core.
class QuestBase : public IQuest {
public:
    QuestBase(engine::Ref<GameCore> core, double begin, double goal)
        : core_(std::move(core)), beginValue(begin), goalValue(goal) {}

    std::string GetRewardText() const override { return rewardText; }
    void SetRewardText(const std::string& text) override { rewardText = text; }
    int GetGenId() const override { return -1; }
    double GetBeginValue() const override { return beginValue; }
    double GetGoalValue() const override { return goalValue; }

protected:
    const GameCore* Core() const { return core_.Get(); }
    // count / goal in single precision; a goal of 0 or less has nothing left to do.
    static float Share(double count, double goal);

    engine::Ref<GameCore> core_;
    double beginValue;
    double goalValue;
    std::string questType;
    std::string rewardText = "reward";
};

// Tap a number of times, counted from the lifetime taps at the quest's start.
class TapQuest : public QuestBase {
public:
    TapQuest(engine::Ref<GameCore> core, double begin, double goal) : QuestBase(std::move(core), begin, goal) {}
    std::string GetHeadlineText() const override { return "Tap like a pro "; }
    std::string GetTaskText() const override;
    std::string GetQuestType() const override { return "TAP"; }
    std::string GetTaskDescription() const override;
    float GetProgress() const override;
    double GetActValue() const override;
};

// Own a number of one miner.
class GenQuest : public QuestBase {
public:
    GenQuest(engine::Ref<GameCore> core, double begin, double goal, int genId)
        : QuestBase(std::move(core), begin, goal), genId(genId) {}
    std::string GetHeadlineText() const override { return "Generator Guy!"; }
    std::string GetTaskText() const override;
    std::string GetQuestType() const override { return "GEN"; }
    std::string GetTaskDescription() const override;
    int GetGenId() const override { return genId; }
    float GetProgress() const override;
    double GetActValue() const override;
    // The upgrade of the quest's miner gives it a new count to reach.
    void SetGoalValue(double goal) { goalValue = goal; }

private:
    const Generator* Miner() const;
    std::string MinerName() const;

    int genId;
};

// Earn an amount of cash by tapping; the game core counts the amount since the quest was made.
class MineQuest : public QuestBase {
public:
    MineQuest(engine::Ref<GameCore> core, double goal);
    std::string GetHeadlineText() const override { return "It's all about the benjamins!"; }
    std::string GetTaskText() const override;
    std::string GetQuestType() const override { return "MINE"; }
    std::string GetTaskDescription() const override;
    float GetProgress() const override;
    double GetActValue() const override { return -1; }
    double GetGoal() const { return GetGoalValue(); }

private:
    double Mined() const;
};

// Open a number of street gifts, counted from the gifts opened at the quest's start.
class GiftQuest : public QuestBase {
public:
    GiftQuest(engine::Ref<GameCore> core, double begin, double goal) : QuestBase(std::move(core), begin, goal) {}
    std::string GetHeadlineText() const override { return "Feels like Christmas!"; }
    std::string GetTaskText() const override;
    std::string GetQuestType() const override { return "GIFT"; }
    std::string GetTaskDescription() const override;
    float GetProgress() const override;
    double GetActValue() const override;
};

// Raise the tap level to a given level.
class TapLevelQuest : public QuestBase {
public:
    TapLevelQuest(engine::Ref<GameCore> core, double begin, double goal) : QuestBase(std::move(core), begin, goal) {}
    std::string GetHeadlineText() const override { return "Harder Touch!"; }
    std::string GetTaskText() const override;
    std::string GetQuestType() const override { return "TAPLEVEL"; }
    std::string GetTaskDescription() const override { return GetTaskText(); }
    float GetProgress() const override;
    double GetActValue() const override;
};
