#include "persistence/SaveGameManager.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "addons/AddonsHolder.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/GlobalSettings.h"
#include "core/PlayerPrefKeys.h"
#include "engine/audio/Audio.h"
#include "norvane/AnalyticsManager.h"
#include "persistence/AntiCheatTime.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/VyTime.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/TextFormat.h"

using platform::DateTime;
using platform::PlayerPrefs;
using platform::TextFormat;
using platform::TimeSpan;
using Keys = PlayerPrefKeys;

std::map<std::string, int> SaveGameManager::GeneratorAmount;
std::map<std::string, int> SaveGameManager::GeneratorOfflineLevel;
std::map<std::string, bool> SaveGameManager::GeneratorNotificationSent;
std::map<std::string, bool> SaveGameManager::GeneratorWasOwned;
std::map<std::string, int> SaveGameManager::GeneratorVersion;

namespace {

const TimeSpan kMaxAdBoost = TimeSpan::FromSeconds(SaveGameManager::MaxAdBoostSeconds);

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

struct MinerRecord {
    int owned = 0;
    int offlineLevel = 0;
    bool notificationSent = false;
    bool wasOwned = false;
    int version = 1;
};

// Five fields, or six with the version; any other count of at least five means version 1.
std::optional<MinerRecord> ParseMinerRecord(const std::vector<std::string_view>& fields) {
    if (fields.size() < 5) {
        return std::nullopt;
    }
    const std::optional<int> owned = TextFormat::ParseInt(fields[1]);
    const std::optional<int> offlineLevel = TextFormat::ParseInt(fields[2]);
    const std::optional<bool> notificationSent = TextFormat::ParseBool(fields[3]);
    const std::optional<bool> wasOwned = TextFormat::ParseBool(fields[4]);
    const std::optional<int> version = fields.size() == 6 ? TextFormat::ParseInt(fields[5]) : std::optional<int>(1);
    if (!owned || !offlineLevel || !notificationSent || !wasOwned || !version) {
        return std::nullopt;
    }
    return MinerRecord{*owned, *offlineLevel, *notificationSent, *wasOwned, *version};
}

GeneratorManager* Miners() {
    GameCore* core = GameCore::instance;
    return core != nullptr ? core->genMan.get() : nullptr;
}

bool OwnsAdRemoval() {
    const GameCore* core = GameCore::instance;
    return core != nullptr && core->playerData && core->playerData->permaRemoveAds == 1;
}

std::string AchievementKey(const std::string& id, const char* suffix) { return "ACHIEVEMENT_" + id + suffix; }

// The stored end of the ad boost; nothing running when none or an unreadable date is stored.
// A damaged date must not read as "today at midnight", which can lie ahead of a corrected now.
DateTime StoredAdBoostEnd() {
    const std::string text = PlayerPrefs::GetString(Keys::AD_BOOST_FINISH_DATE);
    if (text.empty()) {
        return DateTime::MinValue();
    }
    return VyTime::TryParse(text).value_or(DateTime::MinValue());
}

void StoreAdBoostEnd(DateTime end) { PlayerPrefs::SetString(Keys::AD_BOOST_FINISH_DATE, VyTime::Serialize(end)); }

}  // namespace

PlayerData SaveGameManager::Load() {
    PlayerData data = PlayerPrefs::GetInt(Keys::FIRSTSTART) <= 0 ? LoadFirstStart() : LoadStoredPlayer();
    LoadGenerators();
    LoadAddons();
    ApplyAudioSettings();
    return data;
}

