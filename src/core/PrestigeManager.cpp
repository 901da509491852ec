/*
 * Works out what the hype levels add to income, prices the items of the current level, and carries
 * out their purchase and the reset. The figures come from the level and three owned flags,
 * combined with tables of shares. Item prices and bonuses are derived from the level in
 * CreatePrestigeItems and have to be rebuilt when it changes. A purchase takes the payment first,
 * then updates the flags and the player record, and last lets the game core and the screens catch
 * up.
 */
#include "core/PrestigeManager.h"

#include <cmath>
#include <memory>

#include "core/GameCore.h"
#include "core/GeneratorManager.h"
#include "core/IGameScreens.h"
#include "platform/Log.h"
#include "platform/TextFormat.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"

namespace {

using platform::TextFormat;

// GetItemName indexes this table with 0 to 11, unlike GetItem, whose ids 0 to 2 pick one of the
// current items.
constexpr std::array<const char*, 12> kItemNames = {
    "Write a Book about Crypto",   "Launch Airbourne Advertisment", "Give a Talk about Crypto",
    "Give away Free Face Tattoos", "Organize a Crypto Convention",  "Support Crypto Lobbying",
    "Publish a Clickbait Article", "Produce a Crypto Rap",          "Invent a Crypto Meme",
    "Do a Mining Livestream",      "Star in a Movie about Crypto",  "Build a Crypto Monument",
};

void AddToAchievement(const char* id) {
    if (AchievementManager::instance != nullptr) {
        AchievementManager::instance->AddToAchievementProgress(id, 1);
    }
}

// The top bar shows what one coin is worth now that the bonus changed.
void RefreshCoinValue(const GameCore& core) {
    if (const auto screens = core.gameUI.lock()) {
        screens->RefreshCoinValue(core.GetCashForCoins(1));
    }
}

}  // namespace

// Sets the level and flags only; prices and bonuses are filled in by CreatePrestigeItems, which
// RefreshPrestigeSettings also calls.
PrestigeManager::PrestigeManager(int level, const PrestigeItemsOwned& itemsOwned) : prestigeLevel(level) {
    SetOwned(itemsOwned);
}

// Copies the flags, so a later change in the shared array needs another call. A null array means
// nothing is owned.
void PrestigeManager::SetOwned(const PrestigeItemsOwned& itemsOwned) {
    ownedItem1 = itemsOwned && (*itemsOwned)[0] == 1;
    ownedItem2 = itemsOwned && (*itemsOwned)[1] == 1;
    ownedItem3 = itemsOwned && (*itemsOwned)[2] == 1;
}

void PrestigeManager::RefreshPrestigeSettings(int level, const PrestigeItemsOwned& itemsOwned) {
    prestigeLevel = level;
    SetOwned(itemsOwned);
    CreatePrestigeItems();
}

double PrestigeManager::GetBasePercentage(int level) const {
    if (level == -1) {
        level = prestigeLevel;
    }
    if (level + 1 <= 9) {
        return basePercentage;
    }
    // Levels count from 0, so this starts at level 9, where floor(10 / 5) - 1 adds 1.0. The next
    // step is level 14, where floor(15 / 5) - 1 adds 2.0.
    return basePercentageLateGame + 1.0 * (std::floor((level + 1) / 5.0) - 1.0);
}

double PrestigeManager::LevelWeight(int level) const { return level == 0 ? 1.0 : std::pow(percentageGrowthRate, level); }

// Returns whole percent: a sum of 0.15 gives 15. At level 2, levels 0 and 1 count with all their
// shares, the reset's included, and level 2 only with its owned items; after a reset level 2
// counts in full and the flags no longer matter.
double PrestigeManager::GetPrestigeBonus(bool afterReset) const {
    double sum = 0;
    const int finishedLevels = prestigeLevel + (afterReset ? 1 : 0);
    for (int j = 0; j < finishedLevels; ++j) {
        const double weight = LevelWeight(j);
        const double base = GetBasePercentage(j);
        for (const double share : bonusShares) {
            sum += weight * (base * share);
        }
    }
    if (!afterReset) {
        const double weight = LevelWeight(prestigeLevel);
        const double base = GetBasePercentage(prestigeLevel);
        const std::array<bool, 3> owned = {ownedItem1, ownedItem2, ownedItem3};
        for (std::size_t k = 0; k < owned.size(); ++k) {
            if (owned[k]) {
                sum += weight * (base * bonusShares[k]);
            }
        }
    }
    return TextFormat::RoundHalfEven(100 * sum);
}

