/*
 * Checks how numbers, bools and letter case are turned into text and back, mostly with tables of a
 * value and its exact text. The parsers return an optional that is empty for refused text, so a
 * failure cannot be mistaken for zero or false. Two rounding rules live side by side and must not
 * be swapped: N0 takes halves away from zero, RoundHalfEven takes them to the even neighbour. One
 * test switches the locale of the whole process and has to put it back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/TextFormat.h"

namespace {

using platform::TextFormat;

TEST(TextFormatRoundTrip, WritesTheStoredForms) {
    // The exponent form depends on the digits needed as well as on the size: 1e15 becomes 1E+15,
    // while the larger 1234567890123456 stays plain. At the small end 0.0001 is plain and 0.00001
    // is 1E-05, with at least two exponent digits.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {1e20, "1E+20"},
        {1e300, "1E+300"},
        {-0.0, "-0"},
        {0.0, "0"},
        {123456789.123, "123456789.123"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1234567890123456"},
        {1.2345678901234568e20, "1.2345678901234568E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {0.30000000000000004, "0.30000000000000004"},
        {10.0, "10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormat::RoundTrip(c.value), c.text) << c.text;
    }
}

TEST(TextFormatRoundTrip, ReadsBackExactly) {
    // 5e-324 is the smallest positive double. 9007199254740993 is 2^53 + 1, which a double cannot
    // hold, so the literal itself is already rounded to 9007199254740992.
    const double values[] = {0.1, 1e300, -0.0, 123456789.123, 5e-324, std::numeric_limits<double>::max(),
                             1.0 / 3.0, -2.5e-8, 9007199254740993.0};
    for (const double value : values) {
        const auto back = TextFormat::ParseDouble(TextFormat::RoundTrip(value));
        ASSERT_TRUE(back.has_value()) << value;
        // Compares the bytes because == treats -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&*back, &value, sizeof value), 0) << TextFormat::RoundTrip(value);
    }
}

TEST(TextFormatRoundTrip, IgnoresTheProcessLocale) {
    // A comma-decimal locale must not change either direction. scripts/install-deps generates it.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 is missing: run scripts/install-deps";
    // A destructor restores the locale even when an ASSERT below returns early; otherwise later
    // tests in this process would run with the comma locale.
    struct BackToC {
        ~BackToC() { std::setlocale(LC_ALL, "C"); }
    } backToC;
    // Proves the locale took effect; with a point as separator the checks below would pass without
    // testing anything.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(TextFormat::RoundTrip(0.5), "0.5");
    EXPECT_EQ(TextFormat::ParseDouble("0.5"), 0.5);
    EXPECT_EQ(TextFormat::Float7(0.25f), "0.25");
}

TEST(TextFormatParseDouble, AcceptsInvariantNumberTexts) {
    // Numbers out of range are not refused: 1e400 reads as infinity and 1e-400 as zero. A comma is
    // accepted as a group separator, so 1,234.5 is 1234.5.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1E+20", 1e20}, {"1e20", 1e20}, {" 42 ", 42.0}, {"+3.5", 3.5}, {"-0.25", -0.25},
        {"1,234.5", 1234.5}, {".5", 0.5}, {"2.", 2.0}, {"1E-05", 1e-5}, {"1e400", HUGE_VAL},
        {"-1e400", -HUGE_VAL}, {"1e-400", 0.0}, {"Infinity", HUGE_VAL}, {"-Infinity", -HUGE_VAL},
    };
    for (const auto& c : cases) {
        const auto value = TextFormat::ParseDouble(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
    }
    EXPECT_TRUE(std::isnan(*TextFormat::ParseDouble("NaN")));
}

TEST(TextFormatParseDouble, RefusesOtherTexts) {
    for (const char* text : {"", " ", "abc", "1.2.3", "1e", "1e+", "0x10", "1 2", ",5", "1.5f", "--1", "0,5e"}) {
        EXPECT_FALSE(TextFormat::ParseDouble(text).has_value()) << '"' << text << '"';
    }
}

TEST(TextFormatFloat7, SevenSignificantDigits) {
    EXPECT_EQ(TextFormat::Float7(0.1f), "0.1");
    EXPECT_EQ(TextFormat::Float7(1.0f / 3.0f), "0.3333333");
    // 16777216 has eight digits, so it is rounded to seven and takes an exponent; 1234567 has
    // exactly seven and stays plain.
    EXPECT_EQ(TextFormat::Float7(16777216.0f), "1.677722E+07");
    EXPECT_EQ(TextFormat::Float7(1234567.0f), "1234567");
    EXPECT_EQ(TextFormat::Float7(0.00001f), "1E-05");
    EXPECT_EQ(TextFormat::Float7(2.0f), "2");
}

TEST(TextFormatN0, ThousandsAndHalvesAwayFromZero) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.5, "1"}, {1.5, "2"}, {2.5, "3"}, {-2.5, "-3"}, {1234.5, "1,235"}, {0.0, "0"}, {-0.4, "0"},
        {999.49, "999"}, {1000.0, "1,000"}, {-1234567.0, "-1,234,567"}, {1e15, "1,000,000,000,000,000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormat::N0(c.value), c.text) << c.value;
    }
}

TEST(TextFormatRounding, HalvesToEven) {
    const struct {
        double value;
        double whole;
    } cases[] = {{0.5, 0.0}, {1.5, 2.0}, {2.5, 2.0}, {-2.5, -2.0}, {1234.5, 1234.0}, {-1.5, -2.0},
                 {2.4999999, 2.0}, {3.5000001, 4.0}, {1e17, 1e17}};
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormat::RoundHalfEven(c.value), c.whole) << c.value;
    }
    // 0.125, 0.375 and -1.25 are exact in binary and therefore true ties: 12.5 hundredths go to
    // 12, 37.5 to 38.
    EXPECT_EQ(TextFormat::RoundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(TextFormat::RoundHalfEven(0.375, 2), 0.38);
    EXPECT_EQ(TextFormat::RoundHalfEven(-1.25, 1), -1.2);
    EXPECT_EQ(TextFormat::RoundHalfEven(7.5, 0), 8.0);
}

TEST(TextFormatPadding, ZeroPadsLikeTheZeroPattern) {
    EXPECT_EQ(TextFormat::ZeroPad(5, 2), "05");
    EXPECT_EQ(TextFormat::ZeroPad(123, 2), "123");
    // The width counts digits without the sign.
    EXPECT_EQ(TextFormat::ZeroPad(-5, 2), "-05");
    EXPECT_EQ(TextFormat::ZeroPad(0, 3), "000");
    EXPECT_EQ(TextFormat::ZeroPad(std::numeric_limits<std::int64_t>::min(), 1), "-9223372036854775808");
}

TEST(TextFormatCase, UpperCasesWithoutTheLocale) {
    EXPECT_EQ(TextFormat::ToUpperInvariant("bitcoin 2"), "BITCOIN 2");
    EXPECT_EQ(TextFormat::ToUpperInvariant("\xC3\xA9t\xC3\xA9"), "\xC3\x89T\xC3\x89");  // été
    // The literal is split because the e would otherwise be read as another hex digit of the
    // escape.
    EXPECT_EQ(TextFormat::ToUpperInvariant("stra\xC3\x9F" "e"), "STRA\xC3\x9F" "E");    // ß stays
    EXPECT_EQ(TextFormat::ToUpperInvariant("\xD0\xB1\xD0\xB8\xD1\x82"), "\xD0\x91\xD0\x98\xD0\xA2");  // бит
    EXPECT_EQ(TextFormat::ToUpperInvariant("i"), "I");  // never the Turkish dotted capital
    EXPECT_EQ(TextFormat::ToUpperInvariant("\xE2\x82\xAC"), "\xE2\x82\xAC");  // other bytes kept
}

TEST(TextFormatScalars, BoolsAndInts) {
    EXPECT_EQ(TextFormat::FormatBool(true), "True");
    EXPECT_EQ(TextFormat::ParseBool("false"), false);
    EXPECT_EQ(TextFormat::ParseBool(" TRUE"), true);
    EXPECT_FALSE(TextFormat::ParseBool("yes").has_value());
    EXPECT_EQ(TextFormat::ParseInt(" -42 "), -42);
    EXPECT_EQ(TextFormat::ParseInt("+7"), 7);
    EXPECT_FALSE(TextFormat::ParseInt("2147483648").has_value());
    EXPECT_FALSE(TextFormat::ParseInt("12a").has_value());
    EXPECT_FALSE(TextFormat::ParseInt("").has_value());
    EXPECT_FALSE(TextFormat::ParseInt("+-1").has_value());
}

}  // namespace
