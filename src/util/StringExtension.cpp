/*
 * Trims the text, deals with a leading plus by hand and lets std::from_chars judge the rest.
 */
#include "util/StringExtension.h"

#include <charconv>
#include <cstdint>

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

bool StringExtension::IsInt(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // std::from_chars rejects a plus but accepts a minus, so without this check "+-5" would
        // pass as -5.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return false;
    }
    if (text.empty()) return false;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" parses without error but stops at the a; 2147483648 reports an out-of-range error.
    return error == std::errc() && end == text.data() + text.size();
}
