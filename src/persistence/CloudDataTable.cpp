/*
 * Moves the synced preferences between the local store and one text blob. Going up, ReadLocal
 * turns an entry into text and BuildBlob escapes and joins the pairs; coming down, LoadBlob parses
 * the blob, checks that something in it is readable, and passes each known key to LoadData, which
 * writes it by type. The entry table steers both directions: it decides which keys are accepted
 * and which store accessor handles them. The class holds no state beyond constant tables, so what
 * persists is in PlayerPrefs.
 */
#include "persistence/CloudDataTable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/TextFormat.h"

using platform::PlayerPrefs;
using platform::TextFormat;

namespace {

// Keeps empty pieces and returns at least one piece even for empty text, which is why ParseBlob
// may read parts[0] unchecked. "a##b" split at "#" gives "a", "" and "b". The divider must not be
// empty, since find would then match at the same place forever.
std::vector<std::string> Split(std::string_view text, std::string_view divider) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(divider, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + divider.size();
    }
}

// Dropping empties moves later pieces forward, so positions count non-empty pieces only: "3::1:2"
// split at ":" yields three parts, not four.
std::vector<std::string> SplitDroppingEmpty(std::string_view text, std::string_view divider) {
    std::vector<std::string> parts = Split(text, divider);
    parts.erase(std::remove(parts.begin(), parts.end(), std::string()), parts.end());
    return parts;
}

// Parses as double first so that the range can be checked before narrowing; converting a double
// beyond float's range is undefined behaviour. "1e39" is refused here although it is a valid
// double, while "3e38" passes.
std::optional<float> ParseFiniteFloat(const std::string& text) {
    const std::optional<double> parsed = TextFormat::ParseDouble(text);
    if (!parsed || !std::isfinite(*parsed) || std::fabs(*parsed) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(*parsed);
}

// The key only: a cloud value may be anything a hostile copy carries.
void WarnUnreadable(const std::string& key) {
    platform::Log::Warning("Cloud value of " + key + " does not read as its kind; the local value is kept");
}

// Serves the per-achievement keys, which are not in the table and which LoadData would therefore
// refuse. Text that is no integer leaves the stored value alone.
void LoadWhole(const std::string& key, const std::string& text) {
    if (const std::optional<int> whole = TextFormat::ParseInt(text)) {
        PlayerPrefs::SetInt(key, *whole);
        return;
    }
    WarnUnreadable(key);
}

// "%" starts an escape, so it is escaped itself; the two dividers are the reason for escaping.
constexpr std::string_view kEscapedPercent = "%25";
constexpr std::string_view kEscapedDataSet = "%23";
// The divider is two bytes in UTF-8, C2 and A7, so its escape spells out both.
constexpr std::string_view kEscapedKeyValue = "%C2%A7";

}  // namespace