void PrestigeManager::CreatePrestigeItems() {
    // The price follows a generator three places further on per level: number 15 at level 0, 21 at
    // level 2.
    baseCosts = TextFormat::RoundHalfEven(GeneratorManager::GetInitialCostsOfGeneratorByNumber(3 * prestigeLevel + 15));
    const double weight = LevelWeight(prestigeLevel);
    const double base = GetBasePercentage(prestigeLevel);
    const auto item = [&](const char* description, std::size_t share) {
        // The same product as in GetPrestigeBonus, so an item's bonus is what it adds to the sum
        // there before rounding.
        return PrestigeItem{description, weight * (base * bonusShares[share]),
                            TextFormat::RoundHalfEven(baseCosts * costShares[share])};
    };
    pItem1 = item("HYPE ITEM 1", 0);
    pItem2 = item("HYPE ITEM 2", 1);
    pItem3 = item("HYPE ITEM 3", 2);
    masterItem = item("RESET ITEM", 3);
}

// The pointer leads into this manager, and the next CreatePrestigeItems overwrites the item in
// place.
const PrestigeItem* PrestigeManager::GetItem(int id) const {
    switch (id) {
        case 0: return &pItem1;
        case 1: return &pItem2;
        case 2: return &pItem3;
        default: return nullptr;
    }
}

std::string PrestigeManager::GetItemName(int id) const {
    if (id < 0 || id >= static_cast<int>(kItemNames.size())) {
        return "";
    }
    return kItemNames[static_cast<std::size_t>(id)];
}

void PrestigeManager::BuyPrestigeItem(int id) {
    GameCore* core = GameCore::instance;
    if (core == nullptr || !core->playerData) {
        return;
    }
    const PrestigeItem* item = GetItem(id);
    const std::array<int, 3> icons{core->prestigeValues.icon_id1, core->prestigeValues.icon_id2,
                                   core->prestigeValues.icon_id3};
    const int iconId = id >= 0 && id < 3 ? icons[static_cast<std::size_t>(id)] : -1;
    // The price is paid before anything is owned: a refused payment (short cash, or a price that
    // grew past any cash) leaves the item for sale.
    if (!core->RemoveCash(item != nullptr ? item->price : 0.0)) {
        return;
    }
    if (id == 0) ownedItem1 = true;
    if (id == 1) ownedItem2 = true;
    if (id == 2) ownedItem3 = true;
    // Building the array from all three flags keeps earlier purchases: owning the first item and
    // buying id 2 gives 1, 0, 1. Holders of the old array do not see the change.
    core->playerData->SetPitemsOwned(std::make_shared<std::array<std::int32_t, 3>>(
        std::array<std::int32_t, 3>{ownedItem1 ? 1 : 0, ownedItem2 ? 1 : 0, ownedItem3 ? 1 : 0}));
    core->RefreshPrestige(true);
    AddToAchievement(AchievementKeys::BUY_PRESTIGE_ITEMS);
    RefreshCoinValue(*core);
    if (iconId >= 0 && core->characterHandler) {
        core->characterHandler->ShowHypeUnlockReaction(iconId);
    }
    core->TryShowVehicleUpgrade();
}

void PrestigeManager::BuyResetItem() {
    GameCore* core = GameCore::instance;
    if (core == nullptr) {
        return;
    }
    // A refused payment does not stop the reset: the reset removes all cash anyway.
    core->RemoveCash(masterItem.price);
    core->Reset();
    AddToAchievement(AchievementKeys::BUY_PRESTIGE_RESET);
    RefreshCoinValue(*core);
}

// Logs 30 levels counted from 1, hence n - 1 in the formulas. The total is rounded for printing
// only, so rounding errors do not add up.
void PrestigeManager::PrintPrestigeData() const {
    double total = 0;
    for (int n = 1; n <= 30; ++n) {
        const double share = bonusShares[0] + bonusShares[1] + bonusShares[2] + bonusShares[3];
        const double value = 100 * LevelWeight(n - 1) * GetBasePercentage(n - 1) * share;
        total += value;
        platform::Log::Info("Level " + std::to_string(n) + " - : " + TextFormat::RoundTrip(value) + "% - " +
                            TextFormat::RoundTrip(TextFormat::RoundHalfEven(total)) + "%");
    }
}
