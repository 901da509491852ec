/*
 * Serves the player's data map, the read-only data, the title data and the server time as JSON. A
 * write is checked entry by entry in ReadChanges, then for the operator's grant key, and only then
 * handed to storage as one set together with the total size limit. Reads go straight to storage,
 * narrowed by the optional "keys" list.
 */
#include "backend/DataHandlers.h"

#include <stdexcept>
#include <string>

#include "backend/ApiError.h"
#include "backend/RequestArgs.h"

namespace backend {
namespace {

using nlohmann::json;

// An empty map gives {} rather than null, so clients can always treat "data" as an object.
json RecordsToJson(const std::map<std::string, DataRecord>& records) {
    json out = json::object();
    for (const auto& [key, record] : records) {
        out[key] = {{"value", record.value},
                    {"lastUpdated", IsoTime(FromUnixSeconds(record.updatedAt))}};
    }
    return out;
}

// Builds the whole change set before storage is touched, so one bad entry refuses the entire
// request. A string sets a key and null becomes an empty optional, which deletes it.
DataChanges ReadChanges(const json& data, std::size_t maxEntryBytes) {
    if (data.empty()) throw ApiError(ErrorCode::InvalidRequest, "field \"data\" names no key");
    DataChanges changes;
    for (const auto& [key, value] : data.items()) {
        if (key.empty()) throw ApiError(ErrorCode::InvalidRequest, "a data key is empty");
        if (value.is_null()) {
            changes.emplace(key, std::nullopt);
        } else if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            // Key and value count together, in bytes. With a limit of 10, the key "abc" may carry
            // 7 bytes but not 8.
            if (key.size() + text.size() > maxEntryBytes) {
                throw ApiError(ErrorCode::PlayerDataTooLarge,
                               "the key \"" + key + "\" and its value exceed " +
                                   std::to_string(maxEntryBytes) + " bytes");
            }
            changes.emplace(key, text);
        } else {
            throw ApiError(ErrorCode::InvalidRequest,
                           "the value of \"" + key + "\" must be a string or null");
        }
    }
    return changes;
}

}  // namespace

json DataHandlers::GetPlayerData(const Request& request) {
    const auto data = ctx_.storage.ReadPlayerData(request.playerId,
                                                  args::OptionalStringList(request.body, "keys"));
    return json{{"data", RecordsToJson(data.records)}, {"dataVersion", data.version}};
}

json DataHandlers::UpdatePlayerData(const Request& request) {
    const auto changes =
        ReadChanges(args::RequireObject(request.body, "data"), ctx_.settings.maxDataEntryBytes);
    const auto grant = changes.find(kGrantKey);
    // grant->second tests whether a value is present, not what it holds:
    // {"GrabEvent_Purchases":""} is refused, while null, the deletion, goes through.
    if (grant != changes.end() && grant->second) {
        throw ApiError(ErrorCode::Forbidden,
                       std::string("\"") + kGrantKey + "\" is written by the operator only; "
                                                       "a player may only delete it");
    }
    // The total limit is left to storage because it depends on the records already there, which
    // this request does not show.
    const auto update = ctx_.storage.UpdatePlayerData(request.playerId, changes, ctx_.clock(),
                                                      ctx_.settings.maxPlayerDataBytes);
    switch (update.outcome) {
        case DataUpdate::Outcome::Updated: return json{{"dataVersion", update.version}};
        case DataUpdate::Outcome::VersionExhausted:
            throw ApiError(ErrorCode::DataVersionExhausted,
                           "the data version of this account cannot rise any further");
        case DataUpdate::Outcome::OverLimit:
            throw ApiError(ErrorCode::PlayerDataTooLarge,
                           "the player's data would exceed " +
                               std::to_string(ctx_.settings.maxPlayerDataBytes) + " bytes");
        // A session for an account that does not exist is a fault inside the service, not
        // something the client can correct, so it leaves the switch and throws a plain
        // runtime_error instead of an ApiError.
        case DataUpdate::Outcome::NoSuchPlayer: break;
    }
    throw std::runtime_error("the session's account " + request.playerId + " does not exist");
}

json DataHandlers::GetReadOnlyData(const Request& request) {
    const auto records = ctx_.storage.ReadReadOnlyData(
        request.playerId, args::OptionalStringList(request.body, "keys"));
    return json{{"data", RecordsToJson(records)}};
}

// Title data belongs to no player, so playerId is not used, and the values go out without the
// update times that the player's records carry.
json DataHandlers::GetTitleData(const Request& request) {
    const auto values = ctx_.storage.ReadTitleData(args::OptionalStringList(request.body, "keys"));
    return json{{"data", values}};
}

// Reads the same injected clock that dates the stored records, so the two stay comparable.
json DataHandlers::GetTime(const Request&) { return json{{"time", IsoTime(ctx_.clock())}}; }

}  // namespace backend