// Built once on first use and then shared, so the returned reference stays valid for the rest of
// the program. An entry's type must match the accessor the game uses for that key, because
// ReadLocal and LoadData pick the int, float or string call from it. ACHIEVEMENT_DATA is a special
// row: on load it is spread over separate keys rather than stored under its own name.
const std::vector<CloudDataTable::Entry>& CloudDataTable::Entries() {
    using T = CloudDataType;
    static const std::vector<Entry> entries{
        {"HighestLevelEver", T::Integer},
        {"SelectedSetID", T::Integer},
        {"LevelUpQueue", T::String},
        {"SelectedCharacterID", T::Integer},
        {"SelectedCharacterGender", T::Integer},
        {"TimesCharacterChanges", T::Integer},
        {"TutorialCompleted", T::Integer},
        {"CurrentTutorialQuest", T::Integer},
        {"CurrentTutorialStep", T::Integer},
        {"HasSeenHypeTutorial", T::Integer},
        {"HasSeenCasinoTutorial", T::Integer},
        {"HasSeenNewItemTutorial", T::Integer},
        {"PlayerHasTappedVehicle", T::Integer},
        {"PlayerHasPlacedFirstItem", T::Integer},
        {"PlayerHasSeenAdBoostTutorial", T::Integer},
        {"HasSeenSuperchargeTutorial", T::Integer},
        {"TutorialWasStartedLastSession", T::Integer},
        {"HasMadePurchase", T::Integer},
        {"FIRSTSTART", T::Integer},
        {"GEMS", T::Integer},
        {"CASH", T::String},
        {"TAP_LEVEL", T::Integer},
        {"TIMES_TAPPED", T::Integer},
        {"MINED_IN_QUEST", T::String},
        {"PRESTIGE_LEVEL", T::Integer},
        {"PRESTIGE_ITEM_1", T::Integer},
        {"PRESTIGE_ITEM_2", T::Integer},
        {"PRESTIGE_ITEM_3", T::Integer},
        {"OFFLINE_CASH", T::String},
        {"OFFLINE_TIME", T::String},
        {"PERMA_BOOST_AUTO_MINER", T::Integer},
        {"PERMA_BOOST_OFFLINE_LEVEL", T::Integer},
        {"PERMA_BOOST_COINS_WITH_CASH", T::Integer},
        {"PERMA_BOOST_COINS_WITH_GEMS", T::Integer},
        {"MAX_FREE_GEMS", T::Integer},
        {"OPENED_GIFTS", T::Integer},
        {"CASH_TOTAL_SESSION", T::String},
        {"PLAYER_LEVEL", T::Integer},
        {"DAILY_GEMS", T::Integer},
        {"QUEST_BEGIN", T::String},
        {"QUEST_GOAL", T::String},
        {"QUEST_TYPE", T::String},
        {"GEN_QUEST_ID", T::Integer},
        {"REWARD_TYPE", T::Integer},
        {"QUEST_SIZE", T::Integer},
        {"QUEST_DIFFICULTY", T::Float},
        {"GENERATOR_DATA", T::String},
        {"ADDONS_DATA", T::String},
        {"AD_BOOST_AMOUNT", T::Integer},
        {"AD_BOOST_FINISH_DATE", T::String},
        {"FREE_SPIN_AVAILABLE", T::Integer},
        {"DOUBLE_COINS_AVAILABLE", T::Integer},
        {"DAILY_BONUS_RECEIVED_TIME", T::String},
        {"LAST_DAILY_BOOST_DEAL", T::Integer},
        {"DAILY_BOOST_DEAL", T::Integer},
        {"PERMA_REMOVE_ADS", T::Integer},
        {"TIMER_STARTER_BUNDLE", T::String},
        {"TIMER_SUPERCHARGE_BUNDLE", T::String},
        {"TIMER_EXPERT_BUNDLE", T::String},
        {"HAS_SEEN_STARTER_BUNDLE", T::Integer},
        {"COOLDOWN_SUPERCHARGE_BUNDLE", T::String},
        {"COOLDOWN_EXPERT_BUNDLE", T::String},
        {"HAS_PURCHASED_STARTER_BUNDLE", T::Integer},
        {"HAS_PURCHASED_SUPERCHARGE_BUNDLE", T::Integer},
        {"HAS_PURCHASED_EXPERT_BUNDLE", T::Integer},
        {"TRACKED_TAP_LEVEL_ID", T::Integer},
        {"TRACKED_MINER_ID", T::Integer},
        {"PrivacyConsentGiven", T::String},
        {"TRACKED_FIRST_PROGRESS", T::Integer},
        {"BUY_AMOUNT_MINER", T::Integer},
        {"BUY_AMOUNT_TAP", T::Integer},
        {"HAS_ASKED_FOR_REVIEW", T::Integer},
        {"PLAYER_OFFLINE_TIME", T::String},
        {"MOST_LIFETIME_CASH", T::String},
        {"DAILY_ENGAGEMENT_ADBOOST_TRACKED", T::Integer},
        {"DAILY_ENGAGEMENT_DOUBLE_OFFLINE_TRACKED", T::Integer},
        {"DAILY_ENGAGEMENT_DOUBLE_WHEEL_TRACKED", T::Integer},
        {"DAILY_ENGAGEMENT_MESSAGE_TRACKED", T::Integer},
        {"HAS_CLAIMED_FB_LOGIN_GEMS", T::Integer},
        {"HasSeenHypeResetTutorial1", T::Integer},
        {"HasSeenHypeResetTutorial2", T::Integer},
        {"HAS_SEEN_MULTI_TOUCH_WARNING", T::Integer},
        {"LEADERBOARD_VISITS", T::Integer},
        {"HAS_CHANGED_USERNAME", T::Integer},
        {"HasSeenMinerUpgradeTutorial1", T::Integer},
        {"HasSeenMinerUpgradeTutorial2", T::Integer},
        {"HasSeenMinerUpgradeTutorial3", T::Integer},
        {"dailyRewardCurrentDay", T::Integer},
        {"DAILY_REWARD_AVAILABLE", T::Integer},
        {"dailyRewardDaysTotal", T::Integer},
        {"DAILY_TANK_PERK_DROP_AVAILABLE", T::Integer},
        {"BUY_BOOST_TUTORIAL_CANT_BE_SHOWN", T::Integer},
        {"VEHICLE_PRE_APPCLOSE_CHOSEN", T::String},
        {"VEHICLE_PERK_POLICE_CRYPTO_HEIST", T::Integer},
        {"VEHICLE_PERK_POLICE_CONFISCATED_GOODS", T::Integer},
        {"VEHICLE_PERK_POLICE_I_NEED_BACKUP", T::Integer},
        {"VEHICLE_PERK_POLICE_NEIGHBORHOOD_PATROLE", T::Integer},
        {"VEHICLE_POLICE_SKIN", T::Integer},
        {"VEHICLE_PERK_TANK_CALL_OF_DUTY", T::Integer},
        {"VEHICLE_PERK_TANK_SHOOTING_FOR_THE_STARS", T::Integer},
        {"VEHICLE_PERK_TANK_TACTICAL_DRONE", T::Integer},
        {"VEHICLE_PERK_TANK_ARMORED_VEHICLE", T::Integer},
        {"VEHICLE_TANK_SKIN", T::Integer},
        {"VEHICLE_PERK_BIKE_NO_SPEEDLIMIT", T::Integer},
        {"VEHICLE_PERK_BIKE_FRESH_POLISH", T::Integer},
        {"VEHICLE_PERK_BIKE_ROAD_BUDDIES", T::Integer},
        {"VEHICLE_PERK_BIKE_DIAMOND_RIMS", T::Integer},
        {"VEHICLE_BIKE_SKIN", T::Integer},
        {"VEHICLE_PERK_ICE_CREAM_TRUCK_LOVE_FOR_ICESCREAM", T::Integer},
        {"VEHICLE_PERK_ICE_CREAM_TRUCK_IMPROVED_RECIPE", T::Integer},
        {"VEHICLE_PERK_ICE_CREAM_TRUCK_CHERRY_ON_TOP", T::Integer},
        {"VEHICLE_PERK_ICE_CREAM_TRUCK_EXTRA_SCOOP", T::Integer},
        {"VEHICLE_ICE_CREAM_TRUCK_SKIN", T::Integer},
        {"VEHICLE_PERK_ROAD_TRAIN_NIGHT_SHIFTS", T::Integer},
        {"VEHICLE_PERK_ROAD_TRAIN_WE_HAVE_THE_GOODS", T::Integer},
        {"VEHICLE_PERK_ROAD_TRAIN_E_TRUCK", T::Integer},
        {"VEHICLE_PERK_ROAD_TRAIN_HEAVY_LIFTING", T::Integer},
        {"VEHICLE_ROAD_TRAIN_SKIN", T::Integer},
        {"ADDONS_COMPONENTS_COUNT", T::Integer},
        {"LOOTBOXES_AMOUNTS", T::String},
        {"QUEST_LOOTBOX_REWARD_PROGRESS", T::Integer},
        {"QUEST_LOOTBOX_ON_COOLDOWN", T::Integer},
        {"HAS_USER_CREATED_FIRST_ADDON", T::Integer},
        {"ADDONS_TUTORIAL_STEP", T::Integer},
        {"HAS_USER_DONE_ADDON_CRAFTING_TUTORIAL", T::Integer},
        {"DAILY_COMPONENTS_OFFER_POPUP_COUNT", T::Integer},
        {"DID_CHECK_FOR_EXISTING_PLAYER_LOOTBOXES", T::Integer},
        {"SHOW_NEW_USER_LOOTBOXES", T::Integer},
        {"PREMIUM_BOX_PITY_COUNT", T::Integer},
        {"PREMIUM_BOX_PITY_COUNT_INITIALIZED", T::Integer},
        {"VIDEOS_WATCHED", T::Integer},
        {"PREMIUM_CHAR_0_UNLOCKED", T::Integer},
        {"PREMIUM_CHAR_1_UNLOCKED", T::Integer},
        {"PREMIUM_CHAR_2_UNLOCKED", T::Integer},
        {"PREMIUM_CHAR_3_UNLOCKED", T::Integer},
        {"PREMIUM_CHAR_4_UNLOCKED", T::Integer},
        {"PREMIUM_CHAR_5_UNLOCKED", T::Integer},
        {"PREMIUM_CHAR_6_UNLOCKED", T::Integer},
        {"PREMIUM_CHAR_7_UNLOCKED", T::Integer},
        {"PREMIUM_CHAR_8_UNLOCKED", T::Integer},
        {"SETTINGS_INITIALIZED", T::Integer},
        {"SETTINGS_VIBRATION_ENABLED", T::Integer},
        {"SETTINGS_AUTOTAPPER_ENABLED", T::Integer},
        {"Settings_Sound_Off", T::Integer},
        {"Settings_Music_Off", T::Integer},
        {"Settings_Notifications_Off", T::Integer},
        {"HasSeenVPTutorial1", T::Integer},
        {"HasSeenVPTutorial2", T::Integer},
        {"UTC_OFFSET", T::String},
        {"SERVERTIME_OFFSET", T::String},
        {"PLAYFAB_UNBIAS_OFFSET", T::String},
        {"ACHIEVEMENT_DATA", T::String},
    };
    return entries;
}

