/*
 * Converts the list of devices to JSON text and back. Field names are repeated in both directions
 * and must stay equal, or saved entries would read back empty.
 */
#include "persistence/DeviceIDLoginList.h"

#include "platform/Json.h"

using nlohmann::ordered_json;
using platform::Json;

std::string DeviceIDLoginList::ToJson() const {
    ordered_json list = ordered_json::array();
    for (const DeviceIDLoginValueObject& entry : deviceIDs) {
        ordered_json item = ordered_json::object();
        item["deviceID"] = entry.deviceID;
        item["loginDateTime"] = entry.loginDateTime;
        list.push_back(std::move(item));
    }
    ordered_json root = ordered_json::object();
    root["deviceIDs"] = std::move(list);
    // Writes compact JSON. The replace handler swaps invalid UTF-8 for a replacement character,
    // where the default handler would throw.
    return root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<DeviceIDLoginList> DeviceIDLoginList::FromJson(std::string_view text) {
    const std::optional<nlohmann::json> parsed = Json::Parse(text);
    if (!parsed || !parsed->is_object()) {
        return std::nullopt;
    }
    DeviceIDLoginList list;
    const nlohmann::json* entries = Json::Find(*parsed, "deviceIDs");
    if (entries == nullptr || !entries->is_array()) {
        // An object without a usable array is an empty list, not a failure.
        return list;
    }
    for (const nlohmann::json& entry : *entries) {
        if (!entry.is_object()) {
            continue;
        }
        list.deviceIDs.emplace_back(Json::GetOr<std::string>(entry, "deviceID", ""),
                                    Json::GetOr<std::string>(entry, "loginDateTime", ""));
    }
    return list;
}
