/*
 * Drives the quest popup from two sides: the quest rules push in texts, progress and the reward,
 * and Show later turns that stored state into what the player sees. The state is the three flags
 * plus the active flag of RewardButton itself, which ShowProgress sets and Show reads back.
 * Pressing the reward or the close button hides the popup, saves the game and, until the tutorial
 * is completed, tells the tutorial which of the two happened.
 */
#include "ui/QuestUIManager.h"

#include "core/GameCore.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "rewards/IQuest.h"
#include "ui/GameUIManager.h"
#include "ui/HomeUIManager.h"
#include "ui/RewardUI.h"
#include "ui/TutorialManager.h"
#include "util/AudioIDs.h"
#include "util/ColorTool.h"
#include "util/PopupAnimations.h"
#include "util/UiRefs.h"
#include "util/VyTween.h"

namespace {

constexpr float kButtonLockSeconds = 0.4f;
constexpr float kTaskTextDelay = 0.25f;
constexpr float kTaskTextFade = 0.5f;
constexpr float kTaskTextScale = 0.25f;
constexpr float kCompletedPanelDelay = 0.25f;

void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button != nullptr) ui_refs::SetActive(&button->gameObject(), shown);
}

// Reads the button's own flag and not the hierarchy, so a reward made ready while the popup is
// closed still counts when Show asks.
bool Shown(const engine::Ref<engine::ui::Button>& button) {
    return button != nullptr && button->gameObject().ActiveSelf();
}

}  // namespace

bool QuestUIManager::IsOpen() const { return ui_refs::IsAttached(*this) && gameObject().ActiveSelf(); }

bool QuestUIManager::RewardButtonActive() const { return Shown(RewardButton); }

// ---------------------------------------------------------------------------------------------
// Opening and closing

void QuestUIManager::Show() {
    // Activation comes first because LockForAMoment starts nothing on an inactive popup. If the
    // popup is already open the entrance is skipped, and Show just refreshes the content.
    if (!gameObject().ActiveSelf()) {
        gameObject().SetActive(true);
        if (fader != nullptr && holder != nullptr) PopupAnimations::Show(*fader, *holder, 0);
    }
    ShowCompletedPanel(false);
    // The greeting needs a first visit and no waiting reward. A quest already done at its first
    // opening goes straight to the plain headline with a close button.
    if (!firstVisit || RewardButtonActive()) {
        ui_refs::SetText(headlineText, "QUEST");
        SetShown(gotItButton, false);
        ui_refs::SetActive(closeButton, true);
    } else {
        ui_refs::SetText(headlineText, "<color=yellow>NEW</color> QUEST!");
        AnimTaskText();
        SetShown(gotItButton, true);
        ui_refs::SetActive(closeButton, false);
        LockForAMoment(gotItButton);
    }
    if (RewardButtonActive()) LockForAMoment(RewardButton);
    // ShowProgress sets this flag and questComplete together; clearing this one here keeps the
    // panel on later openings but not the sound.
    if (questCompleteFirstVisit) {
        engine::Audio::Play(AudioIDs::questComplete);
        ShowCompletedPanel(true);
        questCompleteFirstVisit = false;
    } else if (questComplete) {
        ShowCompletedPanel(true);
    }
    firstVisit = false;
}

void QuestUIManager::Hide(bool skipSafe) {
    if (ui_refs::IsAttached(*this)) gameObject().SetActive(false);
    if (!skipSafe && GameCore::instance != nullptr) GameCore::instance->SaveGame(true, false);
}

void QuestUIManager::ShowCompletedPanel(bool completed) {
    ui_refs::SetActive(questHolderNew, !completed);
    ui_refs::SetActive(questHolderCompleted, completed);
}

void QuestUIManager::LockForAMoment(const engine::Ref<engine::ui::Button>& button) {
    if (button == nullptr || !gameObject().ActiveInHierarchy()) return;
    StartCoroutine(ActivateButtonWithDelay(button));
}

// The Ref is taken by value so that the coroutine owns a copy across the wait, where a reference
// parameter could dangle. The button is checked again afterwards because it may be gone by then.
engine::Coroutine QuestUIManager::ActivateButtonWithDelay(engine::Ref<engine::ui::Button> button) {
    if (button != nullptr) button->SetInteractable(false);
    co_await engine::WaitForSeconds(kButtonLockSeconds);
    if (button != nullptr) button->SetInteractable(true);
}