// Compares text, not pointers, and is case-sensitive. An empty result doubles as the test for a
// key that must not be synced; LoadData, IsReadable and LoadBlob all rely on it.
std::optional<CloudDataType> CloudDataTable::TypeOf(std::string_view key) {
    for (const Entry& entry : Entries()) {
        if (key == entry.key) {
            return entry.type;
        }
    }
    return std::nullopt;
}

// Each key here must be an Integer in the table, because LoadData applies the raise-only rule in
// its integer branch alone. A float or text key added here would still be overwritten by a lower
// value.
const std::vector<std::string>& CloudDataTable::dataKeysPermaItems() {
    static const std::vector<std::string> keys{"PERMA_REMOVE_ADS",          "PERMA_BOOST_AUTO_MINER",
                                               "PERMA_BOOST_OFFLINE_LEVEL", "PERMA_BOOST_COINS_WITH_CASH",
                                               "PERMA_BOOST_COINS_WITH_GEMS", "MAX_FREE_GEMS"};
    return keys;
}

bool CloudDataTable::IsRaiseOnly(std::string_view key) {
    const auto& keys = dataKeysPermaItems();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string CloudDataTable::ReadLocal(const Entry& entry) {
    switch (entry.type) {
        case CloudDataType::Integer:
            return std::to_string(PlayerPrefs::GetInt(entry.key));
        case CloudDataType::Float:
            return TextFormat::Float7(PlayerPrefs::GetFloat(entry.key));
        // Leaves the switch for the string read below, which also gives the function a return
        // value on every path.
        case CloudDataType::String:
            break;
    }
    return PlayerPrefs::GetString(entry.key);
}

// Achievement "3" with progress 0.5 and levels 1 and 2 becomes "3:0.5:1:2;". The ids are not
// escaped at this level, so they must not contain ":" or ";", or LoadAchievementData would cut the
// record in the wrong place. The field order must match the positions read there.
std::string CloudDataTable::BuildAchievementData(const std::vector<CloudAchievementRecord>& achievements) {
    std::string text;
    for (const CloudAchievementRecord& record : achievements) {
        text += record.id + ":" + TextFormat::RoundTrip(record.progress) + ":" +
                std::to_string(record.lastUnrewardedLevel) + ":" + std::to_string(record.highestUnlockedRewardLevel) +
                ";";
    }
    return text;
}

// Works in one pass over the input, so the "%" of an escape just written is never escaped again.
// "50%#1" becomes "50%25%231". The comparison for the two-byte divider needs no bounds check, as
// substr shortens itself at the end of the text.
std::string CloudDataTable::Escape(std::string_view value) {
    std::string escaped;
    escaped.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%') {
            escaped += kEscapedPercent;
        } else if (value.substr(i, 1) == dividerDataSet) {
            escaped += kEscapedDataSet;
        } else if (value.substr(i, dividerKeyValue.size()) == dividerKeyValue) {
            escaped += kEscapedKeyValue;
            // Skips the divider's second byte; the loop's own step covers the first. Without it,
            // the stray A7 byte would follow the escape.
            i += dividerKeyValue.size() - 1;
        } else {
            escaped += value[i];
        }
    }
    return escaped;
}

