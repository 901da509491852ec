#include "rewards/QuestLootboxHandler.h"

#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"

bool QuestLootboxHandler::IsQuestLootboxOnCooldown() {
    return platform::PlayerPrefs::GetInt(PlayerPrefKeys::QUEST_LOOTBOX_ON_COOLDOWN) == 1;
}

void QuestLootboxHandler::SetIsQuestLootboxOnCooldown(bool onCooldown) {
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::QUEST_LOOTBOX_ON_COOLDOWN, onCooldown ? 1 : 0);
}
