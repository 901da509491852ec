/*
 * Answers add-on questions from three sources: the inventory in AddonsHolder, the player data of
 * the running game, and integers in the preference store. Flags are written as 1 or 0 and read as
 * true only at exactly 1. CurrentAssignAddon is held in memory instead, and AssignCurrentAddonTo
 * consumes it.
 */
#include "addons/AddonGlobals.h"

#include <algorithm>

#include "addons/Addon.h"
#include "addons/AddonsHolder.h"
#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"

using platform::PlayerPrefs;

engine::EngineStatic<std::shared_ptr<Addon>> AddonGlobals::CurrentAssignAddon;

bool AddonGlobals::IsAddonsCountBelowCap() {
    // The cap itself is excluded: with 99 add-ons there is room for one more, with 100 there is
    // none.
    return static_cast<int>(AddonsHolder::GetAllAddons().size()) < AddonsAmountCap;
}

bool AddonGlobals::HasPlayerUnlockedAddons() {
    const PlayerData* player = GameCore::instance != nullptr ? GameCore::instance->GetPlayerData() : nullptr;
    // A prestige keeps add-ons unlocked at a low level: level 3 with prestigeLevel 1 passes, level
    // 10 with prestigeLevel 0 does not. Without a core or player data the answer is false.
    return player != nullptr && (player->level >= UnlockLevel || player->prestigeLevel > 0);
}

bool AddonGlobals::HasUserEverCreatedAddon() { return PlayerPrefs::GetInt(PlayerPrefKeys::HAS_USER_CREATED_FIRST_ADDON) == 1; }

void AddonGlobals::SetHasUserEverCreatedAddon(bool created) {
    PlayerPrefs::SetInt(PlayerPrefKeys::HAS_USER_CREATED_FIRST_ADDON, created ? 1 : 0);
}

int AddonGlobals::CurrentAddonsTutorialStep() { return PlayerPrefs::GetInt(PlayerPrefKeys::ADDONS_TUTORIAL_STEP); }

void AddonGlobals::SetCurrentAddonsTutorialStep(int step) { PlayerPrefs::SetInt(PlayerPrefKeys::ADDONS_TUTORIAL_STEP, step); }

bool AddonGlobals::HasUserDoneCraftingTutorial() {
    return PlayerPrefs::GetInt(PlayerPrefKeys::HAS_USER_DONE_ADDON_CRAFTING_TUTORIAL) == 1;
}

void AddonGlobals::SetHasUserDoneCraftingTutorial(bool done) {
    PlayerPrefs::SetInt(PlayerPrefKeys::HAS_USER_DONE_ADDON_CRAFTING_TUTORIAL, done ? 1 : 0);
}

int AddonGlobals::DailyComponentOfferPopupCount() {
    return PlayerPrefs::GetInt(PlayerPrefKeys::DAILY_COMPONENTS_OFFER_POPUP_COUNT);
}

void AddonGlobals::SetDailyComponentOfferPopupCount(int count) {
    PlayerPrefs::SetInt(PlayerPrefKeys::DAILY_COMPONENTS_OFFER_POPUP_COUNT, count);
}

int AddonGlobals::PremiumPityCountdown() { return PlayerPrefs::GetInt(PlayerPrefKeys::PREMIUM_BOX_PITY_COUNT); }

void AddonGlobals::SetPremiumPityCountdown(int countdown) {
    PlayerPrefs::SetInt(PlayerPrefKeys::PREMIUM_BOX_PITY_COUNT, countdown);
}

bool AddonGlobals::DidInitializePityCountdown() {
    return PlayerPrefs::GetInt(PlayerPrefKeys::PREMIUM_BOX_PITY_COUNT_INITIALIZED) == 1;
}

void AddonGlobals::SetDidInitializePityCountdown(bool initialized) {
    PlayerPrefs::SetInt(PlayerPrefKeys::PREMIUM_BOX_PITY_COUNT_INITIALIZED, initialized ? 1 : 0);
}

bool AddonGlobals::DidCheckForPlayerReveievedExistingPlayerLootboxes() {
    // Must be read before the write below, which overwrites the old answer.
    const bool checked = PlayerPrefs::GetInt(PlayerPrefKeys::DID_CHECK_FOR_EXISTING_PLAYER_LOOTBOXES) == 1;
    PlayerPrefs::SetInt(PlayerPrefKeys::DID_CHECK_FOR_EXISTING_PLAYER_LOOTBOXES, 1);
    return checked;
}

bool AddonGlobals::ShouldUserReceiveExistingPlayerLootboxes() {
    // The left operand runs first and stores its mark even while add-ons are locked, so a player
    // who unlocks them after that check gets false. Swapping the operands would leave the mark
    // unset for locked players.
    return !DidCheckForPlayerReveievedExistingPlayerLootboxes() && HasPlayerUnlockedAddons();
}

bool AddonGlobals::AssignCurrentAddonTo(Generator& generator) {
    const std::shared_ptr<Addon> waiting = CurrentAssignAddon.Get();
    // The local copy of the shared pointer keeps the add-on alive past this reset. Clearing before
    // the checks means that a failed attempt ends the wait too.
    CurrentAssignAddon.Get().reset();
    if (waiting == nullptr) return false;
    const auto& owned = AddonsHolder::GetAllAddons();
    // Shared pointers compare by address, so this looks for the very same object, not for an
    // add-on with equal values.
    if (std::find(owned.begin(), owned.end(), waiting) == owned.end()) return false;
    waiting->SetGenerator(generator);
    return true;
}
