/*
 * Moves the player's progress between the preference store and the running game. Loading picks a
 * fresh or a stored player, then fills the miners, the addons and the audio volumes; bad stored
 * values are replaced or skipped with a warning, so one damaged entry does not cost the rest.
 * Saving writes the same keys back, flushes them and, on request, starts the cloud upload. Player
 * figures travel in the PlayerData value, while miners are read from and written to the live
 * objects of GameCore. The smaller functions keep single flags, the quest, achievements and the ad
 * boost in the same store.
 */
#include "persistence/SaveGameManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "addons/AddonsHolder.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/GlobalSettings.h"
#include "core/PlayerPrefKeys.h"
#include "core/TapUpgrades.h"
#include "engine/audio/Audio.h"
#include "norvane/AnalyticsHandlerAdjust.h"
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

// These five maps share one key, the miner id as decimal text, and are filled together. They show
// what the last load found; saving reads the live miners, so a change made only here does not
// reach the store.
engine::EngineStatic<std::map<std::string, int>> SaveGameManager::GeneratorAmount;
engine::EngineStatic<std::map<std::string, int>> SaveGameManager::GeneratorOfflineLevel;
engine::EngineStatic<std::map<std::string, bool>> SaveGameManager::GeneratorNotificationSent;
engine::EngineStatic<std::map<std::string, bool>> SaveGameManager::GeneratorWasOwned;
engine::EngineStatic<std::map<std::string, int>> SaveGameManager::GeneratorVersion;

