/*
 * Passes requests to the home screen on to the objects and widgets that carry them out, holding no
 * state beyond the scene references. Show and Hide mirror each other: both go through
 * SetButtonsEnabled, then tell the message and quest widgets. References used directly here are
 * tested first, so a scene without one of them simply skips that part.
 */
#include "ui/HomeUIManager.h"

#include "ui/AchievementInfo.h"

#include "core/TapArea.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rewards/MessageManager.h"
#include "tutorial/AvatarPicker.h"
#include "ui/AvatarSprites.h"
#include "ui/CharacterController.h"
#include "ui/ReceiveOfflineCoinsUI.h"
#include "ui/QuestProgressUI.h"
#include "util/UiRefs.h"

// Switches one fader and leaves the other as it was, so a caller has to hide with the same
// fullFader value it showed with: after (true, true), a call with (false, false) leaves the full
// fader on.
void HomeUIManager::ToggleFader(bool show, bool fullFader) {
    ui_refs::SetActive(fullFader ? popupFader_full : popupFader_half, show);
}

void HomeUIManager::Show() {
    SetButtonsEnabled(true);
    if (messageManager != nullptr) messageManager->Show();
    if (questProgressUI != nullptr) questProgressUI->Show();
}

void HomeUIManager::Hide() {
    SetButtonsEnabled(false);
    if (messageManager != nullptr) messageManager->Hide();
    if (questProgressUI != nullptr) questProgressUI->Hide();
}

// Options and gems swap two objects, so one twin is switched on as the other goes off. The
// character and ad boost buttons have no twin and just change whether they take presses.
void HomeUIManager::SetButtonsEnabled(bool enable) {
    ui_refs::SetActive(optionsButton, enable);
    ui_refs::SetActive(optionsButtonInactive, !enable);
    ui_refs::SetActive(buyGemsButton, enable);
    ui_refs::SetActive(buyGemsButtonInactive, !enable);
    if (characterButton != nullptr) characterButton->SetInteractable(enable);
    if (adBoostButton != nullptr) adBoostButton->SetInteractable(enable);
}

void HomeUIManager::SetQuestProgressText(const std::string& progress, const std::string& percentage, bool done) {
    if (questProgressUI != nullptr) questProgressUI->SetQuestProgress(progress, percentage, done);
}

void HomeUIManager::SetCoinSprite(const engine::ui::Sprite& sprite) {
    if (tapArea != nullptr) tapArea->SetCoinSprite(sprite);
}

void HomeUIManager::ShowAchievementInfoText(const std::string& achText, int level, int maxLevel,
                                            const engine::ui::Sprite& icon) {
    if (achievementInfo == nullptr) return;
    // The reference holds the object, not the banner, so the component is looked up at each call;
    // without it the message is dropped.
    if (AchievementInfo* banner = achievementInfo->GetComponent<AchievementInfo>()) {
        banner->ShowAchievementInfoText(achText, level, maxLevel, icon);
    }
}

void HomeUIManager::ShowOfflinePopup() {
    if (offlineCoinUI) offlineCoinUI->OnShowButtonPressed();
}

bool HomeUIManager::IsOfflinePopupVisible() const { return offlineCoinUI && offlineCoinUI->IsActiveAndEnabled(); }

void HomeUIManager::RefreshCharacterButton() {
    if (characterButton == nullptr) return;
    engine::GameObject* face = characterButton->gameObject().FindChild("Face");
    engine::ui::Image* image = face != nullptr ? face->GetComponent<engine::ui::Image>() : nullptr;
    if (image == nullptr) return;
    // A stored gender of 1 picks the male faces, any other value the other set.
    const bool male = CharacterController::StoredGender() == 1;
    image->SetSprite(ui::sprites::AvatarFaceId(male, 0, avatars::DrawnId(CharacterController::StoredId())));
}
