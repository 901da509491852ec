/*
 * Implements a signed span held as one 64-bit tick count: building it from units, arithmetic, and
 * conversion to and from text. The From functions share FromScaled, which clamps before converting
 * to an integer, and addition and subtraction share SaturatingAdd. The smallest count has no
 * positive counterpart in 64 bits, so negation, subtraction, ToString and Parse each treat it
 * specially. Parse reduces its accepted layouts to days, up to three clock fields and a fraction,
 * then sums them as one unsigned magnitude and applies the sign last.
 */
#include "platform/TimeSpan.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// Two numbers can overflow only when they have the same sign, so the sign of b alone tells which
// end was passed.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? INT64_MAX : INT64_MIN;
    }
    return sum;
}

TimeSpan FromScaled(double value, double ticksPerUnit) {
    if (std::isnan(value)) {
        return TimeSpan();
    }
    // Halves go away from zero. FromSeconds(2.5) multiplies by 10,000,000 and gives 25,000,000
    // ticks.
    const double ticks = std::round(value * ticksPerUnit);
    // This constant is 2^63 as a double, one more than the largest int64, which a double cannot
    // hold exactly. Converting such a value to an integer would be undefined, so the test must
    // come before the cast and include equality.
    if (ticks >= 9.2233720368547758e18) {
        return TimeSpan::MaxValue();
    }
    if (ticks <= -9.2233720368547758e18) {
        return TimeSpan::MinValue();
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

std::string TwoDigits(std::uint64_t value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) {
        text.insert(text.begin(), '0');
    }
    return text;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Digits only, no sign; nothing when empty or too large.
std::optional<std::int64_t> Number(std::string_view text, std::size_t maxDigits) {
    // The callers allow at most 8 digits, which keeps the multiplication below far from overflow.
    if (text.empty() || text.size() > maxDigits) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// Always returns at least one part, so the caller may read parts[0] even for empty text. Adjacent
// or trailing colons give empty parts, which Number later refuses. The parts are views into the
// text.
std::vector<std::string_view> SplitColons(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the end so that the last part is pushed as well.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ':') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// The fields are simply summed, so they may exceed their usual range or differ in sign: 90 minutes
// give 01:30:00, and 1 hour with -30 minutes gives 00:30:00.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(static_cast<std::int64_t>(days) * TicksPerDay + static_cast<std::int64_t>(hours) * TicksPerHour +
             static_cast<std::int64_t>(minutes) * TicksPerMinute + static_cast<std::int64_t>(seconds) * TicksPerSecond +
             static_cast<std::int64_t>(milliseconds) * TicksPerMillisecond) {}

TimeSpan TimeSpan::FromDays(double days) { return FromScaled(days, static_cast<double>(TicksPerDay)); }
TimeSpan TimeSpan::FromHours(double hours) { return FromScaled(hours, static_cast<double>(TicksPerHour)); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromScaled(minutes, static_cast<double>(TicksPerMinute)); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromScaled(seconds, static_cast<double>(TicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromScaled(milliseconds, static_cast<double>(TicksPerMillisecond));
}

std::chrono::nanoseconds TimeSpan::ToDuration() const {
    // A tick is 100 nanoseconds, so the multiplication fits only up to this many ticks; longer
    // spans become the largest or smallest duration.
    constexpr std::int64_t limit = INT64_MAX / 100;
    if (ticks_ > limit) return std::chrono::nanoseconds::max();
    if (ticks_ < -limit) return std::chrono::nanoseconds::min();
    return std::chrono::nanoseconds(ticks_ * 100);
}

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? -*this : *this; }
// Negating INT64_MIN would overflow, so it gives the largest span, one tick short of the true
// magnitude. Duration relies on this.
TimeSpan TimeSpan::operator-() const { return TimeSpan(ticks_ == INT64_MIN ? INT64_MAX : -ticks_); }
TimeSpan TimeSpan::operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(ticks_, other.ticks_)); }
TimeSpan TimeSpan::operator-(TimeSpan other) const {
    // The smallest span cannot be negated for SaturatingAdd. Taking it away from zero or more
    // passes the maximum, while from a negative count the result fits: -1 gives exactly INT64_MAX.
    if (other.ticks_ == INT64_MIN) {
        return ticks_ >= 0 ? MaxValue() : TimeSpan(ticks_ - INT64_MIN);
    }
    return TimeSpan(SaturatingAdd(ticks_, -other.ticks_));
}

std::string TimeSpan::ToString() const {
    const bool negative = ticks_ < 0;
    // Negated as unsigned, because the magnitude of the smallest span does not fit the signed
    // type.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t time = magnitude % TicksPerDay;
    std::string text = negative ? "-" : "";
    if (days > 0) {
        text += std::to_string(days) + ".";
    }
    text += TwoDigits(time / TicksPerHour) + ":" + TwoDigits(time / TicksPerMinute % 60) + ":" +
            TwoDigits(time / TicksPerSecond % 60);
    const std::uint64_t fraction = time % TicksPerSecond;
    if (fraction > 0) {
        std::string digits = std::to_string(fraction);
        text += '.';
        // The fraction is below 10,000,000 and so has at most 7 digits, which keeps this count
        // from going below zero. 25,000 ticks print as ".0025000".
        text.append(7 - digits.size(), '0');
        text += digits;
    }
    return text;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    std::int64_t days = 0;
    std::int64_t fraction = 0;
    std::vector<std::string_view> parts = SplitColons(text);
    // A number without colons means whole days, not hours or seconds. Clearing the parts leaves
    // the clock fields at zero.
    if (parts.size() == 1) {
        const auto only = Number(parts[0], 8);
        if (!only || *only > 10675199) {
            return std::nullopt;
        }
        days = *only;
        parts.clear();
    } else {
        if (parts.size() == 4) {  // d:h:mm:ss
            const auto d = Number(parts[0], 8);
            if (!d) return std::nullopt;
            days = *d;
            parts.erase(parts.begin());
        } else if (const std::size_t dot = parts[0].find('.'); dot != std::string_view::npos) {  // d.h:mm
            const auto d = Number(parts[0].substr(0, dot), 8);
            if (!d) return std::nullopt;
            days = *d;
            parts[0] = parts[0].substr(dot + 1);
        }
        // Checked after any day part is taken off, so what remains must be h:mm or h:mm:ss.
        if (parts.size() < 2 || parts.size() > 3) {
            return std::nullopt;
        }
        if (parts.size() == 3) {
            if (const std::size_t dot = parts[2].find('.'); dot != std::string_view::npos) {
                const std::string_view digits = parts[2].substr(dot + 1);
                const auto f = Number(digits, 7);
                if (!f) return std::nullopt;
                fraction = *f;
                // The digits are scaled up to seven places, since ".5" means 5,000,000 ticks and
                // not 5.
                for (std::size_t i = digits.size(); i < 7; ++i) fraction *= 10;
                parts[2] = parts[2].substr(0, dot);
            }
        }
    }
    const std::int64_t limits[] = {23, 59, 59};
    std::int64_t fields[] = {0, 0, 0};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto value = Number(parts[i], 2);
        if (!value || *value > limits[i]) {
            return std::nullopt;
        }
        fields[i] = *value;
    }
    // The most whole days that fit the range. Eight-digit day counts above it could wrap even the
    // unsigned sum below and slip past the final check.
    if (days > 10675199) {
        return std::nullopt;
    }
    // Unsigned, so that the magnitude of the smallest span (one more than the largest) fits.
    const std::uint64_t magnitude = static_cast<std::uint64_t>(days) * TicksPerDay + static_cast<std::uint64_t>(fields[0]) * TicksPerHour +
                                    static_cast<std::uint64_t>(fields[1]) * TicksPerMinute +
                                    static_cast<std::uint64_t>(fields[2]) * TicksPerSecond + static_cast<std::uint64_t>(fraction);
    constexpr std::uint64_t largest = INT64_MAX;
    // A negative span may be one tick longer, so "-10675199.02:48:05.4775808" reads as the
    // smallest span while the same text without the sign is refused.
    if (magnitude > largest + (negative ? 1 : 0)) {
        return std::nullopt;
    }
    return TimeSpan(negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude));
}

}  // namespace platform
