#pragma once

#include <string_view>

class StringExtension {
public:
    // Whether the text reads as a 32-bit signed integer: optional surrounding white space and
    // one leading sign, then digits only, within -2147483648..2147483647.
    static bool IsInt(std::string_view text);
};
