#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "addons/AddonBehaviour.h"

// The stored form of a behaviour list: {"$type": list type, "$values": [{"$type": kind, designer
// fields...}]}. Only designer fields (the writable members) are written and read; live values
// never are. The "$type" names come from a closed table of the behaviour kinds, so stored text
// can only ever build one of them.
class AddonBehaviourJson {
public:
    static constexpr const char* ListTypeName = "List<AddonBehaviour>";

    static nlohmann::json Write(const std::vector<std::unique_ptr<AddonBehaviour>>& behaviours);
    // An unknown kind or a malformed member is logged (naming `owner`) and that behaviour left out.
    static std::vector<std::unique_ptr<AddonBehaviour>> Read(const nlohmann::json& list, const std::string& owner);

    // The kind's "$type" name, empty for a behaviour outside the table.
    static std::string TypeName(const AddonBehaviour& behaviour);

    AddonBehaviourJson() = delete;
};
