/*
 * Turns floating-point numbers and integers into fixed, locale-free text and back, reads booleans,
 * and upper-cases UTF-8 text. Floating-point output takes NaN and the infinities out first,
 * because the digit handling expects finite values, then lets std::to_chars write into a local
 * buffer and reshapes the result. Number reading goes the other way: trim blanks, remove what
 * std::from_chars refuses, convert, and demand that the whole text was consumed. A failed read
 * returns an empty optional, so callers can tell it from a real zero or false. Nothing is kept
 * between calls.
 */
#include "platform/TextFormat.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Only narrows the view, so the result still points into the caller's characters and must not
// outlive them. Text of nothing but blanks becomes empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Folds only the ASCII letters; bytes of multi-byte UTF-8 characters must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// For values that already failed std::isfinite. NaN has to be tested first: it compares false with
// 0 and would otherwise come out as "Infinity".
std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

// Pads the exponent to at least two digits: 5 gives "E+05", -12 gives "E-12" and 100 gives
// "E+100".
std::string ExponentText(int exponent) {
    std::string text = exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
        text += '0';
    }
    return text + std::to_string(magnitude);
}

// Shortest digits and the power of ten of the first digit, from the shortest scientific text.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Needs a finite value: "inf" and "nan" contain no 'e', so the substr after the mantissa would
// throw. For 1500 the text is "1.5e+03", which gives digits "15" and exponent 3.
Decimal ShortestDecimal(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Decimal decimal;
    std::size_t i = 0;
    if (text[i] == '-') {
        decimal.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.') {
            decimal.digits += text[i];
        }
    }
    const std::string_view exponent = text.substr(i + 1);
    // std::from_chars accepts a minus sign but not a plus, so the plus is stepped over.
    std::from_chars(exponent.data() + (exponent.front() == '+' ? 1 : 0), exponent.data() + exponent.size(),
                    decimal.exponent);
    return decimal;
}

// A value outside the double range: infinity when its magnitude is large, zero when tiny.
double OutOfRange(const std::string& mantissa, long long exponent, bool negative) {
    long long firstDigitPower = 0;
    const std::size_t point = mantissa.find('.');
    const std::size_t wholeDigits = point == std::string::npos ? mantissa.size() : point;
    const std::size_t firstNonZero = mantissa.find_first_not_of("0.");
    if (firstNonZero == std::string::npos) {
        return negative ? -0.0 : 0.0;
    }
    firstDigitPower = firstNonZero < wholeDigits ? static_cast<long long>(wholeDigits - firstNonZero)
                                                 : -static_cast<long long>(firstNonZero - wholeDigits);
    const double magnitude = firstDigitPower + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

// Writes one or two bytes, so the code must be below 0x800. Two-byte input cannot decode to more
// than 0x7FF, and UpperOf does not map such a code above that.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
}

// The single exceptions stand before the ranges that would catch them wrongly, so the order
// matters. A code that matches no rule is returned unchanged.
char32_t UpperOf(char32_t c) {
    if (c == 0x00B5) return 0x039C;
    if (c == 0x00FF) return 0x0178;
    // 0x00F7 is the division sign, which sits among the lower-case letters but has no upper case.
    if ((c >= 0x00E0 && c <= 0x00FE && c != 0x00F7)) return c - 0x20;
    // Must precede the odd/even rule below, which would turn this odd code into 0x0130.
    if (c == 0x0131) return U'I';
    if (c == 0x017F) return U'S';
    // In these blocks the two cases alternate. Here the capital is even and its small letter
    // follows it, as 0x0101 to 0x0100; in the blocks of evenIsLower the parity is reversed, as
    // 0x013A to 0x0139.
    const bool oddIsLower = (c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177);
    if (oddIsLower) return (c % 2 == 1) ? c - 1 : c;
    const bool evenIsLower = (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
    if (evenIsLower) return (c % 2 == 0) ? c - 1 : c;
    // The final sigma shares its capital with the ordinary sigma 0x03C3; subtracting 0x20 as the
    // next line does would give 0x03A2, which is no letter.
    if (c == 0x03C2) return 0x03A3;
    if (c >= 0x03B1 && c <= 0x03CB) return c - 0x20;
    if (c == 0x03AC) return 0x0386;
    if (c >= 0x03AD && c <= 0x03AF) return c - 0x25;
    if (c == 0x03CC) return 0x038C;
    if (c == 0x03CD || c == 0x03CE) return c - 0x3F;
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
    return c;
}

}  // namespace

