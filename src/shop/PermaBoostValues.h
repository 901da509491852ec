#pragma once

#include "shop/ShopItemManager.h"

// The values of the permanent upgrades by level.
class PermaBoostValues {
public:
    // A level beyond either end of its table reads as that end, so a damaged stored level can
    // never turn a multiplier into 0 and wipe out all income. The auto-tapper below level 1 is
    // "none" and reads 0; kinds without a table read 0.
    static double GetVal(ShopItemManager::ItemType itemType, int level);

    PermaBoostValues() = delete;
};
