#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "rewards/IQuestScreen.h"

class RewardUI;

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The quest popup: the task, the rolled reward and, once the quest is done, the button that pays
// it. Three flags carry what the next opening shows: a new quest greets the player once, a quest
// found done since the last opening plays the completion sound once, and a done quest keeps its
// completed panel until a refresh finds it not done.
class QuestUIManager : public engine::ComponentOf<QuestUIManager>, public IQuestScreen {
public:
    engine::Ref<engine::GameObject> fader;
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::ui::Text> taskText1;
    engine::Ref<engine::ui::Text> taskText2;
    engine::Ref<engine::ui::Button> gotItButton;
    engine::Ref<engine::ui::Button> RewardButton;
    engine::Ref<engine::GameObject> RewardButtonDisabled;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<RewardUI> rewUI;
    engine::Ref<engine::GameObject> questHolderNew;
    engine::Ref<engine::GameObject> questHolderCompleted;
    engine::Ref<engine::ui::Text> headlineText;

    bool firstVisit = true;
    bool questCompleteFirstVisit = false;
    bool questComplete = false;

    void Show();
    // Unless skipSafe, the game saves.
    void Hide(bool skipSafe);

    void RefreshQuestTexts(const IQuest& quest) override;
    void RefreshQuestProgress(double begin, double act, double goal, const std::string& shortDescription) override;
    void RefreshMineQuestProgress(double goal, const std::string& shortDescription) override;
    void SetRewardUI(const std::string& type, const std::vector<int>& values, int level) override;

    // Bound to the popup's buttons.
    void OnRewardButtonPressed();
    void CloseButtonPressed();

    void AnimTaskText();
    engine::Coroutine ActivateButtonWithDelay(engine::Ref<engine::ui::Button> button);
    engine::Coroutine ShowQuestHolderCompletedWithDelay();

    bool IsOpen() const;
    bool RewardButtonActive() const;

protected:
    void LateUpdate() override;

private:
    void ShowProgress(bool done, const std::string& shortDescription);
    void LockForAMoment(const engine::Ref<engine::ui::Button>& button);
    void ShowCompletedPanel(bool completed);
};