PlayerData SaveGameManager::LoadFirstStart() {
    PlayerPrefs::SetInt(Keys::FIRSTSTART, 1);
    StoreAdBoostEnd(AntiCheatTime::Now());
    PlayerData data(10, 0.0, 0, 0, 0.0, 0, std::make_shared<std::array<std::int32_t, 3>>(), 0.0, 0.0, 0, 0, 0, 0, 0,
                    0, 0.0, 0, 0, 0.0, 0);
    // Shop grants reach the store before the first load; they must survive it.
    data.SetPermaBoostAutoMiner(PlayerPrefs::GetInt(Keys::PERMA_BOOST_AUTO_MINER), false);
    data.SetPermaBoostOfflineLevel(PlayerPrefs::GetInt(Keys::PERMA_BOOST_OFFLINE_LEVEL), false);
    data.SetPermaBoostCoinWithCash(PlayerPrefs::GetInt(Keys::PERMA_BOOST_COINS_WITH_CASH), false);
    data.SetPermaBoostCoinWithGems(PlayerPrefs::GetInt(Keys::PERMA_BOOST_COINS_WITH_GEMS), false);
    data.SetPermaRemoveAds(PlayerPrefs::GetInt(Keys::PERMA_REMOVE_ADS));
    data.SetMaxFreeGems(PlayerPrefs::GetInt(Keys::MAX_FREE_GEMS), false);
    EnableFreeSpin();
    EnableDailyReward();
    EnableDoubleOfflineCoins();
    SetAdBoostAmount(FirstStartAdBoosts);
    Norvane::Analytics::AnalyticsManager::Instance().TrackEvent("APP_INSTALL");
    return data;
}

PlayerData SaveGameManager::LoadStoredPlayer() {
    auto items = std::make_shared<std::array<std::int32_t, 3>>(std::array<std::int32_t, 3>{
        PlayerPrefs::GetInt(Keys::PRESTIGE_ITEM_1), PlayerPrefs::GetInt(Keys::PRESTIGE_ITEM_2),
        PlayerPrefs::GetInt(Keys::PRESTIGE_ITEM_3)});
    return PlayerData(PlayerPrefs::GetInt(Keys::GEMS), LoadDouble(Keys::CASH), PlayerPrefs::GetInt(Keys::TAP_LEVEL),
                      PlayerPrefs::GetInt(Keys::TIMES_TAPPED), LoadDouble(Keys::MINED_IN_QUEST),
                      PlayerPrefs::GetInt(Keys::PRESTIGE_LEVEL), std::move(items), LoadDouble(Keys::OFFLINE_CASH),
                      LoadDouble(Keys::OFFLINE_TIME), PlayerPrefs::GetInt(Keys::PERMA_BOOST_AUTO_MINER),
                      PlayerPrefs::GetInt(Keys::PERMA_BOOST_OFFLINE_LEVEL),
                      PlayerPrefs::GetInt(Keys::PERMA_BOOST_COINS_WITH_CASH),
                      PlayerPrefs::GetInt(Keys::PERMA_BOOST_COINS_WITH_GEMS), PlayerPrefs::GetInt(Keys::MAX_FREE_GEMS),
                      PlayerPrefs::GetInt(Keys::OPENED_GIFTS), LoadDouble(Keys::CASH_TOTAL_SESSION),
                      PlayerPrefs::GetInt(Keys::PLAYER_LEVEL), PlayerPrefs::GetInt(Keys::DAILY_GEMS),
                      LoadDouble(Keys::MOST_LIFETIME_CASH), PlayerPrefs::GetInt(Keys::PERMA_REMOVE_ADS));
}

void SaveGameManager::ApplyAudioSettings() {
    engine::Audio::SetCategoryVolume("Music", GlobalSettings::IsMusicOn() ? 1.0f : 0.0f);
    engine::Audio::SetCategoryVolume("SFX", GlobalSettings::IsSfxOn() ? 1.0f : 0.0f);
}

