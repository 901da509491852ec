/*
 * Keeps a date as 100-nanosecond ticks since 0001-01-01 plus a kind such as UTC or local. Year,
 * month and day are not stored but worked out from the ticks on each call, through day-number
 * conversions that count from 1970 and are shifted by kDaysTo1970. Construction and Add hold the
 * ticks between 0 and MaxTicks by clamping. Changing between UTC and local moves the ticks by the
 * zone's offset and then relabels the kind.
 */
#include "platform/DateTime.h"

#include "platform/DateTimeFormat.h"
#include "platform/LocalTimeZone.h"

namespace platform {
namespace {

constexpr std::int64_t kDaysTo1970 = 719'162;  // from 0001-01-01

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Subtracting 399 first makes the division round down for
    // negative years: -1 gives era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080 -
    // 719468 gives 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing by 365, so the last day of a leap year does not
    // spill into the next.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp is 0 for March, so 9 gives December and 10 gives January, for which the year is raised
    // again below.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

std::int64_t Clamp(std::int64_t ticks) { return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks); }

Civil CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysTo1970); }

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(Clamp(ticks)), kind_(kind) {}

// Parts that form no date, such as 30 February, silently give the default DateTime(); use
// TryCreate where that must be noticed.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(TryCreate(year, month, day, hour, minute, second, millisecond, kind).value_or(DateTime())) {}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970;
    const std::int64_t ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                               minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                               millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, kind);
}

DateTime DateTime::UtcNow() { return FromTimePoint(std::chrono::system_clock::now(), DateTimeKind::Utc); }
DateTime DateTime::Now() { return FromTimePoint(std::chrono::system_clock::now(), DateTimeKind::Local); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }
// Sunday is 0 and Saturday 6; day 0 gives 1.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }  // 0001-01-01 was a Monday

int DateTime::DayOfYear() const {
    const int year = Year();
    const std::int64_t firstDay = DaysFromCivil(year, 1, 1) + kDaysTo1970;
    return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - firstDay) + 1;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

DateTime DateTime::Add(TimeSpan span) const {
    const std::int64_t delta = span.Ticks();
    // Compared by subtraction because ticks_ + delta could overflow before the constructor clamps
    // it.
    if (delta > 0 && ticks_ > MaxTicks - delta) {
        return DateTime(MaxTicks, kind_);
    }
    if (delta < 0 && ticks_ < -delta) {
        return DateTime(0, kind_);
    }
    return DateTime(ticks_ + delta, kind_);
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point when, DateTimeKind kind) {
    const TimeSpan sinceEpoch = TimeSpan::FromDuration(when.time_since_epoch());
    const DateTime utc = DateTime(UnixEpochTicks, DateTimeKind::Utc).Add(sinceEpoch);
    return kind == DateTimeKind::Local ? utc.ToLocalTime() : utc.SpecifyKind(kind);
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    // Only a Local date is converted; other kinds are taken as UTC already.
    const DateTime utc = kind_ == DateTimeKind::Local ? ToUniversalTime() : *this;
    const auto duration = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(utc.ticks_ - UnixEpochTicks));
    return std::chrono::system_clock::time_point(duration);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    // The offset is looked up from the local reading. At +2 hours, 12:00 local becomes 10:00 UTC.
    return Add(-LocalTimeZone::UtcOffsetOfLocal(*this)).SpecifyKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    return Add(LocalTimeZone::UtcOffsetAt(*this)).SpecifyKind(DateTimeKind::Local);
}

std::string DateTime::ToString() const { return DateTimeFormat::Format(*this, DateTimeFormat::InvariantDefault); }

}  // namespace platform
