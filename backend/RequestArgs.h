#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace backend::args {

// Readers of request fields. A field of the wrong type is refused (InvalidRequest) with the
// field's name, never silently read as a default.
std::string RequireString(const nlohmann::json& body, const char* field);
std::optional<std::string> OptionalString(const nlohmann::json& body, const char* field);
bool OptionalBool(const nlohmann::json& body, const char* field, bool fallback);
long long OptionalInt(const nlohmann::json& body, const char* field, long long fallback,
                      long long min, long long max);
std::vector<std::string> OptionalStringList(const nlohmann::json& body, const char* field);
const nlohmann::json& RequireObject(const nlohmann::json& body, const char* field);

}  // namespace backend::args
