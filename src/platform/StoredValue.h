#pragma once

#include <optional>
#include <set>
#include <string>
#include <variant>

namespace platform {

// One value of a preference store: the store keeps integers, floats and texts.
using StoredValue = std::variant<int, float, std::string>;

// Reads stored values as the kind a caller asks for. A value written under another kind (a text
// "1" where an integer is read, an integer where a text is read) is read through its text when
// that text is a value of the asked kind; otherwise the caller's default is used and the key is
// logged once, without the value, which may be anything a damaged store holds.
class StoredValueReader {
public:
    template <typename T>
    T Read(const std::string& key, const StoredValue& value, const T& defaultValue) const {
        if (const T* same = std::get_if<T>(&value)) {
            return *same;
        }
        if (const std::optional<T> converted = Convert<T>(value)) {
            return *converted;
        }
        WarnOnce(key);
        return defaultValue;
    }

private:
    template <typename T>
    static std::optional<T> Convert(const StoredValue& value);
    void WarnOnce(const std::string& key) const;

    mutable std::set<std::string> warned_;
};

template <>
std::optional<int> StoredValueReader::Convert<int>(const StoredValue& value);
template <>
std::optional<float> StoredValueReader::Convert<float>(const StoredValue& value);
template <>
std::optional<std::string> StoredValueReader::Convert<std::string>(const StoredValue& value);

}  // namespace platform
