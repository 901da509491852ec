#pragma once

class IQuest;

// The quest box counter: one Normal box for every ten finished quests, at most once a day. The
// progress and the day's cooldown are kept in the preference store.
class QuestLootboxHandler {
public:
    static constexpr int RequiredProgress = 10;

    static int CurrentProgress();
    static void SetCurrentProgress(int progress);
    static bool IsQuestLootboxOnCooldown();
    static void SetIsQuestLootboxOnCooldown(bool onCooldown);
    static float NormalizedProgress() { return static_cast<float>(CurrentProgress()) / RequiredProgress; }
    static bool CanUserReceiveQuestLootbox() { return CurrentProgress() >= RequiredProgress && !IsQuestLootboxOnCooldown(); }

    // Counts a quest done for the first time; nothing before add-ons unlock or while the day's
    // box was taken. The progress stops at the box.
    static void HandleQuestFinished(const IQuest& quest);
    static void HandleLootboxClaimed();

    QuestLootboxHandler() = delete;
};
