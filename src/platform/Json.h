#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace platform {

// Reading outside JSON without exceptions: a text that is not JSON gives nothing, and a member
// that is missing or of another type reads as the caller's default.
class Json {
public:
    static std::optional<nlohmann::json> Parse(std::string_view text) {
        nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
        if (value.is_discarded()) {
            return std::nullopt;
        }
        return value;
    }

    // The member KEY of OBJECT, or null when OBJECT is no object or has no such member.
    static const nlohmann::json* Find(const nlohmann::json& object, std::string_view key) {
        if (!object.is_object()) {
            return nullptr;
        }
        const auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    // The member as T when it has T's type: bool for bool, a whole number that fits for integer
    // types, any number for floating types, text for std::string, anything for nlohmann::json.
    template <typename T>
    static std::optional<T> Get(const nlohmann::json& object, std::string_view key) {
        const nlohmann::json* member = Find(object, key);
        return member ? As<T>(*member) : std::nullopt;
    }

    template <typename T>
    static T GetOr(const nlohmann::json& object, std::string_view key, T fallback) {
        return Get<T>(object, key).value_or(std::move(fallback));
    }

    template <typename T>
    static std::optional<T> As(const nlohmann::json& value) {
        if constexpr (std::is_same_v<T, nlohmann::json>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool>) {
            return value.is_boolean() ? std::optional<T>(value.get<bool>()) : std::nullopt;
        } else if constexpr (std::is_integral_v<T>) {
            if (value.is_number_unsigned()) {
                const auto n = value.get<std::uint64_t>();
                return n <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()) ? std::optional<T>(static_cast<T>(n))
                                                                                       : std::nullopt;
            }
            if (value.is_number_integer()) {
                const auto n = value.get<std::int64_t>();
                const bool fits = n >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                                  (n < 0 || static_cast<std::uint64_t>(n) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()));
                return fits ? std::optional<T>(static_cast<T>(n)) : std::nullopt;
            }
            return std::nullopt;
        } else if constexpr (std::is_floating_point_v<T>) {
            return value.is_number() ? std::optional<T>(value.get<T>()) : std::nullopt;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value.is_string() ? std::optional<T>(value.get<std::string>()) : std::nullopt;
        } else {
            static_assert(sizeof(T) == 0, "Json::As supports bool, integers, floating point, std::string and json");
        }
    }

    // Compact text; invalid UTF-8 in strings is replaced rather than thrown on.
    static std::string Dump(const nlohmann::json& value) {
        return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};

}  // namespace platform
