#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "persistence/BackendGameLink.h"

// What a cloud read decides about the two copies of the player's state.
enum class CloudReadOutcome {
    KeepLocal,           // the local copy stays (the start gate's data half opens)
    LoadCloud,           // the cloud copy is written to the store
    AskPlayer,           // the conflict chooser decides
    OverwriteAndReload,  // the cloud copy replaces the running game: store, upload, reload
};

// Everything the decision reads, gathered by the backend handler at the read's answer.
struct CloudReadFacts {
    std::string cloudDevice;  // the device that uploaded last; empty when none
    std::string thisDevice;
    std::int64_t localSaveFileID = 0;
    std::uint32_t dataVersion = 0;
    bool forceConflictResolutionAfterMigration = false;
    std::string localLastTimeSaved;
    std::string cloudLastTimeSaved;
    int firstStart = 0;
    bool loadedFromCloudThisSession = false;
    int localDataSuccessfullyUploaded = 0;
};

// The conflict rule of a cloud read, apart from its effects so that the table can be followed
// case by case. Logs as the read goes.
class CloudConflictRule {
public:
    // Seconds by which a local save may be newer than the cloud's before the player is asked.
    static constexpr double AskThresholdSeconds = -30.0;

    static CloudReadOutcome Decide(const CloudReadFacts& facts);

    // The chooser's eight texts from the store (local) and the cloud answer's map.
    static SyncConflictTexts BuildConflictTexts(const std::map<std::string, std::string>& cloudData);

    CloudConflictRule() = delete;
};
