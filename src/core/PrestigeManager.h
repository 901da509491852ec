#pragma once

#include "core/PlayerData.h"

// The hype rules: the bonus every coin-to-cash conversion applies, the hype items and the reset.
// Still to be completed: the items, their prices and bonuses, and the reset price. For now no
// hype level gives a bonus.
class PrestigeManager {
public:
    PrestigeManager(int prestigeLevel, PrestigeItemsOwned itemsOwned)
        : prestigeLevel_(prestigeLevel), itemsOwned_(std::move(itemsOwned)) {}
    virtual ~PrestigeManager() = default;

    // The bonus in percent; afterReset asks for the bonus the next reset would give.
    virtual double GetPrestigeBonus(bool /*afterReset*/) const { return 0.0; }
    void RefreshPrestigeSettings(int prestigeLevel, PrestigeItemsOwned itemsOwned) {
        prestigeLevel_ = prestigeLevel;
        itemsOwned_ = std::move(itemsOwned);
    }
    // Still to be completed: the next three hype items after a reset.
    void CreateNextItems() {}

    bool ownedItem3 = false;

private:
    int prestigeLevel_;
    PrestigeItemsOwned itemsOwned_;
};
