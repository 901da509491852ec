#include "ui/FameUI.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "ui/HomeUIManager.h"
#include "ui/TabUIState.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"

bool FameUI::IsOpen() const { return ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy(); }

void FameUI::Show() {
    if (homeUI != nullptr) homeUI->ToggleFader(true, true);
    if (ui_refs::IsAttached(*this)) gameObject().SetActive(true);
    ui_refs::SetActive(activeState, true);
    ShowAchievementsTab();
    TabUIState::OpenedTab(TabType::Fame);
}

void FameUI::Hide(bool /*skipSafe*/) {
    if (ui_refs::IsAttached(*this)) gameObject().SetActive(false);
    if (homeUI != nullptr) homeUI->ToggleFader(false, true);
    ui_refs::SetActive(activeState, false);
    // Still to be completed: AchievementsUI::Hide (skipSafe), which saves unless skipSafe, once the
    // achievements screen exists.
    ui_refs::SetActive(achievementsUI, false);
    ui_refs::SetActive(leaderboardUI, false);
    TabUIState::ClosedTab(TabType::Fame);
}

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
}

void FameUI::ShowLeaderboardsTab() {
    ui_refs::SetActive(leaderboardUI, true);
    ui_refs::SetActive(achievementsUI, false);
    SetLooks(false);
}

void FameUI::CloseButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    Hide(false);
}

void FameUI::LateUpdate() {
    if (engine::Input::BackKeyHeld()) CloseButtonPressed();
}