std::string TextFormat::RoundTrip(double value) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    const Decimal decimal = ShortestDecimal(value);
    const std::string& digits = decimal.digits;
    const int count = static_cast<int>(digits.size());
    const int scale = decimal.exponent + 1;  // digits before the decimal point
    // A number with more than 15 shortest digits may use that many integer places, so a 16-digit
    // whole number stays plain while 1E+15, with one digit, takes the exponent form.
    const int widest = std::max(count, 15);
    std::string text = decimal.negative ? "-" : "";
    if (scale > widest || scale < -3) {
        text += digits[0];
        if (count > 1) {
            text += '.';
            text.append(digits, 1);
        }
        return text + ExponentText(decimal.exponent);
    }
    // The point lies before all digits: 0.0001 has digits "1" and scale -3, so three zeros go
    // between "0." and the 1.
    if (scale <= 0) {
        return text + "0." + std::string(static_cast<std::size_t>(-scale), '0') + digits;
    }
    // All digits belong to the whole part and zeros fill the rest: 1500 has digits "15" and scale
    // 4, so two zeros follow. Zero itself has digits "0" and scale 1 and comes out as "0".
    if (scale >= count) {
        return text + digits + std::string(static_cast<std::size_t>(scale - count), '0');
    }
    return text + digits.substr(0, static_cast<std::size_t>(scale)) + "." + digits.substr(static_cast<std::size_t>(scale));
}

std::optional<double> TextFormat::ParseDouble(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body.front() == '-' || body.front() == '+')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // Compared with the signed text, not with body, so "-NaN" is not accepted; it falls through to
    // the digit scan and fails there.
    if (EqualsIgnoreCase(text, "NaN")) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (EqualsIgnoreCase(body, "Infinity") || body == "\u221E") {
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    std::string mantissa;
    std::size_t i = 0;
    int digitCount = 0;
    // Commas are dropped without checking the group sizes, so "1,234" and "12,34" both read as
    // 1234. A comma before the first digit is refused.
    for (; i < body.size() && (IsDigit(body[i]) || body[i] == ','); ++i) {
        if (body[i] != ',') {
            mantissa += body[i];
            ++digitCount;
        } else if (digitCount == 0) {
            return std::nullopt;
        }
    }
    if (i < body.size() && body[i] == '.') {
        mantissa += '.';
        for (++i; i < body.size() && IsDigit(body[i]); ++i) {
            mantissa += body[i];
            ++digitCount;
        }
    }
    // Digits on either side of the point will do: ".5" and "5." pass, while a lone "." or an empty
    // text stops here.
    if (digitCount == 0) {
        return std::nullopt;
    }
    long long exponent = 0;
    std::string exponentText;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            exponentText += body[i++];
        }
        const std::size_t firstDigit = i;
        for (; i < body.size() && IsDigit(body[i]); ++i) {
            // Further digits are consumed but not stored. Twelve characters, sign included, fit a
            // long long, so the conversion below cannot overflow.
            if (exponentText.size() < 12) {
                exponentText += body[i];
            }
        }
        if (i == firstDigit) {
            return std::nullopt;
        }
        const char* begin = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
        std::from_chars(begin, exponentText.data() + exponentText.size(), exponent);
    }
    if (i != body.size()) {
        return std::nullopt;
    }
    // Rebuilt from checked pieces in a form std::from_chars takes: no plus sign, no commas, and an
    // exponent in every case. "+1,234.5" becomes "1234.5e0".
    const std::string clean = (negative ? "-" : "") + mantissa + "e" + std::to_string(exponent);
    double value = 0.0;
    const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        return OutOfRange(mantissa, exponent, negative);
    }
    if (result.ec != std::errc() || result.ptr != clean.data() + clean.size()) {
        return std::nullopt;
    }
    return value;
}