// Undoes Escape in a single pass that never looks at its own output. "%2523" therefore yields
// "%23": the first three characters become "%", and "23" is copied as it is. Separate replace
// passes could turn that result into "#" and change the player's text.
std::string CloudDataTable::Unescape(std::string_view value) {
    std::string plain;
    plain.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string_view rest = value.substr(i);
        if (rest.starts_with(kEscapedPercent)) {
            plain += '%';
            i += kEscapedPercent.size() - 1;
        } else if (rest.starts_with(kEscapedDataSet)) {
            plain += dividerDataSet;
            i += kEscapedDataSet.size() - 1;
        } else if (rest.starts_with(kEscapedKeyValue)) {
            plain += dividerKeyValue;
            i += kEscapedKeyValue.size() - 1;
        } else {
            plain += value[i];  // a lone "%" of an older copy stays as it is
        }
    }
    return plain;
}

// GEMS 10 and CASH 5 become "GEMS§10#CASH§5#", with a divider after the last entry too. Keys are
// written unescaped, so they must contain neither divider; the table's keys meet this. No pairs
// give an empty blob.
std::string CloudDataTable::BuildBlob(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string blob;
    for (const auto& [key, value] : entries) {
        blob += key;
        blob += dividerKeyValue;
        blob += Escape(value);
        blob += dividerDataSet;
    }
    return blob;
}