namespace {

const TimeSpan kMaxAdBoost = TimeSpan::FromSeconds(SaveGameManager::MaxAdBoostSeconds);

// The pieces are views into the text, which must outlive them. The result has at least one piece:
// an empty text gives one empty piece, and "a;b;" gives "a", "b" and an empty one. That is why
// callers may use front() without a check.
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

// ParseMinerRecord fills this by position, so the order of the fields here must stay as it is.
struct MinerRecord {
    int owned = 0;
    int offlineLevel = 0;
    bool notificationSent = false;
    bool wasOwned = false;
    int version = 1;
};

// A field outside its range is brought to the nearest value in it, with a warning naming the
// miner: the record is otherwise sound and the rest of its fields are the player's.
int ClampedField(int value, int lowest, int highest, const char* field, std::string_view id) {
    const int clamped = std::clamp(value, lowest, highest);
    if (clamped != value) {
        platform::Log::Warning("GENERATOR_DATA: miner " + std::string(id) + " " + field + " " + std::to_string(value) +
                               " is outside " + std::to_string(lowest) + ".." + std::to_string(highest) +
                               "; it becomes " + std::to_string(clamped));
    }
    return clamped;
}

MinerRecord ClampedMinerRecord(MinerRecord record, std::string_view id) {
    // The upper bound of the count depends on the version's prices; Generator::Init applies it.
    record.owned = ClampedField(record.owned, 0, std::numeric_limits<int>::max(), "owned count", id);
    record.offlineLevel = ClampedField(record.offlineLevel, 0, Generator::MaxOfflineLevel, "offline level", id);
    record.version = ClampedField(record.version, 1, GeneratorManager::MaxVersion, "version", id);
    return record;
}

// Five fields, or six with the version; any other count of at least five means version 1.
std::optional<MinerRecord> ParseMinerRecord(const std::vector<std::string_view>& fields) {
    // Fields 1 to 4 are indexed below without a further check.
    if (fields.size() < 5) {
        return std::nullopt;
    }
    const std::optional<int> owned = TextFormat::ParseInt(fields[1]);
    const std::optional<int> offlineLevel = TextFormat::ParseInt(fields[2]);
    const std::optional<bool> notificationSent = TextFormat::ParseBool(fields[3]);
    const std::optional<bool> wasOwned = TextFormat::ParseBool(fields[4]);
    const std::optional<int> version = fields.size() == 6 ? TextFormat::ParseInt(fields[5]) : std::optional<int>(1);
    // One unreadable field drops the whole record, unlike a readable number out of range, which is
    // only clamped.
    if (!owned || !offlineLevel || !notificationSent || !wasOwned || !version) {
        return std::nullopt;
    }
    return ClampedMinerRecord(MinerRecord{*owned, *offlineLevel, *notificationSent, *wasOwned, *version}, fields[0]);
}

// Null while there is no GameCore or it has no miners yet; both callers test for it.
GeneratorManager* Miners() {
    GameCore* core = GameCore::instance;
    return core != nullptr ? core->genMan.get() : nullptr;
}

bool OwnsAdRemoval() {
    const GameCore* core = GameCore::instance;
    return core != nullptr && core->playerData && core->playerData->permaRemoveAds == 1;
}

// The id "7" with "_PROGRESS" gives "ACHIEVEMENT_7_PROGRESS". Saving and loading both build their
// keys here, so changing the pattern cuts players off from the achievements they have stored.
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

// Only logs. The caller returns the replacement, and the stored value stays until a later save
// overwrites it.
void WarnRefused(const std::string& key, const std::string& why, const std::string& replacement) {
    platform::Log::Warning("Stored " + key + " " + why + "; it reads as " + replacement);
}

// Counts and levels of the player: never negative.
int ReadCount(const std::string& key) {
    const int value = PlayerPrefs::GetInt(key);
    if (value >= 0) {
        return value;
    }
    WarnRefused(key, "is negative (" + std::to_string(value) + ")", "0");
    return 0;
}

// Two bounds in turn: a negative level becomes 0 in ReadCount, and one above the maximum becomes
// the maximum. Both leave a warning.
int ReadTapLevel() {
    const int level = ReadCount(Keys::TAP_LEVEL);
    if (level <= TapUpgrades::MaxTapLevel) {
        return level;
    }
    WarnRefused(Keys::TAP_LEVEL, "is beyond what the economy can price (" + std::to_string(level) + ")",
                std::to_string(TapUpgrades::MaxTapLevel));
    return TapUpgrades::MaxTapLevel;
}

// Money and time of the player: finite (LoadDouble) and never negative.
double ReadAmount(const std::string& key) {
    const double value = SaveGameManager::LoadDouble(key);
    if (value >= 0.0) {
        return value;
    }
    WarnRefused(key, "is negative", "0");
    return 0.0;
}

// Keys that only a played game writes (the shop's grants before the first load are permanent
// purchases, and a gem count alone is no evidence); any of them means the store holds progress.
bool StoreHoldsProgress() {
    for (const char* key : {Keys::CASH, Keys::TAP_LEVEL, Keys::TIMES_TAPPED, Keys::PRESTIGE_LEVEL, Keys::CASH_TOTAL_SESSION,
                            Keys::PLAYER_LEVEL, Keys::MOST_LIFETIME_CASH, Keys::GENERATOR_DATA}) {
        if (PlayerPrefs::HasKey(key)) {
            return true;
        }
    }
    return false;
}

// A set flag settles it at once. Without the flag, the store's contents decide, so a lost flag
// does not make LoadFirstStart overwrite a played game with starting values.
bool IsFirstStart() {
    if (PlayerPrefs::GetInt(Keys::FIRSTSTART) > 0) {
        return false;
    }
    if (!StoreHoldsProgress()) {
        return true;
    }
    platform::Log::Warning("Stored FIRSTSTART is not set but the store holds progress; the progress is loaded");
    // Puts the flag back so that the next start takes the short path above.
    PlayerPrefs::SetInt(Keys::FIRSTSTART, 1);
    return false;
}

}  // namespace

// Player data comes back as a value, while the miners and addons are loaded into their own
// holders. A first start goes through LoadGenerators too: IsFirstStart has made sure no miner data
// is stored, so the maps end up empty and the miners keep their constructor values.
PlayerData SaveGameManager::Load() {
    PlayerData data = IsFirstStart() ? LoadFirstStart() : LoadStoredPlayer();
    LoadGenerators();
    LoadAddons();
    ApplyAudioSettings();
    return data;
}

