#pragma once

#include <memory>
#include <string>

#include "rewards/IQuest.h"

// A quest as it was stored: type, begin and goal, nothing more.
// Still to be completed: the five quest kinds with their progress.
class StoredQuest : public IQuest {
public:
    StoredQuest(std::string type, double begin, double goal)
        : type_(std::move(type)), begin_(begin), goal_(goal) {}
    std::string GetQuestType() const override { return type_; }
    double GetBeginValue() const override { return begin_; }
    double GetGoalValue() const override { return goal_; }

private:
    std::string type_;
    double begin_;
    double goal_;
};

// The running quest and the values that pick the next one.
// Still to be completed: creating quests, their progress and rewards, the quest window. For now
// the stored quest is kept as it was loaded, so a save writes it back unchanged.
class QuestManager {
public:
    std::shared_ptr<IQuest> currQuest;
    bool questDone = false;
    int genQuestId = 0;
    double genQuestGoal = 0;
    float currDifficulty = 0.2f;
    int nextRewardType = 0;
    int QuestSize = 0;

    // Still to be completed: the next quest with a new size and reward roll.
    void CreateNewQuest() { ++newQuestsCreated; }
    void CreateCurrQuest(double begin, double goal, const std::string& type, bool loading);
    // Still to be completed: shows the reward in the quest window.
    void CreateCurrReward(int questSize) { QuestSize = questSize; }
    // Still to be completed: marks the quest done at full progress and refreshes the window.
    void CheckQuestProgress(bool isInitialCheck);
    // Still to be completed: the quest window's texts.
    void RefreshQuestText() {}
    // Still to be completed: pays the finished quest's reward.
    void ReceiveReward() {}

    int newQuestsCreated = 0;
    int progressChecks = 0;
};
