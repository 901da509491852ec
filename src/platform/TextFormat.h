#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Number and text forms that are the same on every machine: they never consult the process
// locale, so stored values written on one device read back on any other. The forms follow the
// invariant culture of the stored data: "." as decimal point, "," between thousands, "E+XX"
// exponents, "True"/"False".
class TextFormat {
public:
    // The shortest text that reads back as exactly the same double: "0.1", "1E+20", "1E-05",
    // "123456789.123", "-0", "NaN", "Infinity", "-Infinity". Plain digits from 1E-04 up to 15
    // integer digits (more when the shortest form has more digits), exponent form outside that.
    static std::string RoundTrip(double value);
    // Reads decimal text: surrounding blanks, a sign, "," thousands separators in the whole part,
    // a fraction and an exponent ("1E+20", "2.5e-3") are accepted, as are "NaN", "Infinity" and
    // "-Infinity". Numbers beyond the double range read as infinity, tiny ones as zero. Anything
    // else gives nothing.
    static std::optional<double> ParseDouble(std::string_view text);

    // A float with up to 7 significant digits: 0.1f gives "0.1", 16777216f gives "1.677722E+07".
    static std::string Float7(float value);

    // Whole number with thousands separators, halves rounded away from zero: 1234.5 -> "1,235",
    // -2.5 -> "-3". A result of zero never carries a sign.
    static std::string N0(double value);
    // The digits of VALUE padded with zeros to at least DIGITS ("00" with 5 -> "05"; -5 -> "-05").
    static std::string ZeroPad(std::int64_t value, int digits);

    // Whole-number rounding with halves to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
    static double RoundHalfEven(double value);
    // The same at DECIMALS places (0 to 15): the value is scaled by 10^DECIMALS, rounded half to
    // even and scaled back, so a decimal that binary cannot hold rounds as its nearest double does.
    static double RoundHalfEven(double value, int decimals);

    // Upper case without regard to the locale: ASCII and the Latin-1, Latin Extended-A, Greek and
    // Cyrillic letters of UTF-8 text; every other byte is kept as it is.
    static std::string ToUpperInvariant(std::string_view text);

    static std::string FormatBool(bool value) { return value ? "True" : "False"; }
    // "True" or "False", letter case ignored, blanks around allowed.
    static std::optional<bool> ParseBool(std::string_view text);
    // Decimal integer with optional blanks around and a sign; nothing when it does not fit.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
};

}  // namespace platform