// Repeated keys are kept as separate entries, so a caller that applies them in order sees each
// one. Anything after a second key-value divider within a piece is not read.
std::vector<std::pair<std::string, std::string>> CloudDataTable::ParseBlob(std::string_view blob) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string& piece : Split(blob, dividerDataSet)) {
        const std::vector<std::string> parts = Split(piece, dividerKeyValue);
        if (parts[0].empty()) {
            continue;  // the trailing divider leaves one empty piece
        }
        if (parts.size() < 2) {
            platform::Log::Warning("Cloud data entry without a value skipped: " + parts[0]);
            continue;
        }
        // Unescaping comes after both splits. Done earlier, a "#" restored inside a value would be
        // taken for the end of its entry.
        entries.emplace_back(parts[0], Unescape(parts[1]));
    }
    return entries;
}

// The table lookup only decides whether the key is accepted; the type acted on is the caller's,
// which should come from TypeOf as it does in LoadBlob. raiseOnly has an effect on integers alone.
void CloudDataTable::LoadData(const std::string& key, const std::string& value, CloudDataType type, bool raiseOnly) {
    if (!TypeOf(key)) {
        platform::Log::Warning("Cloud data key outside the synced table ignored: " + key);
        return;
    }
    switch (type) {
        case CloudDataType::Float: {
            const std::optional<float> parsed = ParseFiniteFloat(value);
            if (!parsed) {
                WarnUnreadable(key);
                return;
            }
            PlayerPrefs::SetFloat(key, *parsed);
            return;
        }
        case CloudDataType::Integer: {
            // Checked before the raise-only rule: an unreadable value must not lower a purchase.
            const std::optional<int> parsed = TextFormat::ParseInt(value);
            if (!parsed) {
                WarnUnreadable(key);
                return;
            }
            // With 3 stored, a cloud 2 or 3 changes nothing and a cloud 5 is written. A missing
            // local value reads as 0, so a positive cloud value restores the purchase.
            if (raiseOnly && PlayerPrefs::GetInt(key) >= *parsed) {
                return;
            }
            // The value is logged only after it has parsed as an integer, unlike in
            // WarnUnreadable, which names just the key.
            platform::Log::Info("Overwrite: " + key + " with " + value);
            PlayerPrefs::SetInt(key, *parsed);
            return;
        }
        case CloudDataType::String:
            break;
    }
    // The combined text is split over per-achievement keys and is not itself stored.
    if (key == achievementDataKey) {
        LoadAchievementData(value);
        return;
    }
    // Texts have no format check, and an empty one is written as well.
    PlayerPrefs::SetString(key, value);
}

