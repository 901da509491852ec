#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/EngineStatic.h"
#include "engine/Event.h"

// One flag per hype item of the current hype level (1 owned). The record shares the array
// with whoever handed it in (the hype rules mark items in place), so it is held, not copied.
using PrestigeItemsOwned = std::shared_ptr<std::array<std::int32_t, 3>>;

using PlayerLevelChangedEvent = engine::Event<>;

// The player's state in memory. It never touches storage and never checks balances: the game
// core's facade and the callers do that. Fields are read directly; they change through the
// operations below.
class PlayerData {
public:
    static engine::StaticEventOf<PlayerLevelChangedEvent> OnPlayerLevelChanged;

    PlayerData(std::int32_t gems, double cash, std::int32_t tapLevel, std::int32_t timesTapped, double minedInQuest,
               std::int32_t prestigeLevel, PrestigeItemsOwned pItemsOwned, double offlineCoins, double secondsGone,
               std::int32_t permaBoostAutoMiner, std::int32_t permaBoostOfflineLevel,
               std::int32_t permaBoostCoinWithCash, std::int32_t permaBoostCoinWithGems, std::int32_t maxFreeGems,
               std::int32_t openedGifts, double cashTotalSession, std::int32_t level, std::int32_t dailyGems,
               double lifetimeCash, std::int32_t permaRemoveAds);

    void AddCash(double newCash);
    void RemoveCash(double costs) { cash -= costs; }
    void ResetTotalCashSession() { cashTotalSession = 0; }

    void AddGems(std::int32_t n) { gems += n; }
    void RemoveGems(std::int32_t n) { gems -= n; }
    void SetGems(std::int32_t n) { gems = n; }

    void AddTapLevel(std::int32_t n) { tapLevel += n; }
    void ResetTapLevel();
    void AddTap() { timesTapped += 1; }
    void AddTaps(std::int32_t n) { timesTapped += n; }

    void AddMinedInQuest(double x) { minedInQuest += x; }
    void SetMinedInQuest(double x) { minedInQuest = x; }

    void SetPrestigeLevel(std::int32_t p);
    void SetPitemsOwned(PrestigeItemsOwned items) { pItemsOwned = std::move(items); }

    void AddOfflineCoins(double x) { offlineCoins += x; }
    void AddOfflineTime(double s) { secondsGone += s; }
    void RefreshOfflineCoins() {
        offlineCoins = 0;
        secondsGone = 0;
    }
    void RefreshOfflineDoubleTime() { secondsGone = 0; }

    // The permanent levels only rise, unless a developer reset asks to set them anyway.
    void SetPermaBoostAutoMiner(std::int32_t level, bool debugReset) { Raise(permaBoostAutoMiner, level, debugReset); }
    void SetPermaBoostOfflineLevel(std::int32_t level, bool debugReset) { Raise(permaBoostOfflineLevel, level, debugReset); }
    void SetPermaBoostCoinWithCash(std::int32_t level, bool debugReset) { Raise(permaBoostCoinWithCash, level, debugReset); }
    void SetPermaBoostCoinWithGems(std::int32_t level, bool debugReset) { Raise(permaBoostCoinWithGems, level, debugReset); }
    void SetMaxFreeGems(std::int32_t level, bool debugReset) { Raise(maxFreeGems, level, debugReset); }
    void SetPermaRemoveAds(std::int32_t value) { permaRemoveAds = value; }

    void AddOpenedGift() { openedGifts += 1; }
    std::int32_t GetOpenedGifts() const { return openedGifts; }

    void SetPlayerLevel(std::int32_t newLevel);

    void AddDailyGems(std::int32_t n) { dailyGems += n; }
    void SetDailyGems(std::int32_t n) { dailyGems = n; }

    std::int32_t gems = 0;
    double cash = 0;
    double cashTotalSession = 0;
    std::int32_t tapLevel = 0;
    double lifetimeCash = 0;
    std::int32_t timesTapped = 0;
    double minedInQuest = 0;
    std::int32_t prestigeLevel = 0;
    PrestigeItemsOwned pItemsOwned;
    double offlineCoins = 0;
    double secondsGone = 0;
    std::int32_t permaBoostAutoMiner = 0;
    std::int32_t permaBoostOfflineLevel = 0;
    std::int32_t permaBoostCoinWithCash = 0;
    std::int32_t permaBoostCoinWithGems = 0;
    std::int32_t maxFreeGems = 0;
    std::int32_t permaRemoveAds = 0;
    std::int32_t openedGifts = 0;
    std::int32_t level = 0;
    std::int32_t dailyGems = 0;
    double highestCashInPlaySession = 0;  // not stored; starts at 0 with every record

private:
    static void Raise(std::int32_t& field, std::int32_t level, bool debugReset) {
        if (level > field || debugReset) {
            field = level;
        }
    }
};