void SaveGameManager::Save(const PlayerData& data, bool uploadToCloud) {
    const std::array<std::int32_t, 3> items = data.pItemsOwned ? *data.pItemsOwned : std::array<std::int32_t, 3>{};
    PlayerPrefs::SetInt(Keys::GEMS, data.gems);
    SaveDouble(Keys::CASH, data.cash);
    PlayerPrefs::SetInt(Keys::TAP_LEVEL, data.tapLevel);
    PlayerPrefs::SetInt(Keys::TIMES_TAPPED, data.timesTapped);
    SaveDouble(Keys::MINED_IN_QUEST, data.minedInQuest);
    PlayerPrefs::SetString(Keys::PLAYER_OFFLINE_TIME, VyTime::Serialize(AntiCheatTime::Now()));
    PlayerPrefs::SetInt(Keys::PRESTIGE_LEVEL, data.prestigeLevel);
    PlayerPrefs::SetInt(Keys::PRESTIGE_ITEM_1, items[0]);
    PlayerPrefs::SetInt(Keys::PRESTIGE_ITEM_2, items[1]);
    PlayerPrefs::SetInt(Keys::PRESTIGE_ITEM_3, items[2]);
    SaveDouble(Keys::OFFLINE_CASH, data.offlineCoins);
    SaveDouble(Keys::OFFLINE_TIME, data.secondsGone);
    PlayerPrefs::SetInt(Keys::PERMA_BOOST_AUTO_MINER, data.permaBoostAutoMiner);
    PlayerPrefs::SetInt(Keys::PERMA_BOOST_OFFLINE_LEVEL, data.permaBoostOfflineLevel);
    PlayerPrefs::SetInt(Keys::PERMA_BOOST_COINS_WITH_CASH, data.permaBoostCoinWithCash);
    PlayerPrefs::SetInt(Keys::PERMA_BOOST_COINS_WITH_GEMS, data.permaBoostCoinWithGems);
    PlayerPrefs::SetInt(Keys::MAX_FREE_GEMS, data.maxFreeGems);
    PlayerPrefs::SetInt(Keys::OPENED_GIFTS, data.openedGifts);
    SaveDouble(Keys::CASH_TOTAL_SESSION, data.cashTotalSession);
    PlayerPrefs::SetInt(Keys::PLAYER_LEVEL, data.level);
    PlayerPrefs::SetInt(Keys::DAILY_GEMS, data.dailyGems);
    SaveDouble(Keys::MOST_LIFETIME_CASH, data.lifetimeCash);
    PlayerPrefs::SetInt(Keys::PERMA_REMOVE_ADS, data.permaRemoveAds);
    SaveGenerators();
    SaveAddons();
    if (uploadToCloud) {
        PlayerPrefs::SetString(Keys::LAST_TIME_SAVED, VyTime::Serialize(AntiCheatTime::Now()));
    }
    Flush();
    if (uploadToCloud && PlayFabHandler::instance != nullptr) {
        PlayFabHandler::instance->SaveDataToCloud();
    }
}

void SaveGameManager::Flush() { PlayerPrefs::Save(); }

double SaveGameManager::LoadDouble(const std::string& key) {
    const std::string text = PlayerPrefs::GetString(key);
    if (text.empty()) {
        return 0.0;
    }
    if (const std::optional<double> value = TextFormat::ParseDouble(text)) {
        return *value;
    }
    platform::Log::Warning("Unreadable number under " + key + ": \"" + text + "\", reading it as 0");
    return 0.0;
}

void SaveGameManager::SaveDouble(const std::string& key, double value) {
    PlayerPrefs::SetString(key, TextFormat::RoundTrip(value));
}

void SaveGameManager::LoadGenerators() {
    GeneratorAmount.clear();
    GeneratorOfflineLevel.clear();
    GeneratorNotificationSent.clear();
    GeneratorWasOwned.clear();
    GeneratorVersion.clear();

    const std::string data = PlayerPrefs::GetString(Keys::GENERATOR_DATA);
    for (const std::string_view piece : Split(data, ';')) {
        const std::vector<std::string_view> fields = Split(piece, ':');
        if (fields.front().empty()) {
            continue;  // the end after the last record, or no record at all
        }
        const std::string id(fields.front());
        const std::optional<MinerRecord> record = ParseMinerRecord(fields);
        if (!record) {
            platform::Log::Warning("Skipping a damaged miner record: \"" + std::string(piece) + "\"");
            continue;
        }
        if (GeneratorAmount.contains(id)) {
            platform::Log::Warning("Skipping a second miner record for id " + id);
            continue;
        }
        GeneratorAmount[id] = record->owned;
        GeneratorOfflineLevel[id] = record->offlineLevel;
        GeneratorNotificationSent[id] = record->notificationSent;
        GeneratorWasOwned[id] = record->wasOwned;
        GeneratorVersion[id] = record->version;
    }

    GeneratorManager* miners = Miners();
    if (miners == nullptr) {
        return;
    }
    for (const auto& generator : miners->generators()) {
        const std::string id = std::to_string(generator->id);
        const auto owned = GeneratorAmount.find(id);
        if (owned == GeneratorAmount.end()) {
            continue;  // keeps what its constructor gave it
        }
        generator->generatorsOwned = owned->second;
        generator->offlineLevel = GeneratorOfflineLevel[id];
        generator->version = GeneratorVersion[id];
        generator->wasOwned = GeneratorWasOwned[id];
        generator->SetNotificationSent(GeneratorNotificationSent[id]);
    }
}

