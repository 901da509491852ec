#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "backend/ServiceSettings.h"

namespace backend {

// The local answer of the IP-geolocation lookup ("/check"): a configured time-zone offset and
// EU flag instead of a real address lookup. Throws ApiError for a wrong key or a bad query.
nlohmann::json AnswerGeoCheck(const ServiceSettings& settings, const std::string& accessKey,
                              const std::optional<std::string>& output,
                              const std::optional<std::string>& fields);

}  // namespace backend
