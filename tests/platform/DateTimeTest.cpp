/*
 * Pins down the calendar arithmetic, clock conversion, time zone handling and text formats of
 * DateTime. Values count ticks of 100 nanoseconds from the start of year 1 and carry a kind, which
 * comparisons ignore; where the kind matters, it is checked on its own. Formatting and exact
 * parsing share one pattern language, so many tests write a date and read it back, while the
 * general Parse tries several forms without a pattern. Tests that depend on local time use
 * ZoneTest, which changes the TZ variable of the whole process and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/DateTime.h"
#include "platform/DateTimeFormat.h"
#include "platform/LocalTimeZone.h"

namespace {

using platform::DateTime;
using platform::DateTimeFormat;
using platform::DateTimeKind;
using platform::LocalTimeZone;
using platform::TimeSpan;

// Runs a test in a fixed zone, written as a POSIX rule so that no zone database is needed:
// Central European time, +1 h, +2 h from the last Sunday of March to the last of October.
class ZoneTest : public ::testing::Test {
protected:
    // Copies the old value before calling setenv, because the pointer from getenv may no longer be
    // valid once the environment changes. hadZone_ is kept apart from the text, since an unset TZ
    // and an empty one are different settings.
    void SetUp() override {
        const char* old = std::getenv("TZ");
        hadZone_ = old != nullptr;
        oldZone_ = old ? old : "";
        // POSIX counts offsets westward, so CET-1 is one hour ahead of UTC. M3.5.0 means month 3,
        // last week, Sunday, switching at the default 02:00; the /3 moves the October change to
        // 03:00.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // Reload has to follow each change of TZ, here and in TearDown, so that LocalTimeZone
        // works with the new rule and later tests do not inherit this one.
        LocalTimeZone::Reload();
    }
    void TearDown() override {
        if (hadZone_) setenv("TZ", oldZone_.c_str(), 1);
        else unsetenv("TZ");
        LocalTimeZone::Reload();
    }

private:
    bool hadZone_ = false;
    std::string oldZone_;
};

TEST(DateTimeCalendar, PartsAndTicks) {
    const DateTime date(2024, 3, 5, 7, 8, 9, 10);
    EXPECT_EQ(date.Year(), 2024);
    EXPECT_EQ(date.Month(), 3);
    EXPECT_EQ(date.Day(), 5);
    EXPECT_EQ(date.Hour(), 7);
    EXPECT_EQ(date.Minute(), 8);
    EXPECT_EQ(date.Second(), 9);
    EXPECT_EQ(date.Millisecond(), 10);
    // 65, because February has 29 days in 2024.
    EXPECT_EQ(date.DayOfYear(), 31 + 29 + 5);
    // Days of the week count from Sunday as 0.
    EXPECT_EQ(date.DayOfWeek(), 2);  // a Tuesday
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // Parts reach only to the millisecond. After .999 another 0.9999 ms remain in the year 9999,
    // which is 9999 ticks.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9999);
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(date.Date(), DateTime(2024, 3, 5));
}

TEST(DateTimeCalendar, InvalidPartsAreRefused) {
    // A century year is a leap year only when 400 divides it, so 29 February exists in 2000 but
    // not in 1900.
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29).has_value());
    EXPECT_TRUE(DateTime::TryCreate(2000, 2, 29).has_value());
    EXPECT_FALSE(DateTime::TryCreate(1900, 2, 29).has_value());
    EXPECT_FALSE(DateTime::TryCreate(2024, 13, 1).has_value());
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 24).has_value());
    EXPECT_FALSE(DateTime::TryCreate(0, 1, 1).has_value());
    // The constructor has no way to report bad parts and falls back to MinValue; TryCreate returns
    // an empty optional instead.
    EXPECT_EQ(DateTime(2024, 2, 30), DateTime::MinValue());
}

TEST(DateTimeArithmetic, AddSubtractCompare) {
    const DateTime start(2024, 12, 31, 23, 0, 0);
    const DateTime next = start.Add(TimeSpan::FromHours(2));
    EXPECT_EQ(next, DateTime(2025, 1, 1, 1, 0, 0));
    EXPECT_EQ(next - start, TimeSpan::FromHours(2));
    EXPECT_EQ(start - next, TimeSpan::FromHours(-2));
    EXPECT_LT(start, next);
    EXPECT_EQ(start.AddSeconds(86400), DateTime(2025, 1, 1, 23, 0, 0));
    // Results past either end of the range stop at the limit instead of wrapping round.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    // The kind is carried but does not take part in comparisons.
    EXPECT_EQ(start.SpecifyKind(DateTimeKind::Utc), start);
    EXPECT_EQ(start.AddHours(1).Kind(), DateTimeKind::Unspecified);
}

TEST(DateTimeClock, TimePointRoundTrip) {
    // 1709622489 is 2024-03-05 07:08:09 UTC. The extra 250 microseconds make 2500 ticks, which
    // shows that the conversion keeps more than milliseconds.
    const auto when = std::chrono::system_clock::from_time_t(1709622489) + std::chrono::microseconds(250);
    const DateTime utc = DateTime::FromTimePoint(when);
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc, DateTime(2024, 3, 5, 7, 8, 9).AddTicks(2500));
    EXPECT_EQ(utc.ToTimePoint(), when);
}

TEST_F(ZoneTest, LocalConversionFollowsDaylightSaving) {
    const DateTime winterUtc(2024, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc);
    const DateTime summerUtc(2024, 7, 15, 12, 0, 0, 0, DateTimeKind::Utc);
    // Noon UTC becomes 13:00 in January at +1 h, and 14:00 in July at +2 h.
    EXPECT_EQ(winterUtc.ToLocalTime(), DateTime(2024, 1, 15, 13, 0, 0));
    EXPECT_EQ(summerUtc.ToLocalTime(), DateTime(2024, 7, 15, 14, 0, 0));
    EXPECT_EQ(summerUtc.ToLocalTime().Kind(), DateTimeKind::Local);
    // The way back depends on the Local kind: 14:00 in July has to lose two hours, not the one
    // hour of the base offset.
    EXPECT_EQ(summerUtc.ToLocalTime().ToUniversalTime(), summerUtc);
    // The base offset leaves daylight saving out, so it is one hour all year.
    EXPECT_EQ(LocalTimeZone::BaseUtcOffset(), TimeSpan::FromHours(1));
    EXPECT_EQ(LocalTimeZone::StandardName(), "CET");
    EXPECT_TRUE(LocalTimeZone::IsDaylightSavingTime(summerUtc));
    const auto when = std::chrono::system_clock::from_time_t(1720958400);  // 2024-07-14 12:00 UTC
    // The wall clock shows 14:00, yet turning the value back into a time point must give the
    // original instant.
    EXPECT_EQ(DateTime::FromTimePoint(when, DateTimeKind::Local), DateTime(2024, 7, 14, 14, 0, 0));
    EXPECT_EQ(DateTime::FromTimePoint(when, DateTimeKind::Local).ToTimePoint(), when);
}

TEST(DateTimeFormatWrite, PatternsOfTheStoredData) {
    // 1,230,000 ticks are 0.123 s. Capital F drops trailing zeros, so FFFFFF gives .123, and FF
    // cuts the value to .12 without rounding up; small f keeps every digit, giving .1230000. Text
    // in quotes or after a backslash is copied as it stands.
    const DateTime date = DateTime(2024, 3, 5, 7, 8, 9).AddTicks(1'230'000);
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"MM/dd/yyyy HH:mm:ss", "03/05/2024 07:08:09"},
        {"MM/dd/yyyy h:mm:ss tt", "03/05/2024 7:08:09 AM"},
        {"dd/MM/yyyy hh:mm:ss tt", "05/03/2024 07:08:09 AM"},
        {"yyyy-MM-ddTHH:mm:ss.FFFFFFZ", "2024-03-05T07:08:09.123Z"},
        {"yyyy-MM-dd HH:mm:ss.FF", "2024-03-05 07:08:09.12"},
        {"yyyy-MM-dd HH:mm.ss.FFFF", "2024-03-05 07:08.09.123"},
        {"yyyy-MM-dd HH:mm:ss.fffffff", "2024-03-05 07:08:09.1230000"},
        {"ddd, dd MMM yyyy", "Tue, 05 Mar 2024"},
        {"dddd d MMMM yy", "Tuesday 5 March 24"},
        {"'at' HH\\h mm", "at 07h 08"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeFormat::Format(date, c.pattern), c.text) << c.pattern;
    }
    // With no fraction at all, the F digits vanish together with the point before them.
    EXPECT_EQ(DateTimeFormat::Format(DateTime(2024, 3, 5, 7, 8, 9), "yyyy-MM-dd HH:mm:ss.FFF"), "2024-03-05 07:08:09");
    EXPECT_EQ(DateTimeFormat::Format(DateTime(2024, 3, 5, 19, 0, 0), "h tt"), "7 PM");
    // Midnight is hour 12 on the twelve-hour clock, and a single t writes just the first letter of
    // AM or PM.
    EXPECT_EQ(DateTimeFormat::Format(DateTime(2024, 3, 5, 0, 0, 0), "hh t"), "12 A");
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9).ToString(), "03/05/2024 07:08:09");
}

TEST(DateTimeFormatRead, EachFallbackPatternReadsItsOwnText) {
    const char* patterns[] = {
        "MM/dd/yyyy HH:mm:ss",          "MM/dd/yyyy h:mm:ss tt",       "MM/dd/yyyy hh:mm:ss tt",
        "MM/dd/yyyy",                   "dd/MM/yyyy HH:mm:ss",         "dd/MM/yyyy h:mm:ss tt",
        "dd/MM/yyyy hh:mm:ss tt",       "dd/MM/yyyy",                  "yyyy-MM-ddTHH:mm:ss.FFFFFFZ",
        "yyyy-MM-ddTHH:mm:ss.FFFFZ",    "yyyy-MM-ddTHH:mm:ss.FFFZ",    "yyyy-MM-ddTHH:mm:ss.FFZ",
        "yyyy-MM-ddTHH:mm:ssZ",         "yyyy-MM-dd HH:mm:ssZ",        "yyyy-MM-dd HH:mm:ss.FFFFFF",
        "yyyy-MM-dd HH:mm:ss.FFFF",     "yyyy-MM-dd HH:mm:ss.FFF",     "yyyy-MM-dd HH:mm:ss.FF",
        "yyyy-MM-dd HH:mm:ss",          "yyyy-MM-dd HH:mm.ss.FFFF",    "yyyy-MM-dd HH:mm.ss.FFF",
        "yyyy-MM-dd HH:mm.ss.FF",       "yyyy-MM-dd HH:mm.ss",
    };
    // The first date has the fraction .12, which fits even the shortest FF pattern. The second has
    // none and has one-digit parts, so it tests both the padding and the dropped point.
    for (const DateTime date : {DateTime(2024, 12, 31, 23, 59, 58).AddTicks(1'200'000), DateTime(2024, 1, 2, 3, 4, 5)}) {
        for (const char* pattern : patterns) {
            const std::string text = DateTimeFormat::Format(date, pattern);
            const auto back = DateTimeFormat::ParseExact(text, pattern);
            ASSERT_TRUE(back.has_value()) << pattern << " " << text;
            // Compares texts rather than dates, because patterns such as MM/dd/yyyy leave out the
            // time and cannot give the full value back.
            const std::string reread = DateTimeFormat::Format(*back, pattern);
            EXPECT_EQ(reread, text) << pattern;
        }
    }
}

TEST(DateTimeFormatRead, ExactReadingRules) {
    EXPECT_EQ(DateTimeFormat::ParseExact("31/12/2024 23:59:59", "dd/MM/yyyy HH:mm:ss"), DateTime(2024, 12, 31, 23, 59, 59));
    // 12 am is hour 0, so the result equals the bare date; the marker is accepted in small letters
    // too.
    EXPECT_EQ(DateTimeFormat::ParseExact("12/31/2024 12:00:00 am", "MM/dd/yyyy hh:mm:ss tt"), DateTime(2024, 12, 31));
    EXPECT_EQ(DateTimeFormat::ParseExact("12/31/2024 1:02:03 PM", "MM/dd/yyyy h:mm:ss tt"), DateTime(2024, 12, 31, 13, 2, 3));
    // The fraction and its point may be missing when the pattern uses capital F.
    EXPECT_EQ(DateTimeFormat::ParseExact("2024-03-05 07:08:09", "yyyy-MM-dd HH:mm:ss.FFF"), DateTime(2024, 3, 5, 7, 8, 9));
    const auto utc = DateTimeFormat::ParseExact("2024-03-05T07:08:09.5Z", "yyyy-MM-ddTHH:mm:ss.FFFFFFZ");
    ASSERT_TRUE(utc.has_value());
    // The Z in the pattern marks the result as UTC.
    EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(*utc, DateTime(2024, 3, 5, 7, 8, 9, 500));
    // Among the refused texts, 13:00:00 PM fails because hh ends at 12, .12345 has more digits
    // than FFFF allows, and the last ISO text lacks the Z its pattern demands.
    for (const auto& [text, pattern] : std::initializer_list<std::pair<const char*, const char*>>{
             {"3/05/2024", "MM/dd/yyyy"},              // MM wants two digits
             {"02/30/2024", "MM/dd/yyyy"},             // no such day
             {"13/01/2024", "MM/dd/yyyy"},             // no such month
             {"12/31/2024 ", "MM/dd/yyyy"},            // no blanks beyond the pattern
             {"12/31/2024 13:00:00 PM", "MM/dd/yyyy hh:mm:ss tt"},
             {"2024-03-05 07:08:09.12345", "yyyy-MM-dd HH:mm:ss.FFFF"},
             {"2024-03-05T07:08:09", "yyyy-MM-ddTHH:mm:ssZ"},
             {"", "MM/dd/yyyy"},
         }) {
        EXPECT_FALSE(DateTimeFormat::ParseExact(text, pattern).has_value()) << text << " / " << pattern;
    }
}

TEST(DateTimeFormatRead, GeneralReaderTakesMonthFirstAndIsoForms) {
    // Numbers separated by slashes are read month first, so 3/5/2024 is 5 March. One-digit parts
    // and outer blanks, both refused by ParseExact with MM/dd/yyyy, are accepted here.
    const struct {
        const char* text;
        DateTime value;
    } cases[] = {
        {"12/31/2024 23:59:59", DateTime(2024, 12, 31, 23, 59, 59)},
        {"3/5/2024 7:08:09", DateTime(2024, 3, 5, 7, 8, 9)},
        {"  03/05/2024 07:08:09  ", DateTime(2024, 3, 5, 7, 8, 9)},
        {"3/5/2024 7:08:09 PM", DateTime(2024, 3, 5, 19, 8, 9)},
        {"3/5/2024", DateTime(2024, 3, 5)},
        {"2024-03-05 07:08:09.25", DateTime(2024, 3, 5, 7, 8, 9, 250)},
        {"2024-03-05T07:08", DateTime(2024, 3, 5, 7, 8, 0)},
        {"2024/03/05", DateTime(2024, 3, 5)},
        {"5 Mar 2024", DateTime(2024, 3, 5)},
    };
    for (const auto& c : cases) {
        const auto value = DateTimeFormat::Parse(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
        // Text that names no zone must not be taken for UTC or local time.
        EXPECT_EQ(value->Kind(), DateTimeKind::Unspecified) << c.text;
    }
    const auto offset = DateTimeFormat::Parse("2024-03-05T07:08:09+02:00");
    ASSERT_TRUE(offset.has_value());
    // An offset is subtracted to reach UTC: 07:08:09 at +02:00 is 05:08:09.
    EXPECT_EQ(*offset, DateTime(2024, 3, 5, 5, 8, 9));
    EXPECT_EQ(offset->Kind(), DateTimeKind::Utc);
    const auto rfc = DateTimeFormat::Parse("Tue, 05 Mar 2024 07:08:09 GMT");
    ASSERT_TRUE(rfc.has_value());
    EXPECT_EQ(rfc->Kind(), DateTimeKind::Utc);
    EXPECT_FALSE(DateTimeFormat::Parse("Wed, 05 Mar 2024 07:08:09 GMT").has_value());  // wrong weekday
    // Read month first, 31 is no month, and the reader does not try day first instead.
    EXPECT_FALSE(DateTimeFormat::Parse("31/12/2024 23:59:59").has_value());
    EXPECT_FALSE(DateTimeFormat::Parse("not a date").has_value());
}

}  // namespace
