#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/EngineStatic.h"

namespace Norvane {

// Where the desktop's service stand-ins keep their files: the data directory holds the settings
// file that tells each stand-in how to answer (services.json, one object per service) and the
// JSON-lines records of what each was handed (ads.jsonl, notifications.jsonl, games.jsonl).
// Without a data directory (most tests) nothing is written and every section reads empty.
class ServiceFiles {
public:
    static constexpr const char* SettingsFileName = "services.json";

    static void UseDataDirectory(std::filesystem::path directory);
    static std::optional<std::filesystem::path> Directory();

    // The settings file's section for one service, an empty object when the file, the section
    // or the directory is missing; a file that is no JSON object warns once and reads empty.
    static nlohmann::json Section(const std::string& service);

    // One record: {"time": UTC ISO text, ...fields}, appended and flushed at once.
    static void AppendLine(const std::string& fileName, nlohmann::json record);
    // Replaces a whole file with one JSON line per entry (the notification schedule).
    static void WriteLines(const std::string& fileName, const std::vector<nlohmann::json>& records);

private:
    static engine::EngineStatic<std::optional<std::filesystem::path>> directory_;
};

}  // namespace Norvane
