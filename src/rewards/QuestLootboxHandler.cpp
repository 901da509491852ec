/*
 * Keeps the progress towards the quest lootbox and its cooldown flag in the player preferences, so
 * both last between sessions. Finished quests fill the bar one step at a time; a claim empties it
 * and starts the cooldown, during which quests add nothing.
 */
#include "rewards/QuestLootboxHandler.h"

#include <algorithm>
#include <string>

#include "addons/AddonGlobals.h"
#include "core/PlayerPrefKeys.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

int QuestLootboxHandler::CurrentProgress() {
    const int stored = platform::PlayerPrefs::GetInt(PlayerPrefKeys::QUEST_LOOTBOX_REWARD_PROGRESS);
    if (stored >= 0 && stored <= RequiredProgress) return stored;
    // A cloud copy or an edited store may carry anything: the bar and the grant only know 0..10.
    // The mended value is stored, so the warning comes once.
    const int mended = std::clamp(stored, 0, RequiredProgress);
    platform::Log::Warning(std::string(PlayerPrefKeys::QUEST_LOOTBOX_REWARD_PROGRESS) + " out of range, read as " +
                           std::to_string(mended));
    SetCurrentProgress(mended);
    return mended;
}

void QuestLootboxHandler::SetCurrentProgress(int progress) {
    // Clamped here too, so no caller can store a value that CurrentProgress() would have to mend.
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::QUEST_LOOTBOX_REWARD_PROGRESS, std::clamp(progress, 0, RequiredProgress));
}

bool QuestLootboxHandler::IsQuestLootboxOnCooldown() {
    return platform::PlayerPrefs::GetInt(PlayerPrefKeys::QUEST_LOOTBOX_ON_COOLDOWN) == 1;
}

void QuestLootboxHandler::SetIsQuestLootboxOnCooldown(bool onCooldown) {
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::QUEST_LOOTBOX_ON_COOLDOWN, onCooldown ? 1 : 0);
}

void QuestLootboxHandler::HandleQuestFinished(const IQuest& /*quest*/) {
    // Quests finished while locked or cooling down are not made up for later.
    if (!AddonGlobals::HasPlayerUnlockedAddons() || IsQuestLootboxOnCooldown()) return;
    const int progress = CurrentProgress();
    // A full bar stays full: 9 becomes 10, and at 10 nothing is written.
    if (progress + 1 <= RequiredProgress) SetCurrentProgress(progress + 1);
}

void QuestLootboxHandler::HandleLootboxClaimed() {
    SetCurrentProgress(0);
    // Stays set until SetIsQuestLootboxOnCooldown(false) is called; this handler keeps no timer.
    SetIsQuestLootboxOnCooldown(true);
}
