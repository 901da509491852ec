#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backend {

// The code points of well-formed UTF-8 text; none for text that is not (overlong forms,
// surrogates and values past U+10FFFF included).
std::optional<std::u32string> DecodeUtf8(std::string_view text);

// Unicode control (Cc) and format (Cf) characters: line breaks, C1 controls such as U+0085 and
// U+009B, bidirectional overrides, zero-width characters and tags. They let a name look unlike
// what it holds, or break the lines of whoever shows it.
bool IsControlOrFormat(char32_t c);

// True when well-formed UTF-8 text holds none of the above.
bool IsFreeOfControlAndFormat(std::string_view utf8);

}  // namespace backend
