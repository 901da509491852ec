/*
 * Converts a stored value to a kind other than its own. StoredValueReader::Read returns a value of
 * the same kind before it calls Convert, so each specialisation handles just the other two kinds,
 * and its std::get would throw on its own. An empty result makes Read call WarnOnce and return the
 * caller's default.
 */
#include "platform/StoredValue.h"

#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/TextFormat.h"

namespace platform {
namespace {

std::optional<float> FloatInRange(double value) {
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

}  // namespace

// A float only stands for an integer when it is one: 1.5 is no level.
template <>
std::optional<int> StoredValueReader::Convert<int>(const StoredValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return TextFormat::ParseInt(*text);
    }
    const float real = std::get<float>(value);
    // The upper bound is exclusive because float cannot hold 2147483647: the nearest value,
    // 2147483648, no longer fits an int, while -2147483648 does.
    if (!std::isfinite(real) || std::trunc(real) != real || real < -2147483648.0f || real >= 2147483648.0f) {
        return std::nullopt;
    }
    return static_cast<int>(real);
}

template <>
std::optional<float> StoredValueReader::Convert<float>(const StoredValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        const std::optional<double> parsed = TextFormat::ParseDouble(*text);
        return parsed ? FloatInRange(*parsed) : std::nullopt;
    }
    // Large integers round to the nearest float: 16777217 reads as 16777216.
    return static_cast<float>(std::get<int>(value));
}

template <>
std::optional<std::string> StoredValueReader::Convert<std::string>(const StoredValue& value) {
    if (const int* whole = std::get_if<int>(&value)) {
        return std::to_string(*whole);
    }
    return TextFormat::Float7(std::get<float>(value));
}

void StoredValueReader::WarnOnce(const std::string& key) const {
    if (warned_.insert(key).second) {
        Log::Warning("Preference " + key +
                     " holds a value of another kind that does not read as the kind asked; the default is used");
    }
}

}  // namespace platform
