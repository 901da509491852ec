/*
 * Switches one screen between an achievements panel and a leaderboard panel and reports its
 * opening and closing to TabUIState. The panels are objects of this screen, while the achievements
 * list is fetched from the hub at each use, so panel and list must be shown and hidden together.
 * Missing references are skipped, so the screen also works in part.
 */
#include "ui/FameUI.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "core/GameCore.h"
#include "ui/AchievementsUI.h"
#include "ui/GameUIManager.h"
#include "ui/HomeUIManager.h"
#include "ui/LeaderboardUI.h"
#include "ui/TabUIState.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"

// The hub's achievements list, which sits in this screen's achievements tab.
AchievementsUI* FameUI::AchievementsList() const {
    // Null while there is no hub or the hub has no list.
    GameUIManager* hub = GameUIManager::Of(GameCore::instance);
    return hub != nullptr ? hub->achUI.Get() : nullptr;
}

bool FameUI::IsOpen() const { return ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy(); }

void FameUI::Show() {
    if (homeUI != nullptr) homeUI->ToggleFader(true, true);
    if (ui_refs::IsAttached(*this)) gameObject().SetActive(true);
    ui_refs::SetActive(activeState, true);
    // Runs after the object is active and resets the sub-tab, whichever one was open last.
    ShowAchievementsTab();
    TabUIState::OpenedTab(TabType::Fame);
}

void FameUI::Hide(bool skipSafe) {
    if (ui_refs::IsAttached(*this)) gameObject().SetActive(false);
    if (homeUI != nullptr) homeUI->ToggleFader(false, true);
    ui_refs::SetActive(activeState, false);
    // The list is hidden before its panel is switched off, and skipSafe is handed on to it
    // unchanged.
    if (AchievementsUI* list = AchievementsList()) list->Hide(skipSafe);
    ui_refs::SetActive(achievementsUI, false);
    ui_refs::SetActive(leaderboardUI, false);
    TabUIState::ClosedTab(TabType::Fame);
}

// Each button has an active and an inactive picture, and the one flag sets all four so that
// exactly one tab looks selected.
void FameUI::SetLooks(bool achievements) {
    ui_refs::SetActive(acheivementButton_active, achievements);
    ui_refs::SetActive(acheivementButton_inactive, !achievements);
    ui_refs::SetActive(leaderboardButton_active, !achievements);
    ui_refs::SetActive(leaderboardButton_inactive, achievements);
    if (backgroundImage != nullptr) backgroundImage->SetSprite(achievements ? spriteAchievements : spriteLeaderboard);
}

void FameUI::ShowAchievementsTab() {
    ui_refs::SetActive(achievementsUI, true);
    ui_refs::SetActive(leaderboardUI, false);
    SetLooks(true);
    if (AchievementsUI* list = AchievementsList()) list->Show();
}

void FameUI::ShowLeaderboardsTab() {
    // The list is asked first, so one that is already closed is not hidden twice.
    if (AchievementsUI* list = AchievementsList(); list != nullptr && list->IsOpen()) list->Hide(false);
    ui_refs::SetActive(leaderboardUI, true);
    // The leaderboard loads its boards each time it shows.
    if (leaderboardUI != nullptr) {
        if (auto* board = leaderboardUI->GetComponentInChildren<LeaderboardUI>(true)) board->Show();
    }
    ui_refs::SetActive(achievementsUI, false);
    SetLooks(false);
}

void FameUI::CloseButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    Hide(false);
}

void FameUI::LateUpdate() {
    // The back key takes the close button's path, click sound included.
    if (engine::Input::BackKeyHeld()) CloseButtonPressed();
}
