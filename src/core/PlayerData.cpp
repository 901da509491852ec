/*
 * Carries out the changes to the player's record that do more than move one number, such as
 * reporting achievement progress, granting a lootbox or announcing a new level. The achievement
 * manager is optional: without one the fields still change and only the reporting is skipped.
 * Where a step compares old and new values, the field is overwritten after the comparison.
 */
#include "core/PlayerData.h"

#include <algorithm>
#include <utility>

#include "addons/LootboxesDataAccessor.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"

engine::StaticEventOf<PlayerLevelChangedEvent> PlayerData::OnPlayerLevelChanged;

namespace {
constexpr std::int32_t kEpicLootboxFromHypeLevel = 20;
}

// A null item array becomes a fresh one of three zeros, so pItemsOwned is set after construction;
// a non-null one stays shared with the caller.
PlayerData::PlayerData(std::int32_t gems_, double cash_, std::int32_t tapLevel_, std::int32_t timesTapped_,
                       double minedInQuest_, std::int32_t prestigeLevel_, PrestigeItemsOwned pItemsOwned_,
                       double offlineCoins_, double secondsGone_, std::int32_t permaBoostAutoMiner_,
                       std::int32_t permaBoostOfflineLevel_, std::int32_t permaBoostCoinWithCash_,
                       std::int32_t permaBoostCoinWithGems_, std::int32_t maxFreeGems_, std::int32_t openedGifts_,
                       double cashTotalSession_, std::int32_t level_, std::int32_t dailyGems_, double lifetimeCash_,
                       std::int32_t permaRemoveAds_)
    : gems(gems_),
      cash(cash_),
      cashTotalSession(cashTotalSession_),
      tapLevel(tapLevel_),
      lifetimeCash(lifetimeCash_),
      timesTapped(timesTapped_),
      minedInQuest(minedInQuest_),
      prestigeLevel(prestigeLevel_),
      pItemsOwned(pItemsOwned_ ? std::move(pItemsOwned_) : std::make_shared<std::array<std::int32_t, 3>>()),
      offlineCoins(offlineCoins_),
      secondsGone(secondsGone_),
      permaBoostAutoMiner(std::max(0, permaBoostAutoMiner_)),
      permaBoostOfflineLevel(std::max(0, permaBoostOfflineLevel_)),
      permaBoostCoinWithCash(std::max(0, permaBoostCoinWithCash_)),
      // Stored as given, even below 0: the value table clamps it when income is computed.
      permaBoostCoinWithGems(permaBoostCoinWithGems_),
      maxFreeGems(std::max(0, maxFreeGems_)),
      permaRemoveAds(std::max(0, permaRemoveAds_)),
      openedGifts(openedGifts_),
      level(level_),
      dailyGems(dailyGems_) {}

void PlayerData::AddCash(double newCash) {
    cash += newCash;
    cashTotalSession += newCash;
    lifetimeCash += newCash;
    // Only a new peak goes further: with a peak of 100, going from 60 to 90 stops here. Spent cash
    // that is earned back therefore reports nothing.
    if (cash <= highestCashInPlaySession) {
        return;
    }
    highestCashInPlaySession = cash;
    AchievementManager* achievements = AchievementManager::instance;
    if (achievements == nullptr) {
        return;
    }
    // Recorded progress can be above this record's peak and must not be lowered: 110 against a
    // recorded 200 is not reported.
    const Achievement* ownDollar = achievements->GetAchievement(AchievementKeys::OWN_DOLLAR);
    if (ownDollar == nullptr || cash >= ownDollar->progress) {
        achievements->SetAchievementProgress(AchievementKeys::OWN_DOLLAR, cash, false);
    }
}

void PlayerData::ResetTapLevel() {
    tapLevel = 0;
    if (AchievementManager::instance != nullptr) {
        AchievementManager::instance->SetAchievementProgress(AchievementKeys::TAP_UPGRADE, 0, false);
    }
}

void PlayerData::SetPrestigeLevel(std::int32_t p) {
    // The box rewards a reset, so setting the same (or a lower) level again grants nothing.
    if (p >= kEpicLootboxFromHypeLevel && p > prestigeLevel) {
        // One box per call, however far the level jumps: 18 to 25 grants a single one.
        Lootboxes::LootboxesDataAccessor::IncreaseLootboxAmount(Lootboxes::LootboxType::Epic, 1);
    }
    prestigeLevel = p;
}

void PlayerData::SetPlayerLevel(std::int32_t newLevel) {
    if (AchievementManager::instance != nullptr) {
        // Levels are held from 0 but reported from 1, so level 4 counts as 5.
        AchievementManager::instance->SetAchievementProgress(AchievementKeys::REACH_LVL, newLevel + 1, false);
    }
    // Set before the event, which carries no arguments, so that listeners reading the record find
    // the new level.
    level = newLevel;
    OnPlayerLevelChanged.Invoke();
}
