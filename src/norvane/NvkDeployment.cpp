/*
 * Turns the deployment JSON into an NvkDeployment, replacing what is missing or malformed with
 * empty values and a warning, so that loading ends with a usable object. Current loads the file on
 * first use through Load, which hands the parsed text to FromJson. The helpers each check one
 * shape (text, ad unit, list of records, token table) and pass a path along, so a warning names
 * the exact key.
 */
#include "norvane/NvkDeployment.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/EngineStatic.h"
#include "engine/scene/SceneData.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace Norvane {
namespace {

using platform::Json;

void Warn(const std::string& key, const std::string& problem) {
    platform::Log::Warning(std::string(NvkDeployment::FileName) + ": \"" + key + "\" " + problem);
}

// The path only serves the warning; the lookup uses the bare key. For key "iOSID" with path
// "unskippableVideoAd." the log names "unskippableVideoAd.iOSID".
std::string Text(const nlohmann::json& object, const std::string& key, const std::string& path) {
    if (const std::optional<std::string> value = Json::Get<std::string>(object, key)) return *value;
    Warn(path + key, "is missing or no text");
    return {};
}

// A missing unit gives one warning and three empty ids, whereas a unit that lacks a single id
// warns for that id and keeps the other two.
Ads::AdConfigurationData AdUnit(const nlohmann::json& file, const std::string& key) {
    const nlohmann::json* unit = Json::Find(file, key);
    if (unit == nullptr || !unit->is_object()) {
        Warn(key, "is missing or no object");
        return {};
    }
    const std::string path = key + ".";
    // The order follows the field order of AdConfigurationData; all three are strings, so a swap
    // would compile and send one platform another's id.
    return {Text(*unit, "iOSID", path), Text(*unit, "androidID", path), Text(*unit, "kindleFireID", path)};
}

// Bad entries are dropped one by one: a list of two objects and a number returns two records and
// logs one warning. The entries' own fields are checked later, by the caller.
std::vector<nlohmann::json> Records(const nlohmann::json& file, const std::string& key) {
    const nlohmann::json* list = Json::Find(file, key);
    if (list == nullptr || !list->is_array()) {
        Warn(key, "is missing or no list");
        return {};
    }
    std::vector<nlohmann::json> records;
    for (const nlohmann::json& entry : *list) {
        if (entry.is_object()) {
            records.push_back(entry);
        } else {
            Warn(key, "holds an entry that is no object; it is skipped");
        }
    }
    return records;
}

std::map<std::string, std::string> Tokens(const nlohmann::json& file) {
    std::map<std::string, std::string> tokens;
    const nlohmann::json* table = Json::Find(file, "attributionTokens");
    if (table == nullptr || !table->is_object()) {
        Warn("attributionTokens", "is missing or no object");
        return tokens;
    }
    // The event names are not checked against a known set, so any name with a text value is taken
    // over.
    for (const auto& [name, token] : table->items()) {
        if (token.is_string()) {
            tokens[name] = token.get<std::string>();
        } else {
            Warn("attributionTokens." + name, "is no text");
        }
    }
    return tokens;
}

}  // namespace

// A root that is no object returns early with a single warning, instead of one for each key.
NvkDeployment NvkDeployment::FromJson(const nlohmann::json& file) {
    NvkDeployment deployment;
    if (!file.is_object()) {
        platform::Log::Warning(std::string(FileName) + " is no JSON object; every service runs unconfigured");
        return deployment;
    }
    deployment.attributionAppToken = Text(file, "attributionAppToken", "");
    deployment.attributionTokens = Tokens(file);
    deployment.unskippableVideoAd = AdUnit(file, "unskippableVideoAd");
    deployment.intersitialAd = AdUnit(file, "intersitialAd");
    for (const nlohmann::json& entry : Records(file, "platformStrings")) {
        // The brackets carry no index, so a warning tells which field is at fault but not which
        // entry. A record with a missing field is still added, with that field empty.
        const std::string path = "platformStrings[].";
        deployment.platformStrings.push_back({Text(entry, "id", path), Text(entry, "stringIOS", path),
                                              Text(entry, "stringAndroid", path), Text(entry, "stringFireOS", path)});
    }
    for (const nlohmann::json& entry : Records(file, "leaderboards")) {
        const std::string path = "leaderboards[].";
        deployment.leaderboards.push_back({Text(entry, "id", path), Text(entry, "idApple", path),
                                           Text(entry, "idGoogle", path), Text(entry, "idAmazon", path)});
    }
    deployment.privacyPolicyUrl = Text(file, "privacyPolicyUrl", "");
    return deployment;
}

NvkDeployment NvkDeployment::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        platform::Log::Warning("No deployment file at " + file.string() + "; every service runs unconfigured");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    // Text that doesn't parse becomes a JSON null, which FromJson rejects as no object, so broken
    // syntax ends in the same empty deployment as a missing file.
    return FromJson(Json::Parse(text.str()).value_or(nlohmann::json()));
}

engine::EngineStatic<std::shared_ptr<const NvkDeployment>> NvkDeployment::current_;

// The result is kept even when loading failed, so the file is not tried again while current_ holds
// it. The reference returned points into that shared object.
const NvkDeployment& NvkDeployment::Current() {
    if (!current_.Get()) {
        current_ = std::make_shared<const NvkDeployment>(Load(engine::scene::AssetsDirectory() / FileName));
    }
    return *current_.Get();
}

}  // namespace Norvane
