#pragma once

#include <string>
#include <vector>

class IQuest;

// What the quest rules ask of the quest popup. The popup implements it; the rules reach it
// through the game core's screens, so they run the same without any screen.
class IQuestScreen {
public:
    virtual ~IQuestScreen() = default;

    virtual void RefreshQuestTexts(const IQuest& quest) = 0;
    virtual void RefreshQuestProgress(double begin, double act, double goal, const std::string& shortDescription) = 0;
    // A "MINE" quest: its progress is the game core's mined amount.
    virtual void RefreshMineQuestProgress(double goal, const std::string& shortDescription) = 0;
    virtual void SetRewardUI(const std::string& type, const std::vector<int>& values, int level) = 0;

protected:
    IQuestScreen() = default;
    IQuestScreen(const IQuestScreen&) = default;
    IQuestScreen& operator=(const IQuestScreen&) = default;
};
