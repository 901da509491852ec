/*
 * Decodes UTF-8 strictly into code points and looks them up in a table of control and format
 * ranges. The whole-text check runs the decoder first, so malformed text fails it just as a
 * forbidden character does.
 */
#include "backend/UnicodeText.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace backend {
namespace {

// Both ends are inclusive; a single character has first equal to last.
struct Range {
    char32_t first;
    char32_t last;
};

// General categories Cc and Cf of Unicode 15.
constexpr std::array<Range, 23> kControlAndFormat = {{
    {0x0000, 0x001f},   {0x007f, 0x009f},   {0x00ad, 0x00ad},   {0x0600, 0x0605},
    {0x061c, 0x061c},   {0x06dd, 0x06dd},   {0x070f, 0x070f},   {0x0890, 0x0891},
    {0x08e2, 0x08e2},   {0x180e, 0x180e},   {0x200b, 0x200f},   {0x202a, 0x202e},
    {0x2060, 0x2064},   {0x2066, 0x206f},   {0xfeff, 0xfeff},   {0xfff9, 0xfffb},
    {0x110bd, 0x110bd}, {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3},
    {0x1d173, 0x1d17a}, {0xe0001, 0xe0001}, {0xe0020, 0xe007f},
}};

}  // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t c = 0;
        // The least value a sequence of this length may hold. The bytes E0 80 80 have a valid lead
        // and valid continuations but decode to 0, below 0x800, so they are refused as overlong.
        char32_t smallest = 0;
        if (lead < 0x80) {
            length = 1, c = lead;
        } else if (lead >= 0xc2 && lead < 0xe0) {
            length = 2, c = lead & 0x1f, smallest = 0x80;
        } else if (lead >= 0xe0 && lead < 0xf0) {
            length = 3, c = lead & 0x0f, smallest = 0x800;
        } else if (lead >= 0xf0 && lead < 0xf5) {
            length = 4, c = lead & 0x07, smallest = 0x10000;
        } else {
            // A stray continuation byte, C0 or C1 (which could only start overlong forms), or F5
            // and above.
            return std::nullopt;
        }
        // Must come before the loop below, which reads the continuation bytes without a bounds
        // check of its own.
        if (i + length > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return std::nullopt;
            // Each continuation byte adds six bits: for C3 A9, c goes from 3 to (3 << 6) | 0x29 =
            // 0xE9.
            c = (c << 6) | (next & 0x3f);
        }
        if (c < smallest || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) return std::nullopt;
        out.push_back(c);
        i += length;
    }
    return out;
}

bool IsControlOrFormat(char32_t c) {
    return std::any_of(kControlAndFormat.begin(), kControlAndFormat.end(),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

bool IsFreeOfControlAndFormat(std::string_view utf8) {
    const auto decoded = DecodeUtf8(utf8);
    // Empty text decodes to an empty string, not to none, and so passes.
    return decoded && std::none_of(decoded->begin(), decoded->end(), IsControlOrFormat);
}

}  // namespace backend
