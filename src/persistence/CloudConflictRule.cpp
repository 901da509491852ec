/*
 * Works out which copy of the player's state survives a cloud read, and builds the texts shown
 * when the player has to choose. Decide runs an ordered chain of checks in which the first match
 * wins: device, fresh store, migration, save number, then save time. It touches no store, so
 * acting on the outcome is left to the caller. BuildConflictTexts reads the preference store for
 * the local side and parses the cloud blob for the other.
 */
#include "persistence/CloudConflictRule.h"

#include "core/PlayerPrefKeys.h"
#include "persistence/CloudDataTable.h"
#include "persistence/VyTime.h"
#include "platform/DateTimeFormat.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/TextFormat.h"

using platform::Log;
using platform::PlayerPrefs;
using platform::TextFormat;

namespace {

constexpr const char* kChooserDatePattern = "MM/dd/yyyy hh:mm tt";

std::string ValueOrEmpty(const std::map<std::string, std::string>& data, const std::string& key) {
    const auto it = data.find(key);
    return it == data.end() ? std::string() : it->second;
}

std::string ChooserDate(platform::DateTime date) { return platform::DateTimeFormat::Format(date, kChooserDatePattern); }

}  // namespace

CloudReadOutcome CloudConflictRule::Decide(const CloudReadFacts& facts) {
    if (facts.cloudDevice == facts.thisDevice) {
        // The same device loads only when its store is fresh (save ID 0) and the cloud holds a
        // version, as after a reinstall. Two empty device names also count as the same device.
        if (facts.localSaveFileID != 0 || facts.dataVersion == 0) {
            Log::Info("PlayFab Same Device");
            return CloudReadOutcome::KeepLocal;
        }
        Log::Info("PlayFab New Game");
        return CloudReadOutcome::LoadCloud;
    }
    if (facts.localSaveFileID == 0 && facts.dataVersion != 0) {
        Log::Info("PlayFab New Game");
        return CloudReadOutcome::LoadCloud;
    }
    if (facts.forceConflictResolutionAfterMigration) {
        return CloudReadOutcome::AskPlayer;
    }
    // A tie counts as local being up to date: local 7 against version 7 stays, local 6 goes on to
    // the time check.
    if (facts.localSaveFileID >= static_cast<std::int64_t>(facts.dataVersion)) {
        return CloudReadOutcome::KeepLocal;
    }
    Log::Info("LOCAL ID: " + std::to_string(facts.localSaveFileID) + " / " + std::to_string(facts.dataVersion));

    bool sameTime = false;
    if (!facts.localLastTimeSaved.empty() && !facts.cloudLastTimeSaved.empty()) {
        const platform::DateTime local = VyTime::Parse(facts.localLastTimeSaved);
        const platform::DateTime cloud = VyTime::Parse(facts.cloudLastTimeSaved);
        const double d = (cloud - local).TotalSeconds();
        Log::Info("Time: " + TextFormat::RoundTrip(d));
        // The difference is cloud minus local, so negative means local is newer. Local saved 60
        // seconds later gives -60 and asks once firstStart is 1 or more; exactly -30 does not ask.
        if (d < AskThresholdSeconds) {
            if (facts.firstStart >= 1) {
                return CloudReadOutcome::AskPlayer;
            }
        } else {
            sameTime = d == 0.0;
        }
    }
    if (facts.loadedFromCloudThisSession) {
        return CloudReadOutcome::OverwriteAndReload;
    }
    // Equal save times with an upload not marked as done keep the local copy instead of loading
    // the cloud one.
    if (sameTime && facts.localDataSuccessfullyUploaded != 1) {
        return CloudReadOutcome::KeepLocal;
    }
    return CloudReadOutcome::LoadCloud;
}

SyncConflictTexts CloudConflictRule::BuildConflictTexts(const std::map<std::string, std::string>& cloudData) {
    SyncConflictTexts texts;
    const int level = PlayerPrefs::GetInt(PlayerPrefKeys::PLAYER_LEVEL);
    const int resets = PlayerPrefs::GetInt(PlayerPrefKeys::PRESTIGE_LEVEL);
    const int gems = PlayerPrefs::GetInt(PlayerPrefKeys::GEMS);
    // The stored level is zero-based, so a stored 4 shows as 5.
    texts.localLevel = level != 0 ? std::to_string(level + 1) : "1";
    texts.localResets = resets != 0 ? TextFormat::N0(resets) : "0";
    // A fresh store shows the gems a new game starts with.
    texts.localGems = gems != 0 ? TextFormat::N0(gems) : "10";
    const std::string localSaved = PlayerPrefs::GetString(PlayerPrefKeys::LAST_TIME_SAVED);
    texts.localDate = ChooserDate(localSaved.empty() ? VyTime::NowOffline() : VyTime::Parse(localSaved));

    texts.cloudDate = ChooserDate(VyTime::Parse(ValueOrEmpty(cloudData, PlayerPrefKeys::LAST_TIME_SAVED)));
    texts.cloudLevel = "0";
    texts.cloudResets = "0";
    texts.cloudGems = "0";
    for (const auto& [key, value] : CloudDataTable::ParseBlob(ValueOrEmpty(cloudData, CloudDataTable::generalDataKey))) {
        const int whole = TextFormat::ParseInt(value).value_or(0);
        if (key == PlayerPrefKeys::PLAYER_LEVEL) {
            // Adding 1.0 makes the sum a double, so the largest int cannot overflow.
            texts.cloudLevel = TextFormat::N0(whole + 1.0);
        } else if (key == PlayerPrefKeys::PRESTIGE_LEVEL) {
            texts.cloudResets = TextFormat::N0(whole);
        } else if (key == PlayerPrefKeys::GEMS) {
            texts.cloudGems = TextFormat::N0(whole);
        }
    }
    return texts;
}
