#pragma once

#include <memory>

#include "engine/EngineStatic.h"

class Addon;
class Generator;

// The add-on rules every screen consults and the add-on flags kept in the preference store
// (a missing key reads 0).
class AddonGlobals {
public:
    static constexpr int UnlockLevel = 11;
    static constexpr int AddonsAmountCap = 100;

    static bool IsAddonsCountBelowCap();
    // Player level 11 or a hype reset done.
    static bool HasPlayerUnlockedAddons();
    static bool HasUserEverCreatedAddon();
    static void SetHasUserEverCreatedAddon(bool created);
    static int CurrentAddonsTutorialStep();
    static void SetCurrentAddonsTutorialStep(int step);
    static bool HasUserDoneAddonsTutorial() { return CurrentAddonsTutorialStep() == 3; }
    static bool HasUserDoneCraftingTutorial();
    static void SetHasUserDoneCraftingTutorial(bool done);
    // The components offers made today, kept in the preference store.
    static int DailyComponentOfferPopupCount();
    static void SetDailyComponentOfferPopupCount(int count);
    // The Epic box's pity countdown and whether the first Epic box has set it.
    static int PremiumPityCountdown();
    static void SetPremiumPityCountdown(int countdown);
    static bool DidInitializePityCountdown();
    static void SetDidInitializePityCountdown(bool initialized);
    // False the first time it is read, true ever after (the read stores the mark).
    static bool DidCheckForPlayerReveievedExistingPlayerLootboxes();
    static bool ShouldUserReceiveExistingPlayerLootboxes();

    // The add-on just unboxed while the player chooses its miner.
    static engine::EngineStatic<std::shared_ptr<Addon>> CurrentAssignAddon;
    // Puts the waiting add-on on the miner and stops waiting; false (nothing moves) when none
    // waits or it is no longer in the inventory. The caller saves.
    static bool AssignCurrentAddonTo(Generator& generator);

    AddonGlobals() = delete;
};
