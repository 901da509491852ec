/*
 * Runs one visit to the avatar picker. Opening defaults an unset avatar, builds the list of
 * unlocked characters and hands it to the picker with the stored choice; the arrow and gender
 * buttons then change only the picker and redraw the preview. Confirming writes the choice to the
 * store first, then refreshes whatever reads it and informs the achievements, the backend and the
 * tutorial.
 */
#include "ui/CharacterSelection.h"

#include <string>

#include "core/GameCore.h"
#include "core/PlayerPrefKeys.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "persistence/PlayFabHandler.h"
#include "platform/BackendClient.h"
#include "platform/PlayerPrefs.h"
#include "rewards/Achievement.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "traffic/VehiclePerks.h"
#include "ui/Character.h"
#include "ui/CharacterController.h"
#include "ui/GameUIManager.h"
#include "ui/HomeUIManager.h"
#include "ui/TutorialManager.h"
#include "util/AudioIDs.h"

namespace {

using platform::PlayerPrefs;

void Click() { engine::Audio::Play(AudioIDs::click); }

bool LoggedIn() {
    const platform::BackendClient* client = platform::BackendClient::Current();
    return client != nullptr && client->IsClientLoggedIn();
}

}  // namespace

avatars::Unlocks CharacterSelection::CurrentUnlocks() {
    avatars::Unlocks unlocks;
    for (int i = 0; i < avatars::PremiumCount; ++i) {
        const std::string key = "PREMIUM_CHAR_" + std::to_string(i) + "_UNLOCKED";
        // A premium character is unlocked only by a stored value of exactly 1.
        unlocks.premium[static_cast<std::size_t>(i)] = PlayerPrefs::GetInt(key) == 1;
    }
    // The list's order: police, tank, motorbike, road train, ice-cream truck.
    constexpr VehicleID order[] = {VehicleID::Police, VehicleID::Tank, VehicleID::Motorbike, VehicleID::Roadtrain,
                                   VehicleID::Icecream};
    // Position in order is the index in vehicleFullyPerked: i = 2 stores the motorbike's state.
    // Reordering one without the other would unlock the wrong characters.
    for (std::size_t i = 0; i < 5; ++i) unlocks.vehicleFullyPerked[i] = VehiclePerks::IsVehicleFullyPerked(order[i]);
    return unlocks;
}

void CharacterSelection::OnEnable() {
    // Must come before the two reads below, or a new player's picker would open with id 0, which
    // is no character.
    CharacterController::DefaultUnsetAvatar();
    if (characterController) characterController->UpdateLooks();
    picker_.Open(avatars::AvailableCharacters(CurrentUnlocks()), PlayerPrefs::GetInt(PlayerPrefKeys::SelectedCharacterID),
                 PlayerPrefs::GetInt(PlayerPrefKeys::SelectedCharacterGender), wasForceChanged);
    ShowCharacter();
}

void CharacterSelection::ShowCharacter() {
    const bool male = picker_.Gender() == 1;
    // The visible button switches to the other gender.
    if (maleButton) maleButton->SetActive(!male);
    if (femaleButton) femaleButton->SetActive(male);
    if (characterController) characterController->ShowCharacter(picker_.ShownId(), picker_.Gender());
}

void CharacterSelection::NextCharButtonPressed() {
    Click();
    picker_.Next();
    ShowCharacter();
}

void CharacterSelection::PrevCharButtonPressed() {
    Click();
    picker_.Previous();
    ShowCharacter();
}

void CharacterSelection::MaleButtonPressed() {
    Click();
    picker_.SetGender(1);
    ShowCharacter();
}

void CharacterSelection::FemaleButtonPressed() {
    Click();
    picker_.SetGender(2);
    ShowCharacter();
}

void CharacterSelection::ConfirmButtonPressed() {
    Click();
    const AvatarPicker::Choice choice = picker_.Confirm();
    // Both values are stored before UpdateLooks, which draws from the store and would otherwise
    // show the old avatar.
    PlayerPrefs::SetInt(PlayerPrefKeys::SelectedCharacterID, choice.id);
    PlayerPrefs::SetInt(PlayerPrefKeys::SelectedCharacterGender, choice.gender);
    if (miniCharacter) miniCharacter->UpdateLooks();
    if (GameUIManager* hub = GameUIManager::Of(GameCore::instance); hub != nullptr && hub->homeUI != nullptr) {
        hub->homeUI->RefreshCharacterButton();
    }
    // A forced change counts as a change even if the player confirms the character the picker
    // opened with.
    const bool changed = choice.changed || wasForceChanged;
    // Read before the increment below: the first confirmation sees 0 and earns no progress, the
    // second sees 1 and may. Confirming without a change still raises the counter.
    const int timesChanged = PlayerPrefs::GetInt(PlayerPrefKeys::TimesCharacterChanges);
    GameCore* core = GameCore::instance;
    AchievementManager* achievements = core != nullptr ? core->achievementManager.Get() : nullptr;
    if (changed && timesChanged > 0 && TutorialManager::tutorialCompleted && achievements != nullptr) {
        achievements->SetAchievementProgress(AchievementKeys::CHANGE_CHARACTER, 1, false);
    }
    PlayerPrefs::SetInt(PlayerPrefKeys::TimesCharacterChanges, timesChanged + 1);
    if (achievements != nullptr) {
        if (Achievement* lucky = achievements->GetAchievement(AchievementKeys::LUCKY_SPIN)) {
            lucky->ChangeTitle(choice.gender == 1 ? "LUCKY BOY" : "LUCKY GIRL");
        }
    }
    if (PlayFabHandler* backend = PlayFabHandler::Instance(); backend != nullptr && LoggedIn()) {
        backend->UpdateProfileImage(choice.gender, choice.id);
        backend->SetInitialDisplayName();
    }
    Hide();
    if (TutorialManager* tutorial = TutorialManager::Of(core)) tutorial->Script().AvatarConfirmed();
    // Cleared only here, after its last use; a picker closed without confirming keeps the flag for
    // the next opening.
    wasForceChanged = false;
}
