#include "ui/TutorialManager.h"

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"

engine::EngineStatic<bool> TutorialManager::tutorialCompleted{true};

namespace {

using Keys = PlayerPrefKeys;

bool LevelAtLeast(int level) {
    const PlayerData* player = GameCore::instance != nullptr ? GameCore::instance->GetPlayerData() : nullptr;
    return player != nullptr && (player->level >= level || player->prestigeLevel > 0);
}

}  // namespace

TutorialManager* TutorialManager::Of(const GameCore* core) {
    if (core == nullptr) return nullptr;
    const std::shared_ptr<IFirstRunTutorial> tutorial = core->tutorialManager.lock();
    return dynamic_cast<TutorialManager*>(tutorial.get());
}

void TutorialManager::SkipAllTutorials() {
    for (const char* key : {Keys::HasSeenHypeTutorial, Keys::HasSeenCasinoTutorial, Keys::HasSeenNewItemTutorial,
                            Keys::PlayerHasTappedVehicle, Keys::PlayerHasPlacedFirstItem,
                            Keys::PlayerHasSeenAdBoostTutorial, Keys::HasSeenSuperchargeTutorial,
                            Keys::TutorialWasStartedLastSession, Keys::TutorialCompleted}) {
        platform::PlayerPrefs::SetInt(key, 1);
    }
    tutorialCompleted = true;
}

void TutorialManager::Init() {
    // Still to be completed: an unfinished tutorial restarts its script here.
    // Finishing the tutorial at once must not mark the street's first-tap hint as seen: the
    // hint belongs to the player's first vehicle, which the script never reaches.
    const int tappedVehicle = platform::PlayerPrefs::GetInt(Keys::PlayerHasTappedVehicle);
    SkipAllTutorials();
    platform::PlayerPrefs::SetInt(Keys::PlayerHasTappedVehicle, tappedVehicle);
    playerCanGetGifts = platform::PlayerPrefs::GetInt(Keys::PlayerHasPlacedFirstItem) == 1;
    hasSeenAdBoostTutorial = platform::PlayerPrefs::GetInt(Keys::PlayerHasSeenAdBoostTutorial) == 1;
}

void TutorialManager::SkipAdBoostTutorial() {
    platform::PlayerPrefs::SetInt(Keys::PlayerHasSeenAdBoostTutorial, 1);
    hasSeenAdBoostTutorial = true;
}

bool TutorialManager::CanGetTapBoost() const { return LevelAtLeast(noTapBoosUntilLevel); }

bool TutorialManager::CanGetGiftFiesta() const { return LevelAtLeast(noGiftFiestaUntilLevel); }

bool TutorialManager::CanGetHype() const {
    const PlayerData* player = GameCore::instance != nullptr ? GameCore::instance->GetPlayerData() : nullptr;
    return player != nullptr && player->level >= prestigeTabFromPlayerLevel;
}

bool TutorialManager::CanGetFreeSpinNotification() const { return LevelAtLeast(freeSpinNotificationFromLevel); }

bool TutorialManager::CanGetDailyRewardNotification() const { return LevelAtLeast(dailyRewardNotificationFromLevel); }

int TutorialManager::GetCurrentTutorialQuestID() const { return platform::PlayerPrefs::GetInt(Keys::CurrentTutorialQuest); }

void TutorialManager::SetCurrentTutorialQuestID(int id) { platform::PlayerPrefs::SetInt(Keys::CurrentTutorialQuest, id); }

void TutorialManager::ShowCasinoTutorial() { platform::PlayerPrefs::SetInt(Keys::HasSeenCasinoTutorial, 1); }

void TutorialManager::ShowVehiclePerkTutorial1() { platform::PlayerPrefs::SetInt(Keys::HasSeenVPTutorial1, 1); }

void TutorialManager::ShowVehiclePerkTutorial2() { platform::PlayerPrefs::SetInt(Keys::HasSeenVPTutorial2, 1); }