engine::Coroutine QuestUIManager::ShowQuestHolderCompletedWithDelay() {
    co_await engine::WaitForSeconds(kCompletedPanelDelay);
    ShowCompletedPanel(true);
    engine::Audio::Play(AudioIDs::questComplete);
}

void QuestUIManager::AnimTaskText() {
    if (taskText1 == nullptr) return;
    engine::GameObject& label = taskText1->gameObject();
    // Hidden and shrunk at once, or the label would stand at full size during the 0.25 second
    // delay. The fade then ends at about 0.75 seconds and the scaling at about 0.5.
    ColorTool::SetAlpha(label, 0);
    label.transform().SetLocalScale({0.5f, 0.5f, 0});
    VyTween::FadeIn(label, kTaskTextFade, kTaskTextDelay, VyTween::EaseType_linear, 1, false);
    VyTween::ScaleIn(label, kTaskTextScale, kTaskTextDelay, VyTween::EaseType_linear, false);
}

// ---------------------------------------------------------------------------------------------
// What the quest rules show

void QuestUIManager::RefreshQuestTexts(const IQuest& quest) {
    const std::string task = quest.GetTaskText();
    ui_refs::SetText(taskText1, task);
    ui_refs::SetText(taskText2, task);
}

// Both progress refreshes end here. RewardButton and RewardButtonDisabled are shown as opposites,
// and a refresh that finds the quest done arms the completion sound for the next Show.
void QuestUIManager::ShowProgress(bool done, const std::string& shortDescription) {
    const GameUIManager* hub = GameUIManager::Of(GameCore::instance);
    if (hub != nullptr && hub->homeUI != nullptr) hub->homeUI->SetQuestProgressText(shortDescription, "", done);
    SetShown(RewardButton, done);
    ui_refs::SetActive(RewardButtonDisabled, !done);
    questComplete = done;
    if (done) questCompleteFirstVisit = true;
}

void QuestUIManager::RefreshQuestProgress(double /*begin*/, double act, double goal, const std::string& shortDescription) {
    // Reaching the goal exactly counts as done: 5 of 5 is done, 4 of 5 is not, and a goal of 0 is
    // met at once.
    ShowProgress(!(act < goal), shortDescription);
}

void QuestUIManager::RefreshMineQuestProgress(double goal, const std::string& shortDescription) {
    // Without a game core nothing counts as mined, so a goal above 0 stays open.
    const double mined = GameCore::instance != nullptr ? GameCore::instance->GetMinedInQuest() : 0;
    ShowProgress(!(goal > mined), shortDescription);
}

void QuestUIManager::SetRewardUI(const std::string& type, const std::vector<int>& values, int level) {
    if (rewUI != nullptr) rewUI->SetData(type, values, level);
    platform::Log::Info("SetRewardUI: " + type);
    // Marks the quest as new. The button is hidden with it because an active RewardButton would
    // make Show skip the greeting; a later refresh that finds the quest done brings it back.
    firstVisit = true;
    SetShown(RewardButton, false);
}

// ---------------------------------------------------------------------------------------------
// Buttons

void QuestUIManager::OnRewardButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    GameCore* core = GameCore::instance;
    // Paid before the save below, so that the save can include the reward.
    if (core != nullptr) core->PayReward();
    gameObject().SetActive(false);
    if (core != nullptr) core->SaveGame(true, false);
    if (!TutorialManager::tutorialCompleted) {
        if (TutorialManager* tutorial = TutorialManager::Of(core)) tutorial->QuestCompleted();
    }
}

void QuestUIManager::CloseButtonPressed() {
    // Before the tutorial is completed, closing with a reward waiting collects it, and the
    // tutorial hears QuestCompleted instead of QuestClosed.
    if (!TutorialManager::tutorialCompleted && RewardButtonActive()) {
        OnRewardButtonPressed();
        return;
    }
    engine::Audio::Play(AudioIDs::click);
    Hide(false);
    if (!TutorialManager::tutorialCompleted) {
        if (TutorialManager* tutorial = TutorialManager::Of(GameCore::instance)) tutorial->QuestClosed();
    }
}

void QuestUIManager::LateUpdate() {
    // The back key takes the same path as the close button, even during the greeting, when that
    // button is hidden.
    if (engine::Input::BackKeyHeld()) CloseButtonPressed();
}