void SaveGameManager::SaveGenerators() {
    const GeneratorManager* miners = Miners();
    if (miners == nullptr) {
        // Writing an empty string here would wipe every miner of the stored game.
        platform::Log::Warning("No miners to save; the stored miner data is kept");
        return;
    }
    std::string data;
    for (const auto& generator : miners->generators()) {
        data += std::to_string(generator->id) + ':' + std::to_string(generator->generatorsOwned) + ':' +
                std::to_string(generator->offlineLevel) + ':' + TextFormat::FormatBool(generator->GetNotificationSent()) +
                ':' + TextFormat::FormatBool(generator->wasOwned) + ':' + std::to_string(generator->version) + ';';
    }
    PlayerPrefs::SetString(Keys::GENERATOR_DATA, data);
}

void SaveGameManager::LoadAddons() { AddonsHolder::InitializeFromSave(PlayerPrefs::GetString(Keys::ADDONS_DATA)); }

void SaveGameManager::SaveAddons() { PlayerPrefs::SetString(Keys::ADDONS_DATA, AddonsHolder::Serialize()); }

void SaveGameManager::SaveAchievements(const std::map<std::string, SavedAchievement>& dict) {
    for (const auto& [id, achievement] : dict) {
        SaveDouble(AchievementKey(id, "_PROGRESS"), achievement.progress);
        PlayerPrefs::SetInt(AchievementKey(id, "_LAST_UNREWARDED"), achievement.lastUnrewardedLevel);
        PlayerPrefs::SetInt(AchievementKey(id, "_HIGHEST_UNLOCKED"), achievement.highestUnlockedRewardLevel);
    }
}

double SaveGameManager::LoadAchievementProgress(const std::string& id) {
    return LoadDouble(AchievementKey(id, "_PROGRESS"));
}

int SaveGameManager::LoadAchievementLastUnrewardedLevel(const std::string& id) {
    return PlayerPrefs::GetInt(AchievementKey(id, "_LAST_UNREWARDED"));
}

int SaveGameManager::LoadAchievementHighestUnlockedReward(const std::string& id) {
    return PlayerPrefs::GetInt(AchievementKey(id, "_HIGHEST_UNLOCKED"));
}

void SaveGameManager::SaveQuest(double beginVal, double goalVal, const std::string& questType, int genQuestId,
                                int rewardType, float questDifficulty, int questSize) {
    SaveDouble(Keys::QUEST_BEGIN, beginVal);
    SaveDouble(Keys::QUEST_GOAL, goalVal);
    PlayerPrefs::SetString(Keys::QUEST_TYPE, questType);
    PlayerPrefs::SetInt(Keys::GEN_QUEST_ID, genQuestId);
    PlayerPrefs::SetInt(Keys::REWARD_TYPE, rewardType);
    PlayerPrefs::SetInt(Keys::QUEST_SIZE, questSize);
    PlayerPrefs::SetFloat(Keys::QUEST_DIFFICULTY, questDifficulty);
}

double SaveGameManager::LoadQuestBegin() { return LoadDouble(Keys::QUEST_BEGIN); }
double SaveGameManager::LoadQuestGoal() { return LoadDouble(Keys::QUEST_GOAL); }
std::string SaveGameManager::LoadQuestType() { return PlayerPrefs::GetString(Keys::QUEST_TYPE); }
int SaveGameManager::LoadGenQuestID() { return PlayerPrefs::GetInt(Keys::GEN_QUEST_ID); }
int SaveGameManager::LoadRewardType() { return PlayerPrefs::GetInt(Keys::REWARD_TYPE); }
int SaveGameManager::LoadQuestSize() { return PlayerPrefs::GetInt(Keys::QUEST_SIZE); }
float SaveGameManager::LoadQuestDifficulty() { return PlayerPrefs::GetFloat(Keys::QUEST_DIFFICULTY); }

void SaveGameManager::EnableFreeSpin() { PlayerPrefs::SetInt(Keys::FREE_SPIN_AVAILABLE, 1); }
void SaveGameManager::DisableFreeSpin() { PlayerPrefs::SetInt(Keys::FREE_SPIN_AVAILABLE, 0); }
bool SaveGameManager::IsFreeSpinAvailable() { return PlayerPrefs::GetInt(Keys::FREE_SPIN_AVAILABLE) == 1; }

