/*
 * Connects the backend's table of hooks to the game core, shop, add-ons, achievements and popups.
 * Defaults() builds the game's own table, Current() hands out the one in force and Install()
 * replaces it as a whole. The hooks capture nothing: those that need the core or the popup look it
 * up when they run, so a table built before a scene load keeps working after it.
 */
#include "persistence/BackendGameLink.h"

#include "norvane/CrashlyticsLogCreator.h"

#include <utility>

#include "engine/EngineStatic.h"
#include "addons/AddonsHolder.h"
#include "core/GameCore.h"
#include "core/IntroLogos.h"
#include "core/PlayerData.h"
#include "engine/SceneManager.h"
#include "platform/Log.h"
#include "rewards/AchievementManager.h"
#include "shop/GlobalStoreHelper.h"
#include "shop/PurchaseCompletePopup.h"
#include "ui/GameUIManager.h"
#include "ui/TutorialManager.h"

namespace {

// Null in two cases, no game core and a core without a player record, so callers need only one
// test.
PlayerData* RunningPlayer() { return GameCore::instance ? GameCore::instance->GetPlayerData() : nullptr; }

BackendGameLink& Installed() {
    // Built at the first use, so Current() works without an earlier Install() and does not depend
    // on the order in which other files' statics are set up.
    static engine::EngineStatic<BackendGameLink> link{BackendGameLink::Defaults()};
    return link.Get();
}

}  // namespace

BackendGameLink BackendGameLink::Defaults() {
    BackendGameLink link;
    link.preStartInitalization = [] {
        if (GameCore::instance) GameCore::instance->PreStartInitalization();
    };
    link.startGame = [] {
        if (GameCore::instance) GameCore::instance->StartGame();
    };
    link.setReload = [](bool reload) { GameCore::SetReload(reload); };
    link.loadGameScene = [] { engine::SceneManager::LoadScene("scene1"); };
    link.forceAutosave = [] {
        if (GameCore::instance) GameCore::instance->ForceAutosave();
    };
    // The null test comes first and short-circuits, so without a core the answer is false and
    // nothing is dereferenced. The two hooks below it work the same way.
    link.isShopOpened = [] { return GameCore::instance != nullptr && GameCore::instance->IsShopOpened(); };
    link.gameStarted = [] { return GameCore::instance != nullptr && GameCore::instance->gameStarted; };
    link.gameInitialized = [] { return GameCore::instance != nullptr && GameCore::instance->gameInitialized; };
    link.logosShown = [] { return IntroLogos::wasShown.Get(); };
    link.tutorialCompleted = [] { return TutorialManager::tutorialCompleted.Get(); };
    link.showSyncConflictPopup = [](const SyncConflictTexts& t) {
        // Without a core the conflict stays undecided: the warning is logged, neither copy is
        // chosen and the caller gets no sign of it.
        if (GameCore::instance == nullptr) {
            platform::Log::Warning("Save conflict without a game core to ask the player");
            return;
        }
        GameCore::instance->ShowSyncConflictPopup(t.localLevel, t.localResets, t.localGems, t.localDate, t.cloudLevel,
                                                  t.cloudResets, t.cloudGems, t.cloudDate);
    };
    // Without a core this reads 0.0, which a caller cannot tell from a player who has no gems.
    link.getGems = [] { return GameCore::instance ? GameCore::instance->GetGems() : 0.0; };
    link.addGems = [](int amount) {
        // Goes through RunningPlayer() because a core alone is not enough: one without a player
        // record must answer false too, so that the caller credits the gems itself.
        if (RunningPlayer() == nullptr) {
            return false;
        }
        GameCore::instance->AddGems(amount);
        return true;
    };
    // Each add-on leaves its miner first, so the all-miners share is back at 0 for the new state.
    link.removeAllAddons = [] { AddonsHolder::RemoveAllAddons(); };
    link.updateLeaderboardPlacement = [] {
        if (GameUIManager* hub = GameUIManager::Of(GameCore::instance.Get())) hub->UpdateLeaderboardPlacement();
    };
    link.achievements = [] {
        // Before the game has started the store holds the latest values; an empty list here
        // would wipe the cloud's achievements.
        std::vector<Achievement> stored;
        // Points either at the manager's live table, which avoids a copy, or at the local one.
        // That local is declared outside the branch because the loop below still reads it.
        const std::vector<Achievement>* table = nullptr;
        if (AchievementManager* manager = AchievementManager::instance) {
            table = &manager->GetAchievementDict();
        } else {
            stored = AchievementManager::LoadStoredTable();
            table = &stored;
        }
        std::vector<CloudAchievementRecord> records;
        records.reserve(table->size());
        for (const Achievement& achievement : *table) {
            // Filled by position, so the order must follow CloudAchievementRecord. The last two
            // values are both level numbers, and the compiler would not notice them swapped.
            records.push_back({achievement.id, achievement.progress, achievement.GetLastUnRewardedLevel(),
                               achievement.highestUnlockedRewardLevel});
        }
        return records;
    };
    link.setCrashReporterUserId = [] { CrashlyticsLogCreator::SetUserId(); };
    // A product is only taken off the backend when it can be paid and saved now; otherwise it
    // stays there for a later check.
    link.canRewardItem = [](const std::string& key) {
        GameCore* core = GameCore::instance.Get();
        return GlobalStoreHelper::IsCatalogueKey(key) && core != nullptr && core->CanSaveNow();
    };
    link.rewardItem = [](const std::string& key) { GlobalStoreHelper::RewardItem(key); };
    // The flag is static and outlasts the grant it was set for; a caller that turns it on has to
    // turn it off again.
    link.setIgnoreGemsInPacks = [](bool ignore) { GlobalStoreHelper::ignoreGemsInPacks = ignore; };
    // The grant's confirmation queue; a scene without the popup shows nothing.
    link.addToPurchaseQueue = [](const std::string& key) {
        if (PurchaseCompletePopup* popup = PurchaseCompletePopup::Find()) popup->AddToQueue(key);
    };
    link.setPurchaseGemReward = [](double gems) {
        // Assigned, not added up: 50 followed by 30 leaves 30. Without a popup the amount is
        // dropped.
        if (PurchaseCompletePopup* popup = PurchaseCompletePopup::Find()) popup->gemReward = gems;
    };
    link.showGrantQueue = [] {
        PurchaseCompletePopup* popup = PurchaseCompletePopup::Find();
        if (popup == nullptr) return;
        // The title is set before the queue is shown, so the first entry already appears under it.
        popup->SetGrabHandlerTitle();
        popup->ShowQueue();
    };
    link.quitApplication = [] { platform::Log::Info("Quit asked for"); };
    return link;
}

BackendGameLink& BackendGameLink::Current() { return Installed(); }

// Replaces every hook at once. One left empty throws std::bad_function_call when called, so a
// table with a few changes is best started from Defaults().
void BackendGameLink::Install(BackendGameLink link) { Installed() = std::move(link); }