PlayerData SaveGameManager::LoadFirstStart() {
    // An end equal to now counts as expired, so the boost starts with nothing running.
    StoreAdBoostEnd(AntiCheatTime::Now());
    // The arguments follow the same order as in LoadStoredPlayer; the leading 10 is the starting
    // gems.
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
    Norvane::Analytics::AnalyticsManager::Instance().TrackEvent(Norvane::Analytics::AnalyticsHandlerAdjust::APP_INSTALL);
    // The flag and the starting state go into the store together: a flag without the state would
    // make the next start read 0 gems from a store that never held the starting 10.
    WritePlayerState(data, false);
    // The write above has stored CASH and TAP_LEVEL, so from here StoreHoldsProgress answers true
    // even if this flag gets lost.
    PlayerPrefs::SetInt(Keys::FIRSTSTART, 1);
    return data;
}

PlayerData SaveGameManager::LoadStoredPlayer() {
    auto items = std::make_shared<std::array<std::int32_t, 3>>(std::array<std::int32_t, 3>{
        ReadCount(Keys::PRESTIGE_ITEM_1), ReadCount(Keys::PRESTIGE_ITEM_2), ReadCount(Keys::PRESTIGE_ITEM_3)});
    // The arguments go by position and are nearly all int or double, so two swapped ones still
    // compile. Check the order against the PlayerData constructor when adding a field.
    return PlayerData(ReadCount(Keys::GEMS), ReadAmount(Keys::CASH), ReadTapLevel(), ReadCount(Keys::TIMES_TAPPED),
                      ReadAmount(Keys::MINED_IN_QUEST), ReadCount(Keys::PRESTIGE_LEVEL), std::move(items),
                      ReadAmount(Keys::OFFLINE_CASH), ReadAmount(Keys::OFFLINE_TIME),
                      ReadCount(Keys::PERMA_BOOST_AUTO_MINER), ReadCount(Keys::PERMA_BOOST_OFFLINE_LEVEL),
                      ReadCount(Keys::PERMA_BOOST_COINS_WITH_CASH), ReadCount(Keys::PERMA_BOOST_COINS_WITH_GEMS),
                      ReadCount(Keys::MAX_FREE_GEMS), ReadCount(Keys::OPENED_GIFTS),
                      ReadAmount(Keys::CASH_TOTAL_SESSION), ReadCount(Keys::PLAYER_LEVEL), ReadCount(Keys::DAILY_GEMS),
                      ReadAmount(Keys::MOST_LIFETIME_CASH), ReadCount(Keys::PERMA_REMOVE_ADS));
}

// A category that is switched off plays at volume 0; there is no level in between.
void SaveGameManager::ApplyAudioSettings() {
    engine::Audio::SetCategoryVolume("Music", GlobalSettings::IsMusicOn() ? 1.0f : 0.0f);
    engine::Audio::SetCategoryVolume("SFX", GlobalSettings::IsSfxOn() ? 1.0f : 0.0f);
}

// The order counts: all values are set first, then flushed, and only then is the upload started,
// so the cloud step begins with the local store complete.
void SaveGameManager::Save(const PlayerData& data, bool uploadToCloud) {
    WritePlayerState(data, true);
    SaveGenerators();
    SaveAddons();
    if (uploadToCloud) {
        // Stamped only when an upload is asked for, and before the flush so that it is part of it.
        // The stamp is written even when there is no handler to do the upload.
        PlayerPrefs::SetString(Keys::LAST_TIME_SAVED, VyTime::Serialize(AntiCheatTime::Now()));
    }
    Flush();
    if (uploadToCloud && PlayFabHandler::instance != nullptr) {
        PlayFabHandler::instance->SaveDataToCloud();
    }
}

void SaveGameManager::WritePlayerState(const PlayerData& data, bool stampOfflineTime) {
    // A player without an item array is saved with zero of each item.
    const std::array<std::int32_t, 3> items = data.pItemsOwned ? *data.pItemsOwned : std::array<std::int32_t, 3>{};
    PlayerPrefs::SetInt(Keys::GEMS, data.gems);
    SaveDouble(Keys::CASH, data.cash);
    PlayerPrefs::SetInt(Keys::TAP_LEVEL, data.tapLevel);
    PlayerPrefs::SetInt(Keys::TIMES_TAPPED, data.timesTapped);
    SaveDouble(Keys::MINED_IN_QUEST, data.minedInQuest);
    if (stampOfflineTime) {
        // This key holds the date of the save. OFFLINE_TIME below is a different thing, a number
        // of seconds taken from the player data.
        PlayerPrefs::SetString(Keys::PLAYER_OFFLINE_TIME, VyTime::Serialize(AntiCheatTime::Now()));
    }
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
}