// Reverses BuildAchievementData: "3:0.5:1:2;" sets ACHIEVEMENT_3_PROGRESS to "0.5",
// ACHIEVEMENT_3_LAST_UNREWARDED to 1 and ACHIEVEMENT_3_HIGHEST_UNLOCKED to 2. Achievements absent
// from the text keep their local values, so an empty text changes nothing.
void CloudDataTable::LoadAchievementData(const std::string& value) {
    for (const std::string& record : SplitDroppingEmpty(value, ";")) {
        const std::vector<std::string> parts = SplitDroppingEmpty(record, ":");
        // A record with fewer than four non-empty fields is skipped whole, before any of its keys
        // is written; fields after the fourth are ignored.
        if (parts.size() < 4) {
            continue;
        }
        const std::string prefix = "ACHIEVEMENT_" + parts[0];
        // Progress is stored as the text that arrived, while the two levels are parsed and each
        // can be refused on its own.
        PlayerPrefs::SetString(prefix + "_PROGRESS", parts[1]);
        LoadWhole(prefix + "_LAST_UNREWARDED", parts[2]);
        LoadWhole(prefix + "_HIGHEST_UNLOCKED", parts[3]);
    }
}

// Uses the same number parsers as LoadData, so both agree on which numbers are readable; keep them
// in step when a type is added. Writes nothing and ignores the raise-only rule.
bool CloudDataTable::IsReadable(std::string_view key, const std::string& value) {
    const std::optional<CloudDataType> type = TypeOf(key);
    if (!type) {
        return false;
    }
    switch (*type) {
        case CloudDataType::Integer:
            return TextFormat::ParseInt(value).has_value();
        case CloudDataType::Float:
            return ParseFiniteFloat(value).has_value();
        case CloudDataType::String:
            return !value.empty();
    }
    return false;
}

// Makes two passes, so the store stays untouched until at least one entry is known to be readable.
// When a key repeats, the last readable value wins for ordinary integers, while raise-only ones
// end at the highest.
int CloudDataTable::LoadBlob(std::string_view blob) {
    const std::vector<std::pair<std::string, std::string>> entries = ParseBlob(blob);
    // A copy none of whose entries reads is no copy at all: taking it would write nothing but
    // defaults over the player's state.
    const bool anyReadable = std::any_of(entries.begin(), entries.end(),
                                         [](const auto& entry) { return IsReadable(entry.first, entry.second); });
    if (!anyReadable) {
        return 0;
    }
    int taken = 0;
    for (const auto& [key, value] : entries) {
        const std::optional<CloudDataType> type = TypeOf(key);
        if (!type) {
            platform::Log::Warning("Cloud data key outside the synced table ignored: " + key);
            continue;
        }
        LoadData(key, value, *type, IsRaiseOnly(key));
        // Counts entries passed to LoadData, not values written: "GEMS§12#TAP_LEVEL§x#" returns 2
        // although TAP_LEVEL keeps its local value.
        ++taken;
    }
    return taken;
}
