#include "persistence/BackendGameLink.h"

#include <utility>

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/SceneManager.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {

PlayerData* RunningPlayer() { return GameCore::instance ? GameCore::instance->GetPlayerData() : nullptr; }

BackendGameLink& Installed() {
    static BackendGameLink link = BackendGameLink::Defaults();
    return link;
}

}  // namespace

BackendGameLink BackendGameLink::Defaults() {
    BackendGameLink link;
    // Still to be completed: GameCore::PreStartInitalization, StartGame, SetReload, ForceAutosave,
    // IsShopOpened, gameStarted, gameInitialized and ShowSyncConflictPopup, once the game core
    // has them; until then the handler's calls end here.
    link.preStartInitalization = [] { platform::Log::Info("Game core: pre-start initialisation asked for"); };
    link.startGame = [] { platform::Log::Info("Game core: start asked for"); };
    link.setReload = [](bool) {};
    link.loadGameScene = [] { engine::SceneManager::LoadScene("scene1"); };
    link.forceAutosave = [] {};
    link.isShopOpened = [] { return false; };
    link.gameStarted = [] { return false; };
    link.gameInitialized = [] { return RunningPlayer() != nullptr; };
    // Still to be completed: IntroLogos::wasShown.
    link.logosShown = [] { return false; };
    link.tutorialCompleted = [] { return platform::PlayerPrefs::GetInt(PlayerPrefKeys::TutorialCompleted) == 1; };
    link.showSyncConflictPopup = [](const SyncConflictTexts&) {
        platform::Log::Warning("Save conflict: the chooser is not available yet");
    };
    link.getGems = [] {
        const PlayerData* player = RunningPlayer();
        return player ? static_cast<double>(player->gems) : 0.0;
    };
    // Still to be completed: GameCore::AddGems (with its save) instead of the player record.
    link.addGems = [](int amount) {
        PlayerData* player = RunningPlayer();
        if (player == nullptr) {
            return false;
        }
        player->AddGems(amount);
        return true;
    };
    // Still to be completed: AddonsHolder::RemoveAllAddons.
    link.removeAllAddons = [] {};
    // Still to be completed: GameUIManager::UpdateLeaderboardPlacement.
    link.updateLeaderboardPlacement = [] {};
    // Still to be completed: the achievement table of AchievementManager, in its order.
    link.achievements = [] { return std::vector<CloudAchievementRecord>{}; };
    // Still to be completed: CrashlyticsLogCreator::SetUserId.
    link.setCrashReporterUserId = [] {};
    // Still to be completed: GlobalStoreHelper::RewardItem and ignoreGemsInPacks, and the shop's
    // PurchaseCompletePopup (AddToQueue, gemReward, SetGrabHandlerTitle, ShowQueue).
    link.rewardItem = [](const std::string& key) { platform::Log::Warning("Grant of " + key + " is not available yet"); };
    link.setIgnoreGemsInPacks = [](bool) {};
    link.addToPurchaseQueue = [](const std::string&) {};
    link.setPurchaseGemReward = [](double) {};
    link.showGrantQueue = [] {};
    link.quitApplication = [] { platform::Log::Info("Quit asked for"); };
    return link;
}

BackendGameLink& BackendGameLink::Current() { return Installed(); }

void BackendGameLink::Install(BackendGameLink link) { Installed() = std::move(link); }