std::string TextFormat::Float7(float value) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    char buffer[64];
    // General format with precision 7 drops trailing zeros and switches to an exponent from 1E+07
    // upward: 1234567 stays plain. The loop below only has to change the letter, since finite
    // output holds no other 'e'.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

std::string TextFormat::N0(double value) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    const double rounded = std::round(value);  // halves away from zero
    // Also true for negative zero, which std::round returns for -0.4, so no "-0" appears.
    if (rounded == 0.0) {
        return "0";
    }
    // The largest double has 309 integer digits, so the buffer holds any finite value.
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(rounded), std::chars_format::fixed, 0);
    const std::string digits(buffer, result.ptr);
    std::string text = rounded < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the number of digits still to write is a multiple of three: for
        // 1234567 that is at i = 1 and i = 4, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

std::string TextFormat::ZeroPad(std::int64_t value, int digits) {
    const bool negative = value < 0;
    // Through unsigned so that the smallest int64 has a magnitude too.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text = std::to_string(magnitude);
    // Compared as int so that a negative width pads nothing; as an unsigned size it would be huge.
    // The sign is not counted in the width.
    if (static_cast<int>(text.size()) < digits) {
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    }
    return negative ? "-" + text : text;
}

double TextFormat::RoundHalfEven(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 4503599627370496.0) {  // 2^52: already whole
        return value;
    }
    double whole = std::floor(value);
    const double fraction = value - whole;
    // With floor the fraction is never negative, so one test serves both signs. For -2.5 the floor
    // is -3 and the fraction 0.5; -3 is odd, so the result is -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
        whole += 1.0;
    }
    // Keeps the sign on a zero result: -0.4 gives -0.0.
    return std::copysign(whole, value);
}

double TextFormat::RoundHalfEven(double value, int decimals) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (decimals <= 0) {
        return RoundHalfEven(value);
    }
    // Written as a negated comparison so that NaN is also returned as it is. The bound on decimals
    // keeps the index within kPowers.
    if (decimals > 15 || !(std::fabs(value) < 1e16)) {
        return value;
    }
    const double power = kPowers[decimals];
    // 1.125 at two places becomes 112.5, rounds to the even 112 and gives 1.12; 1.375 becomes
    // 137.5 and gives 1.38.
    return RoundHalfEven(value * power) / power;
}

std::string TextFormat::ToUpperInvariant(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 'a' && byte <= 'z') {
            out += static_cast<char>(byte - 'a' + 'A');
            continue;
        }
        const bool twoByteLead = (byte & 0xE0) == 0xC0;
        // The continuation byte is checked before it is consumed, so a lead byte that is cut off
        // or followed by something else is copied alone. Longer sequences never match the lead
        // test and pass through byte by byte.
        if (twoByteLead && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            const char32_t code = (static_cast<char32_t>(byte & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            AppendUtf8(out, UpperOf(code));
            ++i;
            continue;
        }
        out += static_cast<char>(byte);
    }
    return out;
}

std::optional<bool> TextFormat::ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "True")) {
        return true;
    }
    if (EqualsIgnoreCase(text, "False")) {
        return false;
    }
    return std::nullopt;
}

std::optional<std::int64_t> TextFormat::ParseInt64(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Once the plus is gone, std::from_chars would read "+-5" as -5, so a second sign is
        // refused here.
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Reads at 64 bits and then checks the range, so both share one set of syntax rules.
std::optional<int> TextFormat::ParseInt(std::string_view text) {
    const std::optional<std::int64_t> wide = ParseInt64(text);
    if (!wide || *wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*wide);
}

}  // namespace platform
