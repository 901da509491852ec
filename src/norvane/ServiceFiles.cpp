/*
 * Reads JSON settings and writes JSON-lines records below one shared directory, which has to be
 * set before the first call that should touch the disk. Reading and writing both ask for that
 * directory at each call and give up quietly while none is set. The settings file is opened and
 * parsed anew at every read, so an edit to it counts from the next call on.
 */
#include "norvane/ServiceFiles.h"

#include <fstream>
#include <sstream>

#include "platform/DateTime.h"
#include "platform/DateTimeFormat.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace Norvane {

engine::EngineStatic<std::optional<std::filesystem::path>> ServiceFiles::directory_{std::nullopt};

void ServiceFiles::UseDataDirectory(std::filesystem::path directory) { directory_ = std::move(directory); }

std::optional<std::filesystem::path> ServiceFiles::Directory() { return directory_.Get(); }

nlohmann::json ServiceFiles::Section(const std::string& service) {
    const auto directory = Directory();
    if (!directory) return nlohmann::json::object();
    std::ifstream in(*directory / SettingsFileName);
    if (!in) return nlohmann::json::object();
    std::stringstream text;
    text << in.rdbuf();
    const std::optional<nlohmann::json> settings = platform::Json::Parse(text.str());
    if (!settings || !settings->is_object()) {
        platform::Log::Warning(std::string(SettingsFileName) + " is no JSON object; the stand-ins use their defaults");
        return nlohmann::json::object();
    }
    const nlohmann::json* section = platform::Json::Find(*settings, service);
    if (section == nullptr) return nlohmann::json::object();
    if (!section->is_object()) {
        platform::Log::Warning(std::string(SettingsFileName) + ": \"" + service + "\" is no object; using defaults");
        return nlohmann::json::object();
    }
    return *section;
}

namespace {

nlohmann::json Stamped(nlohmann::json record) {
    nlohmann::json line = {{"time", platform::DateTimeFormat::Format(platform::DateTime::UtcNow(), "yyyy-MM-ddTHH:mm:ss.fffZ")}};
    // Equal keys are overwritten by the record, so one that brings its own "time" keeps it. A
    // record that is no object is left out, and the line then holds the time alone.
    if (record.is_object()) line.update(record);
    return line;
}

}  // namespace

void ServiceFiles::AppendLine(const std::string& fileName, nlohmann::json record) {
    const auto directory = Directory();
    if (!directory) return;
    // The stream is local: its destructor closes the file, so the line is handed over before the
    // call returns.
    std::ofstream out(*directory / fileName, std::ios::app);
    out << platform::Json::Dump(Stamped(std::move(record))) << '\n';
}

void ServiceFiles::WriteLines(const std::string& fileName, const std::vector<nlohmann::json>& records) {
    const auto directory = Directory();
    if (!directory) return;
    // An empty list still truncates, leaving an empty file. These records get no time stamp.
    std::ofstream out(*directory / fileName, std::ios::trunc);
    for (const nlohmann::json& record : records) out << platform::Json::Dump(record) << '\n';
}

}  // namespace Norvane
