#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One device that read the cloud copy, and when it last did (the stored date form).
class DeviceIDLoginValueObject {
public:
    DeviceIDLoginValueObject() = default;
    DeviceIDLoginValueObject(std::string id, std::string time) : deviceID(std::move(id)), loginDateTime(std::move(time)) {}

    std::string deviceID;
    std::string loginDateTime;
};

// The devices that used the account, as the cloud copy carries it:
// {"deviceIDs":[{"deviceID":"...","loginDateTime":"MM/dd/yyyy HH:mm:ss"}]}
class DeviceIDLoginList {
public:
    DeviceIDLoginList() = default;

    std::vector<DeviceIDLoginValueObject> deviceIDs;

    std::string ToJson() const;
    // Nothing when the text is no such object; entries that are not objects are skipped and
    // missing fields read as empty.
    static std::optional<DeviceIDLoginList> FromJson(std::string_view text);
};
