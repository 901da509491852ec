#pragma once

#include <array>
#include <optional>
#include <string>

#include "shop/ShopItemManager.h"

// What the player owns that a shop row shows: the permanent levels, the premium characters and
// the look of the player's character.
struct ShopOwnedLevels {
    int autoTapper = 0;
    int offlineLevel = 0;
    int cryptoDoubler = 0;
    int cryptoBoost = 0;
    int dailyGems = 0;
    int removeAds = 0;
    bool female = false;
    std::array<bool, ShopItemManager::PremiumCharacterCount> characters{};

    // From the running game when there is one, the stored values otherwise.
    static ShopOwnedLevels Current();
    bool OwnsCharacter(int id) const { return id >= 0 && id < static_cast<int>(characters.size()) && characters[id]; }
};

// The icon table a row's picture comes from; the row's scene data holds the tables.
enum class ShopIconTable { None, AutoTapper, DailyGems, CryptoDoubler, CryptoValue, Characters };

// How one catalogue row looks for what the player owns: a plain value worked out without the
// scene, so every tier of every row can be checked in a table.
struct ShopRowLook {
    bool hidden = false;
    bool buttonEnabled = true;
    // No price, the purchased mark shown.
    bool soldOut = false;
    // An owned premium character: the store button reads "SELECT" and costs nothing.
    bool select = false;
    std::optional<std::string> title;
    std::optional<std::string> text;
    ShopIconTable iconTable = ShopIconTable::None;
    int icon = -1;

    // IS_PURCHASED_ITEM: the owned-level twin of an offer row.
    static ShopRowLook For(ShopItemManager::ItemType type, const ShopOwnedLevels& owned, bool isPurchasedItem,
                           int characterID);
};

// The product key a store row asks for, by its pack id and the player's levels; PREVIOUS stays
// for a pack without a next level and for rows whose key is set in the scene.
std::string StoreIdForPack(const std::string& packId, const ShopOwnedLevels& owned, const std::string& previous);

// A number as the rows write it: 20, 1.5, 200 (no trailing zeros, no float noise).
std::string ShopNumberText(double value);
