#pragma once

#include <optional>
#include <vector>

#include "engine/EngineStatic.h"

// The player level: its cash thresholds within a run, and the queue of levels whose world item
// waits to be announced, presented in its popup and placed. The level itself is
// PlayerData::level; the world items are the slot manager's. Reached through the game core.
class WorldProgress {
public:
    // Raised when a world item has been placed after its popup.
    static engine::StaticEvent<> OnItemPlaced;

    static constexpr double baseCosts = 500;
    static constexpr double costGrowthRate = 6;

    // A new empty queue, filled from the stored "LevelUpQueue" (pieces that are not world item
    // levels are skipped with a warning: the text may come from the cloud copy).
    void Init(double initialSessionCash);
    static double GetCostsForLevel(int level);
    double GetCostsForNextLevel() const;
    double GetCostsForPrevLevel() const;

    // The level-up check after a payment of coins: at most one level per call.
    void UpdateCash(double cash);
    // The player pressed the new-item message.
    void ShowNewItemPopup();
    void PlaceUnlockedItem(int playerLevel);
    void PlaceUnlockedSet(int playerLevel);
    void SaveLevelUpQueue() const;
    void ResetLevelUpQueue();
    void DebugAddItemToQueue(int id);

    const std::vector<int>& Queue() const { return levelUpEventsQueue; }
    int currentVisibleMsgPlayerLevel = 0;
    // The level presented in the open new-item or new-set popup, if one is open.
    std::optional<int> PresentedLevel() const { return presentedLevel_; }
    bool PresentingNewSet() const { return presentingNewSet_; }

private:
    bool CanAnnounce() const;
    void TryAnnounce();
    void HandleNewUnlock(int playerLevel);
    void OnLevelReached(int level);
    void Enqueue(int level);

    std::vector<int> levelUpEventsQueue;
    std::optional<int> presentedLevel_;
    bool presentingNewSet_ = false;
};
