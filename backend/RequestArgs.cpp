/*
 * Reads typed fields out of a parsed JSON body for the request handlers. Each reader looks its
 * field up through Find, which treats a missing field and a null one alike, then checks the type.
 * Mismatches leave as an ApiError, so a handler needs no error path of its own.
 */
#include "backend/RequestArgs.h"

#include "backend/ApiError.h"

namespace backend::args {
namespace {

// The pointer leads into `body` itself, so it holds only while `body` lives unchanged. A body that
// is not an object has no fields.
const nlohmann::json* Find(const nlohmann::json& body, const char* field) {
    if (!body.is_object()) return nullptr;
    const auto it = body.find(field);
    if (it == body.end() || it->is_null()) return nullptr;
    return &*it;
}

// Being noreturn lets the readers use `value` right after their check without another branch.
[[noreturn]] void Refuse(const char* field, const char* expected) {
    throw ApiError(ErrorCode::InvalidRequest,
                   std::string("field \"") + field + "\" must be " + expected);
}

}  // namespace

std::string RequireString(const nlohmann::json& body, const char* field) {
    const auto* value = Find(body, field);
    if (!value || !value->is_string() || value->get_ref<const std::string&>().empty()) {
        Refuse(field, "a non-empty string");
    }
    return value->get<std::string>();
}

// Unlike RequireString, this accepts an empty string and hands it on as a value.
std::optional<std::string> OptionalString(const nlohmann::json& body, const char* field) {
    const auto* value = Find(body, field);
    if (!value) return std::nullopt;
    if (!value->is_string()) Refuse(field, "a string");
    return value->get<std::string>();
}

bool OptionalBool(const nlohmann::json& body, const char* field, bool fallback) {
    const auto* value = Find(body, field);
    if (!value) return fallback;
    if (!value->is_boolean()) Refuse(field, "true or false");
    return value->get<bool>();
}

// The fallback is returned unchecked and may lie outside min..max. A number written as 5.0 is a
// float in the JSON library and is refused.
long long OptionalInt(const nlohmann::json& body, const char* field, long long fallback,
                      long long min, long long max) {
    const auto* value = Find(body, field);
    if (!value) return fallback;
    if (!value->is_number_integer()) Refuse(field, "a whole number");
    // Large unsigned values are capped at max + 1 before the cast. With max 100,
    // 18446744073709551615 becomes 101 and fails the range check; cast directly it would turn into
    // -1.
    const long long n = value->is_number_unsigned()
                            ? static_cast<long long>(std::min<std::uint64_t>(
                                  value->get<std::uint64_t>(), static_cast<std::uint64_t>(max) + 1))
                            : value->get<long long>();
    if (n < min || n > max) {
        throw ApiError(ErrorCode::InvalidRequest, std::string("field \"") + field +
                                                      "\" must lie between " +
                                                      std::to_string(min) + " and " +
                                                      std::to_string(max));
    }
    return n;
}

// An absent field and an empty list both give an empty vector; one item that is not a string
// refuses the whole list.
std::vector<std::string> OptionalStringList(const nlohmann::json& body, const char* field) {
    const auto* value = Find(body, field);
    if (!value) return {};
    if (!value->is_array()) Refuse(field, "a list of strings");
    std::vector<std::string> out;
    for (const auto& item : *value) {
        if (!item.is_string()) Refuse(field, "a list of strings");
        out.push_back(item.get<std::string>());
    }
    return out;
}

// Returns a reference into `body`, not a copy, so `body` must outlive its use.
const nlohmann::json& RequireObject(const nlohmann::json& body, const char* field) {
    const auto* value = Find(body, field);
    if (!value || !value->is_object()) Refuse(field, "an object");
    return *value;
}

}  // namespace backend::args
