/*
 * Converts the geolocation service's JSON into plain structs. FromJson reads the top level and
 * passes the two nested blocks to TimeZoneFrom and LocationFrom, but only when they are objects.
 * Missing texts become empty strings, while the blocks and some numbers stay optional so that
 * absence can be told from a real value.
 */
#include "persistence/IpStackResponse.h"

#include "platform/DateTimeFormat.h"
#include "platform/Json.h"

namespace IpStack {
namespace {

using platform::Json;

std::string Text(const nlohmann::json& object, const char* key) { return Json::GetOr<std::string>(object, key, ""); }

IpStackTimeZone TimeZoneFrom(const nlohmann::json& zone) {
    IpStackTimeZone result;
    result.id = Text(zone, "id");
    // Without this text current_time stays empty, which GetServerTimeAsync reports as a failure.
    if (const std::optional<std::string> time = Json::Get<std::string>(zone, "current_time")) {
        result.current_time = platform::DateTimeFormat::Parse(*time);
    }
    // Kept optional because 0 is a real offset, that of UTC itself; HandleReply chooses the
    // fallback.
    result.gmt_offset = Json::Get<int>(zone, "gmt_offset");
    result.code = Text(zone, "code");
    result.is_daylight_saving = Json::GetOr(zone, "is_daylight_saving", false);
    return result;
}

IpStackLocation LocationFrom(const nlohmann::json& location) {
    IpStackLocation result;
    result.geoname_id = Json::Get<int>(location, "geoname_id");
    result.capital = Text(location, "capital");
    // A missing list, or a value that is no array, leaves languages empty.
    if (const nlohmann::json* languages = Json::Find(location, "languages"); languages && languages->is_array()) {
        for (const nlohmann::json& language : *languages) {
            // The order must match the members of IpStackLanguage: all three are strings, so a
            // swap would still compile.
            result.languages.push_back({Text(language, "code"), Text(language, "name"), Text(language, "native")});
        }
    }
    result.country_flag = Text(location, "country_flag");
    result.country_flag_emoji = Text(location, "country_flag_emoji");
    result.country_flag_emoji_unicode = Text(location, "country_flag_emoji_unicode");
    result.calling_code = Text(location, "calling_code");
    // False also stands for an absent member; only a missing location block as a whole can be told
    // apart.
    result.is_eu = Json::GetOr(location, "is_eu", false);
    return result;
}

}  // namespace

// Leaves IsError false whatever the object holds, so the caller must rule out failed replies
// first.
IpStackResponse IpStackResponse::FromJson(const nlohmann::json& reply) {
    IpStackResponse response;
    if (const nlohmann::json* zone = Json::Find(reply, "time_zone"); zone && zone->is_object()) {
        response.time_zone = TimeZoneFrom(*zone);
    }
    response.ip = Text(reply, "ip");
    response.type = Text(reply, "type");
    response.continent_code = Text(reply, "continent_code");
    response.continent_name = Text(reply, "continent_name");
    response.country_code = Text(reply, "country_code");
    response.country_name = Text(reply, "country_name");
    response.region_code = Text(reply, "region_code");
    response.region_name = Text(reply, "region_name");
    response.city = Text(reply, "city");
    response.zip = Text(reply, "zip");
    // An absent coordinate reads as 0, which is also a valid position, so the two look alike.
    response.latitude = Json::GetOr(reply, "latitude", 0.0);
    response.longitude = Json::GetOr(reply, "longitude", 0.0);
    if (const nlohmann::json* location = Json::Find(reply, "location"); location && location->is_object()) {
        response.location = LocationFrom(*location);
    }
    return response;
}

}  // namespace IpStack