// Save calls this itself. The other writers here, such as SaveQuest and SetAdBoostAmount, only set
// values and leave the flush to their caller.
void SaveGameManager::Flush() { PlayerPrefs::Save(); }

// An empty or missing text is the normal case of nothing saved yet and gives 0 silently;
// unreadable and non-finite ones give 0 with a warning. Negative numbers pass, and ReadAmount
// turns those away.
double SaveGameManager::LoadDouble(const std::string& key) {
    const std::string text = PlayerPrefs::GetString(key);
    if (text.empty()) {
        return 0.0;
    }
    const std::optional<double> value = TextFormat::ParseDouble(text);
    if (!value) {
        platform::Log::Warning("Unreadable number under " + key + ": \"" + text + "\", reading it as 0");
        return 0.0;
    }
    // "NaN", "Infinity" and numbers beyond the double range parse, but no figure of the game
    // survives them: they spread into every sum they touch.
    if (!std::isfinite(*value)) {
        WarnRefused(key, "is not a finite number", "0");
        return 0.0;
    }
    return *value;
}

// Doubles are kept as text because the store's own number types are too narrow: as a float,
// 16777217 would come back as 16777216.
void SaveGameManager::SaveDouble(const std::string& key, double value) {
    PlayerPrefs::SetString(key, TextFormat::RoundTrip(value));
}

