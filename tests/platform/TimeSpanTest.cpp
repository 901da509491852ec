/*
 * Checks the text form, the parser and the arithmetic of TimeSpan, which counts ticks of 100
 * nanoseconds. Text that is written must parse back to the same span, and the parser also takes
 * shorter forms but returns an empty optional for malformed ones. Arithmetic stops at the smallest
 * and largest span instead of wrapping around.
 */
#include <gtest/gtest.h>

#include "platform/TimeSpan.h"

namespace {

using platform::TimeSpan;

TEST(TimeSpanText, WritesTheInvariantForm) {
    // The fraction is either left out or written with all seven digits, so 7 milliseconds give
    // .0070000. Days appear only when they are not zero, and one minus sign covers the whole span.
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan::FromHours(1), "01:00:00"},
        {TimeSpan::FromHours(-5), "-05:00:00"},
        {TimeSpan::FromDays(1), "1.00:00:00"},
        {TimeSpan::FromSeconds(2.5), "00:00:02.5000000"},
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan(-3, -4, -5, -6, -7), "-3.04:05:06.0070000"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.text);
        EXPECT_EQ(TimeSpan::Parse(c.text), c.span) << c.text;
    }
}

TEST(TimeSpanText, ReadsTheOtherAcceptedForms) {
    // A bare number means days, two parts mean hours and minutes, and with four parts the first is
    // days.
    const struct {
        const char* text;
        TimeSpan span;
    } cases[] = {
        {"2", TimeSpan::FromDays(2)},
        {" 1:30 ", TimeSpan(1, 30, 0)},
        {"-0:00:01", TimeSpan::FromSeconds(-1)},
        {"1.2:03", TimeSpan(1, 2, 3, 0)},
        {"1:02:03:04", TimeSpan(1, 2, 3, 4)},
        {"00:00:00.5", TimeSpan::FromMilliseconds(500)},
        {"23:59:59.9999999", TimeSpan(TimeSpan::TicksPerDay - 1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeSpan::Parse(c.text), c.span) << c.text;
    }
}

TEST(TimeSpanText, RefusesMalformedText) {
    for (const char* text : {"", "abc", "24:00:00", "00:60:00", "00:00:60", "1:2:3:4:5", "00:00:00.12345678", "-",
                             "1.5", "01:00:00junk", "+01:00:00", "00::00"}) {
        EXPECT_FALSE(TimeSpan::Parse(text).has_value()) << '"' << text << '"';
    }
}

TEST(TimeSpanArithmetic, TotalsComponentsAndSaturation) {
    const TimeSpan span(1, 2, 3, 4, 500);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_EQ((-span).Duration(), span);
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    // The smallest span is one tick larger in magnitude than the largest, so its negation does not
    // fit and saturates.
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromDuration(std::chrono::milliseconds(1500)), TimeSpan::FromSeconds(1.5));
    EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero());
}

}  // namespace
