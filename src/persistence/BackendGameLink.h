#pragma once

#include <functional>
#include <string>
#include <vector>

// The eight texts of the save-conflict chooser: level, resets, gems and date of each copy.
struct SyncConflictTexts {
    std::string localLevel, localResets, localGems, localDate;
    std::string cloudLevel, cloudResets, cloudGems, cloudDate;
};

// One achievement as the cloud copy carries it.
struct CloudAchievementRecord {
    std::string id;
    double progress = 0.0;
    int lastUnrewardedLevel = -1;
    int highestUnlockedRewardLevel = 0;
};

// What the backend handler, the grant flow and the update check ask of the rest of the game.
// The defaults reach the game core and its neighbours; tests install their own to watch the
// backend side alone. Every hook may be called while no game core exists.
struct BackendGameLink {
    std::function<void()> preStartInitalization;
    std::function<void()> startGame;
    std::function<void(bool)> setReload;
    std::function<void()> loadGameScene;  // loads "scene1"
    std::function<void()> forceAutosave;
    std::function<bool()> isShopOpened;
    std::function<bool()> gameStarted;
    std::function<bool()> gameInitialized;
    std::function<bool()> logosShown;  // IntroLogos::wasShown
    std::function<bool()> tutorialCompleted;
    std::function<void(const SyncConflictTexts&)> showSyncConflictPopup;
    std::function<double()> getGems;
    // False when no game core with a player record exists (the caller then writes the store).
    std::function<bool(int)> addGems;
    std::function<void()> removeAllAddons;
    std::function<void()> updateLeaderboardPlacement;
    std::function<std::vector<CloudAchievementRecord>()> achievements;
    std::function<void()> setCrashReporterUserId;
    // The shop's grant of one catalogue key, and the purchase-complete popup's queue. A grant
    // holding a key the game cannot pay yet waits on the backend, unpaid.
    std::function<bool(const std::string&)> canRewardItem;
    std::function<void(const std::string&)> rewardItem;
    std::function<void(bool)> setIgnoreGemsInPacks;
    std::function<void(const std::string&)> addToPurchaseQueue;
    std::function<void(double)> setPurchaseGemReward;
    // Sets the grant title and shows the first queued entry when there is one.
    std::function<void()> showGrantQueue;
    std::function<void()> quitApplication;

    // The game's own wiring.
    static BackendGameLink Defaults();
    static BackendGameLink& Current();
    static void Install(BackendGameLink link);
};
