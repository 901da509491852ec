/*
 * Answers the lookup from the settings alone: it checks the key and the output format, builds the
 * full two-group answer and, when a field list is given, copies just the listed parts.
 */
#include "backend/GeoCheck.h"

#include <sstream>

#include "backend/ApiError.h"
#include "backend/Crypto.h"

namespace backend {

nlohmann::json AnswerGeoCheck(const ServiceSettings& settings, const std::string& accessKey,
                              const std::optional<std::string>& output,
                              const std::optional<std::string>& fields) {
    // With no key configured every request is refused, whatever key it brings.
    if (settings.geoAccessKey.empty() ||
        !crypto::ConstantTimeEquals(accessKey, settings.geoAccessKey)) {
        throw ApiError(ErrorCode::InvalidAccessKey, "the access key is not valid");
    }
    if (output && *output != "json") {
        throw ApiError(ErrorCode::InvalidRequest, "only output=json is served");
    }
    const nlohmann::json full = {{"time_zone", {{"gmt_offset", settings.geoGmtOffsetSeconds}}},
                                 {"location", {{"is_eu", settings.geoIsEu}}}};
    if (!fields || fields->empty()) return full;

    nlohmann::json answer = nlohmann::json::object();
    std::stringstream list(*fields);
    std::string field;
    while (std::getline(list, field, ',')) {
        const auto dot = field.find('.');
        // Without a dot, `dot` is npos and substr takes the whole field: "location" copies the
        // group, "location.is_eu" one member of it.
        const std::string group = field.substr(0, dot);
        if (!full.contains(group)) continue;
        if (dot == std::string::npos) {
            answer[group] = full[group];
            continue;
        }
        const std::string member = field.substr(dot + 1);
        // `full` is const, where operator[] on a missing key is undefined, so contains must come
        // first. Unknown names are skipped without an error.
        if (full[group].contains(member)) answer[group][member] = full[group][member];
    }
    return answer;
}

}  // namespace backend