// Stored inverted: 0 (also a missing key) means the reward can be collected.
void SaveGameManager::EnableDailyReward() { PlayerPrefs::SetInt(Keys::DAILY_REWARD_AVAILABLE, 0); }
void SaveGameManager::DisableDailyReward() { PlayerPrefs::SetInt(Keys::DAILY_REWARD_AVAILABLE, 1); }
bool SaveGameManager::IsDailyRewardAvailable() { return PlayerPrefs::GetInt(Keys::DAILY_REWARD_AVAILABLE) == 0; }

void SaveGameManager::EnableDoubleOfflineCoins() { PlayerPrefs::SetInt(Keys::DOUBLE_COINS_AVAILABLE, 1); }
void SaveGameManager::DisableDoubleOfflineCoins() { PlayerPrefs::SetInt(Keys::DOUBLE_COINS_AVAILABLE, 0); }
bool SaveGameManager::IsDoubleOfflineCoinsAvailable() { return PlayerPrefs::GetInt(Keys::DOUBLE_COINS_AVAILABLE) == 1; }

void SaveGameManager::EnableDailyTankReward() { PlayerPrefs::SetInt(Keys::DAILY_TANK_PERK_DROP_AVAILABLE, 1); }
void SaveGameManager::DisableDailyTankReward() { PlayerPrefs::SetInt(Keys::DAILY_TANK_PERK_DROP_AVAILABLE, 0); }
bool SaveGameManager::IsDailyTankRewardAvailable() {
    return PlayerPrefs::GetInt(Keys::DAILY_TANK_PERK_DROP_AVAILABLE) == 1;
}

void SaveGameManager::SetAdBoostAmount(int amount) { PlayerPrefs::SetInt(Keys::AD_BOOST_AMOUNT, amount); }
int SaveGameManager::GetAdAvailableAdBoosts() { return PlayerPrefs::GetInt(Keys::AD_BOOST_AMOUNT); }

void SaveGameManager::PlayerReceivedDailyBonus() {
    PlayerPrefs::SetString(Keys::DAILY_BONUS_RECEIVED_TIME, VyTime::Serialize(AntiCheatTime::NowCachedServerTime()));
}

std::optional<platform::DateTime> SaveGameManager::GetDailyBonusReceivedTime() {
    const std::string text = PlayerPrefs::GetString(Keys::DAILY_BONUS_RECEIVED_TIME);
    if (text.empty()) {
        return std::nullopt;
    }
    return VyTime::TryParse(text);
}

void SaveGameManager::SaveDailyDeal(int deal) {
    PlayerPrefs::SetInt(Keys::LAST_DAILY_BOOST_DEAL, PlayerPrefs::GetInt(Keys::DAILY_BOOST_DEAL));
    PlayerPrefs::SetInt(Keys::DAILY_BOOST_DEAL, deal);
}

int SaveGameManager::LoadDailyDeal() { return PlayerPrefs::GetInt(Keys::DAILY_BOOST_DEAL); }
int SaveGameManager::LoadLastDailyDeal() { return PlayerPrefs::GetInt(Keys::LAST_DAILY_BOOST_DEAL); }

void SaveGameManager::CheckServerForCanRefreshDailyBonus(std::function<void(bool)> /*onResponse*/) {}

platform::DateTime SaveGameManager::GetAdBoostEndDate() { return StoredAdBoostEnd(); }

int SaveGameManager::GetAdBoostRemainingSeconds() {
    if (OwnsAdRemoval()) {
        return 1;
    }
    DateTime end = GetAdBoostEndDate();
    const DateTime now = AntiCheatTime::Now();
    if (end <= now) {
        return 0;
    }
    if (end - now >= kMaxAdBoost) {
        end = now + kMaxAdBoost;
        StoreAdBoostEnd(end);
    }
    return static_cast<int>((end - now).Ticks() / TimeSpan::TicksPerSecond);
}

void SaveGameManager::AddAdBoostRemainingSeconds(int amount) {
    const DateTime now = AntiCheatTime::Now();
    const DateTime stored = GetAdBoostEndDate();
    DateTime end = (stored > now ? stored : now) + TimeSpan::FromSeconds(amount);
    if (end - now >= kMaxAdBoost) {
        end = now + kMaxAdBoost;
    }
    StoreAdBoostEnd(end);
}