// Works in two stages: the stored text fills the maps, then the maps fill the live miners. The
// second stage is left out when there are no miners, but the maps are still usable.
void SaveGameManager::LoadGenerators() {
    // Without clearing, a second load would keep entries for ids that the new data no longer has,
    // and the duplicate test below would refuse the new records.
    GeneratorAmount.Get().clear();
    GeneratorOfflineLevel.Get().clear();
    GeneratorNotificationSent.Get().clear();
    GeneratorWasOwned.Get().clear();
    GeneratorVersion.Get().clear();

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
        // The first record for an id wins.
        if (GeneratorAmount.Get().contains(id)) {
            platform::Log::Warning("Skipping a second miner record for id " + id);
            continue;
        }
        // All five maps get their entry together, so the lookup in GeneratorAmount further down is
        // enough to know that the other four hold the id as well.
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
        // Ids are matched as text, so a record stored under "03" does not reach miner 3. A record
        // without a live miner stays in the maps only.
        const std::string id = std::to_string(generator->id);
        const auto owned = GeneratorAmount.Get().find(id);
        if (owned == GeneratorAmount.Get().end()) {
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
    // Miner 3 with 12 owned at offline level 4 begins "3:12:4:", followed by the two booleans and
    // the version. LoadGenerators reads the fields by position, so a new field must be added on
    // both sides. The closing ';' leaves an empty last piece there, which it skips.
    for (const auto& generator : miners->generators()) {
        data += std::to_string(generator->id) + ':' + std::to_string(generator->generatorsOwned) + ':' +
                std::to_string(generator->offlineLevel) + ':' + TextFormat::FormatBool(generator->GetNotificationSent()) +
                ':' + TextFormat::FormatBool(generator->wasOwned) + ':' + std::to_string(generator->version) + ';';
    }
    PlayerPrefs::SetString(Keys::GENERATOR_DATA, data);
}

// The format of this text belongs to AddonsHolder; here it is only carried to and from the store.
void SaveGameManager::LoadAddons() { AddonsHolder::InitializeFromSave(PlayerPrefs::GetString(Keys::ADDONS_DATA)); }

void SaveGameManager::SaveAddons() { PlayerPrefs::SetString(Keys::ADDONS_DATA, AddonsHolder::Serialize()); }

// Writes three keys for each entry. Achievements that are not in the map keep what was stored for
// them before.
void SaveGameManager::SaveAchievements(const std::map<std::string, SavedAchievement>& dict) {
    for (const auto& [id, achievement] : dict) {
        SaveDouble(AchievementKey(id, "_PROGRESS"), achievement.progress);
        PlayerPrefs::SetInt(AchievementKey(id, "_LAST_UNREWARDED"), achievement.lastUnrewardedLevel);
        PlayerPrefs::SetInt(AchievementKey(id, "_HIGHEST_UNLOCKED"), achievement.highestUnlockedRewardLevel);
    }
}

// Goes through LoadDouble, so an id without saved progress reads 0.
double SaveGameManager::LoadAchievementProgress(const std::string& id) {
    return LoadDouble(AchievementKey(id, "_PROGRESS"));
}

int SaveGameManager::LoadAchievementLastUnrewardedLevel(const std::string& id) {
    return PlayerPrefs::GetInt(AchievementKey(id, "_LAST_UNREWARDED"));
}

int SaveGameManager::LoadAchievementHighestUnlockedReward(const std::string& id) {
    return PlayerPrefs::GetInt(AchievementKey(id, "_HIGHEST_UNLOCKED"));
}

// There is room for one quest: a new one overwrites the old under the same seven keys.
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

// The begin and goal values go through ReadAmount, so damaged, negative or non-finite text reads
// as 0.
double SaveGameManager::LoadQuestBegin() { return ReadAmount(Keys::QUEST_BEGIN); }
double SaveGameManager::LoadQuestGoal() { return ReadAmount(Keys::QUEST_GOAL); }
std::string SaveGameManager::LoadQuestType() { return PlayerPrefs::GetString(Keys::QUEST_TYPE); }
int SaveGameManager::LoadGenQuestID() { return PlayerPrefs::GetInt(Keys::GEN_QUEST_ID); }
int SaveGameManager::LoadRewardType() { return PlayerPrefs::GetInt(Keys::REWARD_TYPE); }
int SaveGameManager::LoadQuestSize() { return PlayerPrefs::GetInt(Keys::QUEST_SIZE); }
float SaveGameManager::LoadQuestDifficulty() { return PlayerPrefs::GetFloat(Keys::QUEST_DIFFICULTY); }

// Available is stored as 1, so a missing key means no spin; that is why LoadFirstStart has to
// enable it.
void SaveGameManager::EnableFreeSpin() { PlayerPrefs::SetInt(Keys::FREE_SPIN_AVAILABLE, 1); }
void SaveGameManager::DisableFreeSpin() { PlayerPrefs::SetInt(Keys::FREE_SPIN_AVAILABLE, 0); }
bool SaveGameManager::IsFreeSpinAvailable() { return PlayerPrefs::GetInt(Keys::FREE_SPIN_AVAILABLE) == 1; }

// Stored inverted: 0 (also a missing key) means the reward can be collected.
void SaveGameManager::EnableDailyReward() { PlayerPrefs::SetInt(Keys::DAILY_REWARD_AVAILABLE, 0); }
void SaveGameManager::DisableDailyReward() { PlayerPrefs::SetInt(Keys::DAILY_REWARD_AVAILABLE, 1); }
bool SaveGameManager::IsDailyRewardAvailable() { return PlayerPrefs::GetInt(Keys::DAILY_REWARD_AVAILABLE) == 0; }

// Stored the plain way round, 1 for available, unlike the daily reward above.
void SaveGameManager::EnableDoubleOfflineCoins() { PlayerPrefs::SetInt(Keys::DOUBLE_COINS_AVAILABLE, 1); }
void SaveGameManager::DisableDoubleOfflineCoins() { PlayerPrefs::SetInt(Keys::DOUBLE_COINS_AVAILABLE, 0); }
bool SaveGameManager::IsDoubleOfflineCoinsAvailable() { return PlayerPrefs::GetInt(Keys::DOUBLE_COINS_AVAILABLE) == 1; }

// LoadFirstStart does not enable this one, so on a new store it stays unavailable until this is
// called.
void SaveGameManager::EnableDailyTankReward() { PlayerPrefs::SetInt(Keys::DAILY_TANK_PERK_DROP_AVAILABLE, 1); }
void SaveGameManager::DisableDailyTankReward() { PlayerPrefs::SetInt(Keys::DAILY_TANK_PERK_DROP_AVAILABLE, 0); }
bool SaveGameManager::IsDailyTankRewardAvailable() {
    return PlayerPrefs::GetInt(Keys::DAILY_TANK_PERK_DROP_AVAILABLE) == 1;
}

// Replaces the stored amount and does not add to it.
void SaveGameManager::SetAdBoostAmount(int amount) { PlayerPrefs::SetInt(Keys::AD_BOOST_AMOUNT, amount); }
int SaveGameManager::GetAdAvailableAdBoosts() { return PlayerPrefs::GetInt(Keys::AD_BOOST_AMOUNT); }

// Uses NowCachedServerTime, not the Now that the ad boost uses, so compare the stored time with
// the same clock.
void SaveGameManager::PlayerReceivedDailyBonus() {
    PlayerPrefs::SetString(Keys::DAILY_BONUS_RECEIVED_TIME, VyTime::Serialize(AntiCheatTime::NowCachedServerTime()));
}

// Empty result both when no bonus was ever recorded and when the stored date can't be read;
// callers can't tell the two apart.
std::optional<platform::DateTime> SaveGameManager::GetDailyBonusReceivedTime() {
    const std::string text = PlayerPrefs::GetString(Keys::DAILY_BONUS_RECEIVED_TIME);
    if (text.empty()) {
        return std::nullopt;
    }
    return VyTime::TryParse(text);
}

void SaveGameManager::SaveDailyDeal(int deal) {
    // The current deal must move to the last one before it is overwritten. With 2 stored,
    // SaveDailyDeal(5) leaves last 2 and current 5; in the other order both would be 5.
    PlayerPrefs::SetInt(Keys::LAST_DAILY_BOOST_DEAL, PlayerPrefs::GetInt(Keys::DAILY_BOOST_DEAL));
    PlayerPrefs::SetInt(Keys::DAILY_BOOST_DEAL, deal);
}

int SaveGameManager::LoadDailyDeal() { return PlayerPrefs::GetInt(Keys::DAILY_BOOST_DEAL); }
int SaveGameManager::LoadLastDailyDeal() { return PlayerPrefs::GetInt(Keys::LAST_DAILY_BOOST_DEAL); }

void SaveGameManager::CheckServerForCanRefreshDailyBonus(std::function<void(bool)> /*onResponse*/) {}

// The date can lie in the past, and it is DateTime::MinValue() when nothing usable is stored.
platform::DateTime SaveGameManager::GetAdBoostEndDate() { return StoredAdBoostEnd(); }

// More than a getter: it may shorten the stored end.
int SaveGameManager::GetAdBoostRemainingSeconds() {
    if (OwnsAdRemoval()) {
        // A constant 1 makes the boost count as running for as long as ad removal is owned,
        // whatever end is stored.
        return 1;
    }
    DateTime end = GetAdBoostEndDate();
    const DateTime now = AntiCheatTime::Now();
    if (end <= now) {
        return 0;
    }
    // An end too far ahead, for example after the clock was set back, is cut to the cap. The cut
    // end has to be stored: otherwise each call would measure against the distant end again and
    // return the full cap without counting down.
    if (end - now >= kMaxAdBoost) {
        end = now + kMaxAdBoost;
        StoreAdBoostEnd(end);
    }
    // Whole seconds, with the fraction dropped: 0.9 seconds left reads as 0 although the end is
    // still ahead.
    return static_cast<int>((end - now).Ticks() / TimeSpan::TicksPerSecond);
}

void SaveGameManager::AddAdBoostRemainingSeconds(int amount) {
    const DateTime now = AntiCheatTime::Now();
    const DateTime stored = GetAdBoostEndDate();
    // The time is added to the later of the stored end and now, so an expired boost takes nothing
    // from the new one. With 30 seconds left, adding 60 gives 90; with an end an hour ago, it
    // gives 60.
    DateTime end = (stored > now ? stored : now) + TimeSpan::FromSeconds(amount);
    // Time beyond the cap is dropped and not kept for later.
    if (end - now >= kMaxAdBoost) {
        end = now + kMaxAdBoost;
    }
    StoreAdBoostEnd(end);
}
