#pragma once

#include <array>
#include <string>

#include "core/PlayerData.h"
#include "core/PrestigeItem.h"

// The hype rules: the bonus every coin-to-cash conversion applies, the three hype items of the
// current hype level and the reset, with prices that grow with the level. Everything here is
// recomputed from the player's hype level and owned flags; purchases go through the game core
// registered as GameCore::instance.
class PrestigeManager {
public:
    PrestigeManager(int prestigeLevel, const PrestigeItemsOwned& itemsOwned);
    virtual ~PrestigeManager() = default;

    // The bonus in percent, a whole number; afterReset asks for the bonus right after the next
    // reset (the items of the current level then no longer count on their own).
    virtual double GetPrestigeBonus(bool afterReset) const;
    // The level's share multiplier; -1 means the current level.
    double GetBasePercentage(int level) const;

    void RefreshPrestigeSettings(int prestigeLevel, const PrestigeItemsOwned& itemsOwned);
    void CreatePrestigeItems();

    // Buys hype item id (0, 1 or 2): pays first and owns nothing when the payment is refused.
    void BuyPrestigeItem(int id);
    void BuyResetItem();

    std::string GetItemName(int id) const;
    bool IsItem1Owned() const { return ownedItem1; }
    bool IsItem2Owned() const { return ownedItem2; }
    bool IsItem3Owned() const { return ownedItem3; }
    bool AllItemsOwned() const { return ownedItem1 && ownedItem2 && ownedItem3; }
    const PrestigeItem& GetItem1() const { return pItem1; }
    const PrestigeItem& GetItem2() const { return pItem2; }
    const PrestigeItem& GetItem3() const { return pItem3; }
    const PrestigeItem& GetItemMaster() const { return masterItem; }
    // Item id 0..2, or null for any other id.
    const PrestigeItem* GetItem(int id) const;
    int GetPrestigeLevel() const { return prestigeLevel; }

    void PrintPrestigeData() const;

    static constexpr double basePercentage = 1.0;
    static constexpr double basePercentageLateGame = 1.0;
    static constexpr double percentageGrowthRate = 1.5;
    // Single-precision shares widened to double: the rounding of the bonuses depends on them.
    static constexpr std::array<double, 4> bonusShares = {static_cast<double>(0.15f), static_cast<double>(0.25f),
                                                          static_cast<double>(0.35f), static_cast<double>(0.75f)};
    static constexpr std::array<double, 4> costShares = {static_cast<double>(1e-9f), static_cast<double>(1e-6f),
                                                         static_cast<double>(0.001f), static_cast<double>(1.0f)};

    int prestigeLevel = 0;
    bool ownedItem1 = false;
    bool ownedItem2 = false;
    bool ownedItem3 = false;
    double baseCosts = 5e17;
    PrestigeItem pItem1;
    PrestigeItem pItem2;
    PrestigeItem pItem3;
    PrestigeItem masterItem;

private:
    void SetOwned(const PrestigeItemsOwned& itemsOwned);
    double LevelWeight(int level) const;
};
