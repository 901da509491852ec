#pragma once

// The quest lootbox's daily cooldown, kept in the preference store.
// Still to be completed: the box's progress and grant.
class QuestLootboxHandler {
public:
    static bool IsQuestLootboxOnCooldown();
    static void SetIsQuestLootboxOnCooldown(bool onCooldown);

    QuestLootboxHandler() = delete;
};
