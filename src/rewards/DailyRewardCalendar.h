#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "addons/LootboxesDataAccessor.h"

// The prize kinds of a calendar tile besides its gems.
enum class DailyRewardBoostType { noBoost = 0, boostGift4, boostProd4, boostProd5, boostTap4, box0, box1, box2 };

// One tile's contents (scene data).
struct DailyRewardTile {
    int gemAmount = 0;
    DailyRewardBoostType boostType = DailyRewardBoostType::noBoost;
    bool isBigReward = false;
};

// What the calendar pays through; missing effects are skipped.
struct DailyRewardHost {
    std::function<void(int gems)> addGems;
    std::function<void(int count, int level)> startGiftFiesta;
    std::function<void(const std::vector<int>& values, int level)> productionBoost;
    std::function<void(const std::vector<int>& values, int level)> tapBoost;
    std::function<void(Lootboxes::LootboxType)> addLootbox;
    std::function<void()> save;
};

// The 30-day login calendar: which tile is next, whether today's is still open, and the payout of
// a tile. A collection is recorded, paid and saved in one step; the popup only delays its
// visuals, so a quit right after the press keeps the reward.
class DailyRewardCalendar {
public:
    static constexpr int dailyRewardTotalCount = 30;

    enum class TileState { Future, Claimable, Claimed };
    struct View {
        int currentDay = 0;  // the tile the title names, 0-based
        bool rewardOpen = false;
        std::vector<TileState> tiles;
        std::string Title() const { return "DAY " + std::to_string(currentDay + 1); }
    };

    explicit DailyRewardCalendar(std::vector<DailyRewardTile> tiles, DailyRewardHost host = {});

    // The stored next tile, 0..30; a synced or damaged value outside that is clamped with a warning.
    static int StoredDay();
    static int DaysTotal();

    // What the popup shows now.
    View Current() const;

    struct Collected {
        int rewardDay = 0;                                // the tile just paid, 0-based
        std::optional<Lootboxes::LootboxType> lootbox;  // a box tile: the overlay to open
    };
    // Collects today's tile: marks the day, stores the next index and the total, pays, saves.
    // Nothing when today's reward is already collected.
    std::optional<Collected> Collect();

    const std::vector<DailyRewardTile>& Tiles() const { return tiles_; }

private:
    std::optional<Lootboxes::LootboxType> Pay(int index) const;

    std::vector<DailyRewardTile> tiles_;
    DailyRewardHost host_;
};
