#pragma once

#include "addons/Addon.h"
#include "addons/LootboxesDataAccessor.h"

// Analytics of boxes bought and opened and add-ons crafted. All three use the one app-analytics
// name "addons_lootbox_bought" with a "type" parameter.
class AddonsAnalytics {
public:
    static void SendBoughtAnalyticsEvent(Lootboxes::LootboxType type);
    static void SendUnboxedAnalyticsEvent(Lootboxes::LootboxType type);
    static void SendCraftedAnalyticsEvent(AddonRarity rarity);

    AddonsAnalytics() = delete;
};
