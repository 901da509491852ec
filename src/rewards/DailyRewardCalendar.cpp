/*
 * Works out what the login calendar shows, then pays and records today's tile. Current combines
 * the stored day with SaveGameManager's availability into one state per tile, and Collect uses
 * that same view to choose the tile to pay. Collect closes today's reward and advances the stored
 * day before Pay hands out gems, boosts or a box through the host callbacks, and it asks the host
 * to save last. The stored day runs from 0 to 30, where 30 means that the last tile has been
 * collected.
 */
#include "rewards/DailyRewardCalendar.h"

#include <algorithm>

#include "core/PlayerPrefKeys.h"
#include "persistence/SaveGameManager.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "rewards/RewardManager.h"

using platform::PlayerPrefs;

DailyRewardCalendar::DailyRewardCalendar(std::vector<DailyRewardTile> tiles, DailyRewardHost host)
    : tiles_(std::move(tiles)), host_(std::move(host)) {
    if (tiles_.size() != static_cast<std::size_t>(dailyRewardTotalCount)) {
        platform::Log::Warning("The login calendar has " + std::to_string(tiles_.size()) + " tiles instead of " +
                               std::to_string(dailyRewardTotalCount) + "; the missing ones pay nothing");
    }
}

int DailyRewardCalendar::StoredDay() {
    const int stored = PlayerPrefs::GetInt(PlayerPrefKeys::dailyRewardCurrentDay);
    // The upper bound is 30 and not 29, because collecting the last tile, index 29, stores 30.
    const int day = std::clamp(stored, 0, dailyRewardTotalCount);
    if (day != stored) {
        platform::Log::Warning(std::string("Stored ") + PlayerPrefKeys::dailyRewardCurrentDay + " " +
                               std::to_string(stored) + " is outside 0.." + std::to_string(dailyRewardTotalCount) +
                               "; " + std::to_string(day) + " is used");
    }
    return day;
}

int DailyRewardCalendar::DaysTotal() { return PlayerPrefs::GetInt(PlayerPrefKeys::dailyRewardDaysTotal); }

DailyRewardCalendar::View DailyRewardCalendar::Current() const {
    View view;
    view.rewardOpen = SaveGameManager::IsDailyRewardAvailable();
    view.currentDay = StoredDay();
    if (!view.rewardOpen) {
        // The day just collected is the last one shown.
        view.currentDay = std::max(0, view.currentDay - 1);
    } else if (view.currentDay >= dailyRewardTotalCount) {
        // A finished calendar starts over only once a new reward opens. Until then a stored 30
        // takes the branch above and shows day 29 with all tiles claimed.
        view.currentDay = 0;
    }
    view.tiles.resize(static_cast<std::size_t>(dailyRewardTotalCount), TileState::Future);
    for (int d = 0; d < dailyRewardTotalCount; ++d) {
        TileState& state = view.tiles[static_cast<std::size_t>(d)];
        // This test must come before the <= test, which would also match the current tile. With a
        // stored 3 and the reward open, tiles 0 to 2 are claimed, 3 is claimable and the rest are
        // future.
        if (d == view.currentDay && view.rewardOpen) {
            state = TileState::Claimable;
        } else if (d <= view.currentDay) {
            state = TileState::Claimed;
        }
    }
    return view;
}

std::optional<DailyRewardCalendar::Collected> DailyRewardCalendar::Collect() {
    const View view = Current();
    if (!view.rewardOpen) {
        return std::nullopt;
    }
    Collected collected;
    collected.rewardDay = view.currentDay;
    SaveGameManager::DisableDailyReward();
    // Counted from the wrapped day, so the first tile of a second round stores 1, not 31. The
    // total below keeps growing across rounds.
    PlayerPrefs::SetInt(PlayerPrefKeys::dailyRewardCurrentDay, collected.rewardDay + 1);
    PlayerPrefs::SetInt(PlayerPrefKeys::dailyRewardDaysTotal, DaysTotal() + 1);
    collected.lootbox = Pay(collected.rewardDay);
    if (host_.save) {
        host_.save();
    }
    return collected;
}

std::optional<Lootboxes::LootboxType> DailyRewardCalendar::Pay(int index) const {
    // A calendar with too few tiles can still reach a day beyond its list; Collect has then
    // recorded the day, and nothing is paid for it.
    if (index < 0 || index >= static_cast<int>(tiles_.size())) {
        return std::nullopt;
    }
    const DailyRewardTile& tile = tiles_[static_cast<std::size_t>(index)];
    if (tile.gemAmount > 0 && host_.addGems) {
        host_.addGems(tile.gemAmount);
    }
    std::optional<Lootboxes::LootboxType> box;
    using B = DailyRewardBoostType;
    switch (tile.boostType) {
        case B::boostGift4:
            if (host_.startGiftFiesta) {
                // Levels start at 0, so the kinds ending in 4 pay at level 3 and boostProd5 at
                // level 4.
                const std::vector<int> fiesta = RewardManager::CalcReward("FIESTA", 3);
                host_.startGiftFiesta(fiesta.empty() ? 0 : fiesta.front(), 3);
            }
            break;
        case B::boostProd4:
            if (host_.productionBoost) host_.productionBoost(RewardManager::CalcReward("GEN", 3), 3);
            break;
        case B::boostProd5:
            if (host_.productionBoost) host_.productionBoost(RewardManager::CalcReward("GEN", 4), 4);
            break;
        case B::boostTap4:
            if (host_.tapBoost) host_.tapBoost(RewardManager::CalcReward("TAP", 3), 3);
            break;
        case B::box0:
        case B::box1:
        case B::box2:
            // Relies on box0 to box2 being consecutive and in the order of LootboxType's values:
            // box2 is 7 and box0 is 5, which gives lootbox type 2.
            box = static_cast<Lootboxes::LootboxType>(static_cast<int>(tile.boostType) - static_cast<int>(B::box0));
            if (host_.addLootbox) host_.addLootbox(*box);
            break;
        case B::noBoost:
            break;
    }
    // The last tile, index 29, adds a level 4 production boost on top of its own contents.
    if (index + 1 == dailyRewardTotalCount && host_.productionBoost) {
        host_.productionBoost(RewardManager::CalcReward("GEN", 4), 4);
    }
    return box;
}
