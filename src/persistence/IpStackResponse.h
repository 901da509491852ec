#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/DateTime.h"

namespace IpStack {

struct IpStackLanguage {
    std::string code;
    std::string name;
    std::string native;
};

struct IpStackTimeZone {
    std::string id;
    std::optional<platform::DateTime> current_time;
    std::optional<int> gmt_offset;  // seconds from UTC
    std::string code;
    bool is_daylight_saving = false;
};

struct IpStackLocation {
    std::optional<int> geoname_id;
    std::string capital;
    std::vector<IpStackLanguage> languages;
    std::string country_flag;
    std::string country_flag_emoji;
    std::string country_flag_emoji_unicode;
    std::string calling_code;
    bool is_eu = false;
};

// The geolocation service's reply. Every member is optional in the JSON; a member of the wrong
// type reads as absent.
struct IpStackResponse {
    bool IsError = false;  // set by the client, not part of the reply
    std::optional<IpStackTimeZone> time_zone;
    std::string ip;
    std::string type;
    std::string continent_code;
    std::string continent_name;
    std::string country_code;
    std::string country_name;
    std::string region_code;
    std::string region_name;
    std::string city;
    std::string zip;
    double latitude = 0;
    double longitude = 0;
    std::optional<IpStackLocation> location;

    static IpStackResponse Error() {
        IpStackResponse response;
        response.IsError = true;
        return response;
    }
    static IpStackResponse FromJson(const nlohmann::json& reply);
};

}  // namespace IpStack
