/*
 * Writes dates as text and reads them back by walking a pattern one piece at a time. For writing,
 * Format hands each run of a pattern letter to AppendField and copies the rest. For reading, a
 * Reader moves through the pattern and the text together, collects the fields it meets and builds
 * the date only once both are used up. Parse tries a fixed list of patterns through ParseExact and
 * takes the first that fits. A Reader's fields are not reset, so it serves one read.
 */
#include "platform/DateTimeFormat.h"

#include <array>

#include "platform/LocalTimeZone.h"
#include "platform/TextFormat.h"

namespace platform {
namespace {

constexpr std::array<const char*, 12> kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                     "July",    "August",   "September", "October", "November", "December"};
// Sunday comes first to match DayOfWeek(), where 0 is Sunday.
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

bool IsPatternLetter(char c) {
    switch (c) {
        case 'd': case 'M': case 'y': case 'h': case 'H': case 'm': case 's':
        case 'f': case 'F': case 't': case 'K': case 'z':
            return true;
        default:
            return false;
    }
}

int RepeatCount(std::string_view pattern, std::size_t at) {
    std::size_t end = at;
    while (end < pattern.size() && pattern[end] == pattern[at]) {
        ++end;
    }
    return static_cast<int>(end - at);
}

// The literal text of a quoted run starting at AT (the quote); AT moves past the closing quote.
std::string QuotedText(std::string_view pattern, std::size_t& at) {
    const char quote = pattern[at];
    std::string text;
    // The other quote character is ordinary text inside the run, a backslash takes the next
    // character as it is, and a missing closing quote lets the run go on to the end.
    for (++at; at < pattern.size() && pattern[at] != quote; ++at) {
        if (pattern[at] == '\\' && at + 1 < pattern.size()) {
            ++at;
        }
        text += pattern[at];
    }
    ++at;  // past the closing quote (or the end)
    return text;
}

// The sign is taken off first so that hours and minutes both come from a positive span. For 5
// hours 30 minutes, one letter gives "+5", two give "+05" and three or more "+05:30".
std::string OffsetText(TimeSpan offset, int letters) {
    const char sign = offset < TimeSpan::Zero() ? '-' : '+';
    const TimeSpan magnitude = offset.Duration();
    const auto hours = static_cast<std::int64_t>(magnitude.Ticks() / TimeSpan::TicksPerHour);
    std::string text(1, sign);
    if (letters == 1) {
        return text.append(std::to_string(hours));
    }
    text.append(TextFormat::ZeroPad(hours, 2));
    if (letters >= 3) {
        text += ':';
        text += TextFormat::ZeroPad(magnitude.Minutes(), 2);
    }
    return text;
}

// A UTC reading is looked up as an instant, any other as wall-clock time; the two can differ near
// a daylight-saving change.
TimeSpan LocalOffsetOf(DateTime value) {
    return value.Kind() == DateTimeKind::Utc ? LocalTimeZone::UtcOffsetAt(value) : LocalTimeZone::UtcOffsetOfLocal(value);
}

void AppendField(std::string& out, DateTime value, char letter, int count) {
    const std::int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    switch (letter) {
        case 'd':
            if (count <= 2) out += TextFormat::ZeroPad(value.Day(), count);
            else out += std::string(kDayNames[static_cast<std::size_t>(value.DayOfWeek())]).substr(0, count == 3 ? 3 : std::string::npos);
            return;
        case 'M':
            if (count <= 2) out += TextFormat::ZeroPad(value.Month(), count);
            else out += std::string(kMonthNames[static_cast<std::size_t>(value.Month() - 1)]).substr(0, count == 3 ? 3 : std::string::npos);
            return;
        case 'y':
            out += count <= 2 ? TextFormat::ZeroPad(value.Year() % 100, count) : TextFormat::ZeroPad(value.Year(), count);
            return;
        case 'h': {
            const int hour = value.Hour() % 12;
            out += TextFormat::ZeroPad(hour == 0 ? 12 : hour, std::min(count, 2));
            return;
        }
        case 'H': out += TextFormat::ZeroPad(value.Hour(), std::min(count, 2)); return;
        case 'm': out += TextFormat::ZeroPad(value.Minute(), std::min(count, 2)); return;
        case 's': out += TextFormat::ZeroPad(value.Second(), std::min(count, 2)); return;
        case 'f':
        case 'F': {
            // Padding to seven digits before cutting keeps leading zeros and truncates instead of
            // rounding: 12,345 ticks become "0012345", and fff writes "001".
            std::string digits = TextFormat::ZeroPad(fraction, 7).substr(0, static_cast<std::size_t>(std::min(count, 7)));
            if (letter == 'F') {
                while (!digits.empty() && digits.back() == '0') digits.pop_back();
                // With no digits left, the "." already written goes too, so "ss.FFF" on a whole
                // second gives "09" and not "09.".
                if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
            }
            out += digits;
            return;
        }
        case 't': out += value.Hour() < 12 ? (count == 1 ? "A" : "AM") : (count == 1 ? "P" : "PM"); return;
        case 'K':
            if (value.Kind() == DateTimeKind::Utc) out += "Z";
            else if (value.Kind() == DateTimeKind::Local) out += OffsetText(LocalOffsetOf(value), 3);
            return;
        case 'z': out += OffsetText(LocalOffsetOf(value), count); return;
        default: return;
    }
}

// The state of one exact read.
class Reader {
public:
    Reader(std::string_view text, std::string_view pattern) : text_(text), pattern_(pattern) {}

    std::optional<DateTime> Run() {
        std::size_t at = 0;
        while (at < pattern_.size()) {
            if (!Step(at)) {
                return std::nullopt;
            }
        }
        // Text left over after the pattern ends is a failure, which keeps a longer text from
        // matching a shorter pattern.
        return pos_ == text_.size() ? Build() : std::nullopt;
    }

private:
    // Handles one piece of the pattern and moves AT past it before consuming text. Quotes,
    // escapes, % and Z are tested ahead of the plain pattern letters, and whatever none of the
    // branches claims must appear in the text as it stands.
    bool Step(std::size_t& at) {
        const char c = pattern_[at];
        if (c == '\'' || c == '"') {
            return Literal(QuotedText(pattern_, at));
        }
        if (c == '\\') {
            at += 2;
            return at - 1 < pattern_.size() && Literal(std::string(1, pattern_[at - 1]));
        }
        if (c == '%' && at + 1 < pattern_.size() && IsPatternLetter(pattern_[at + 1])) {
            at += 2;
            return Field(pattern_[at - 1], 1);
        }
        if (c == 'Z') {
            ++at;
            return UtcDesignator();
        }
        // Lets "." and its F run match nothing when the text has no "." here. Reading "7:08:09Z"
        // with "H:m:s.FFFFFFFK", the Z meets the "." and eight pattern characters are skipped,
        // leaving K to read it.
        if (c == '.' && (pos_ >= text_.size() || text_[pos_] != '.') && at + 1 < pattern_.size() && pattern_[at + 1] == 'F') {
            at += 1 + static_cast<std::size_t>(RepeatCount(pattern_, at + 1));  // an empty optional fraction
            return true;
        }
        if (IsPatternLetter(c)) {
            const int count = RepeatCount(pattern_, at);
            at += static_cast<std::size_t>(count);
            return Field(c, count);
        }
        ++at;
        return Literal(std::string(1, c));
    }

    // Case counts here, unlike in names and designators. The position never passes the end of the
    // text, so substr stays in range, and a remainder that is too short simply compares unequal.
    bool Literal(const std::string& literal) {
        if (text_.substr(pos_, literal.size()) != literal) {
            return false;
        }
        pos_ += literal.size();
        return true;
    }

    // Takes digits greedily up to the maximum. A failure may leave the position moved, which does
    // no harm because it ends the whole read.
    std::optional<int> Digits(int minDigits, int maxDigits) {
        int value = 0;
        int read = 0;
        while (read < maxDigits && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_++] - '0');
            ++read;
        }
        if (read < minDigits) {
            return std::nullopt;
        }
        lastDigitCount_ = read;
        return value;
    }

    // One letter reads one or two digits, two letters exactly two: M takes "3" and "12", MM
    // refuses "3/".
    std::optional<int> Fixed(int count) { return count == 1 ? Digits(1, 2) : Digits(count, count); }

    // Folds ASCII letters only and moves the position only on a full match, so callers can try one
    // word after another.
    bool MatchWordIgnoreCase(std::string_view word) {
        if (pos_ + word.size() > text_.size()) {
            return false;
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            const auto lower = [](char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch + 32) : ch; };
            if (lower(text_[pos_ + i]) != lower(word[i])) {
                return false;
            }
        }
        pos_ += word.size();
        return true;
    }

    // Gives the zero-based table index. Only a count of exactly 3 uses the short names; longer
    // runs need the full name.
    template <std::size_t N>
    std::optional<int> Name(const std::array<const char*, N>& names, int count) {
        for (std::size_t i = 0; i < N; ++i) {
            const std::string_view name = names[i];
            if (MatchWordIgnoreCase(count == 3 ? name.substr(0, 3) : name)) {
                return static_cast<int>(i);
            }
        }
        return std::nullopt;
    }

    bool Set(std::optional<int>& field, std::optional<int> value) {
        if (!value) {
            return false;
        }
        field = value;
        return true;
    }

    bool Field(char letter, int count) {
        switch (letter) {
            case 'd':
                if (count <= 2) return Set(day_, Fixed(count));
                return Set(dayOfWeek_, Name(kDayNames, count));
            case 'M':
                if (count <= 2) return Set(month_, Fixed(count));
                if (const auto index = Name(kMonthNames, count)) return Set(month_, *index + 1);
                return false;
            case 'y': {
                const auto year = count <= 2 ? Fixed(count) : Digits(count, count);
                if (!year) return false;
                // Two-digit years split at 50: 49 becomes 2049 and 50 becomes 1950.
                year_ = count <= 2 ? (*year < 50 ? 2000 + *year : 1900 + *year) : *year;
                return true;
            }
            case 'h':
                hourIsTwelveHour_ = true;
                return Set(hour_, Fixed(count));
            case 'H': return Set(hour_, Fixed(count));
            case 'm': return Set(minute_, Fixed(count));
            case 's': return Set(second_, Fixed(count));
            case 'f':
            case 'F': {
                const int wanted = std::min(count, 7);
                const auto digits = letter == 'f' ? Digits(wanted, wanted) : Digits(0, wanted);
                if (!digits) return false;
                fraction_ = *digits;
                // Scales what was read to ticks: "25" is two digits, so it is multiplied by ten
                // five times to 2,500,000, a quarter of a second.
                for (int i = lastDigitCount_; i < 7; ++i) fraction_ *= 10;
                return count <= 7;
            }
            case 't':
                if (MatchWordIgnoreCase(count == 1 ? "A" : "AM")) { pm_ = false; return true; }
                if (MatchWordIgnoreCase(count == 1 ? "P" : "PM")) { pm_ = true; return true; }
                return false;
            case 'K':
                if (pos_ < text_.size() && (text_[pos_] == 'Z' || text_[pos_] == 'z')) { ++pos_; utc_ = true; return true; }
                if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) return Offset();
                return true;  // no zone given
            case 'z': return Offset();
            default: return false;
        }
    }

    bool UtcDesignator() {
        if (MatchWordIgnoreCase("GMT") || MatchWordIgnoreCase("Z")) {
            utc_ = true;
            return true;
        }
        return false;
    }

    // Reads "+5", "+05", "+05:30" and "+0530". Minutes without a colon are taken only after two
    // hour digits and with at least two more characters left.
    bool Offset() {
        if (pos_ >= text_.size() || (text_[pos_] != '+' && text_[pos_] != '-')) {
            return false;
        }
        const bool negative = text_[pos_++] == '-';
        const auto hours = Digits(1, 2);
        if (!hours || *hours > 14) {
            return false;
        }
        int minutes = 0;
        if (pos_ < text_.size() && text_[pos_] == ':') {
            ++pos_;
            const auto m = Digits(2, 2);
            if (!m) return false;
            minutes = *m;
        } else if (lastDigitCount_ == 2 && pos_ + 1 < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            const auto m = Digits(2, 2);
            if (!m) return false;
            minutes = *m;
        }
        if (minutes > 59) {
            return false;
        }
        const TimeSpan offset(0, *hours, minutes, 0);
        offset_ = negative ? -offset : offset;
        return true;
    }

    std::optional<DateTime> Build() const {
        int hour = hour_.value_or(0);
        // With a half-day marker, 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
        if (pm_.has_value()) {
            if (hour > 12) return std::nullopt;
            if (*pm_ && hour < 12) hour += 12;
            if (!*pm_ && hour == 12) hour = 0;
        } else if (hourIsTwelveHour_ && hour > 12) {
            return std::nullopt;
        }
        auto value = DateTime::TryCreate(year_.value_or(1), month_.value_or(1), day_.value_or(1), hour, minute_.value_or(0),
                                         second_.value_or(0));
        // TryCreate refuses days such as 30 February, and a weekday that was read must agree with
        // the date: "Tue" fits 5 March 2024, "Mon" fails.
        if (!value || (dayOfWeek_ && *dayOfWeek_ != value->DayOfWeek())) {
            return std::nullopt;
        }
        DateTime result = value->AddTicks(fraction_);
        if (offset_) {
            // A local reading minus its offset is UTC: 10:00 at +02:00 gives 08:00. An offset wins
            // over a UTC designator read as well.
            return result.Add(-*offset_).SpecifyKind(DateTimeKind::Utc);
        }
        return utc_ ? result.SpecifyKind(DateTimeKind::Utc) : result;
    }

    std::string_view text_;
    std::string_view pattern_;
    std::size_t pos_ = 0;
    // Digits taken by the last successful Digits call. The fraction scaling and Offset must read
    // it before another call replaces it.
    int lastDigitCount_ = 0;
    std::optional<int> year_, month_, day_, hour_, minute_, second_, dayOfWeek_;
    std::optional<bool> pm_;
    bool hourIsTwelveHour_ = false;
    std::int64_t fraction_ = 0;
    bool utc_ = false;
    std::optional<TimeSpan> offset_;
};

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

// Z is not a pattern letter here and is copied whatever the kind, so a caller whose pattern has
// one should pass a UTC value.
std::string DateTimeFormat::Format(DateTime value, std::string_view pattern) {
    std::string out;
    for (std::size_t at = 0; at < pattern.size();) {
        const char c = pattern[at];
        if (c == '\'' || c == '"') {
            out += QuotedText(pattern, at);
        } else if (c == '\\') {
            if (at + 1 < pattern.size()) out += pattern[at + 1];
            at += 2;
        } else if (c == '%' && at + 1 < pattern.size() && IsPatternLetter(pattern[at + 1])) {
            AppendField(out, value, pattern[at + 1], 1);
            at += 2;
        } else if (IsPatternLetter(c)) {
            const int count = RepeatCount(pattern, at);
            AppendField(out, value, c, count);
            at += static_cast<std::size_t>(count);
        } else {
            out += c;
            ++at;
        }
    }
    return out;
}

std::optional<DateTime> DateTimeFormat::ParseExact(std::string_view text, std::string_view pattern) {
    return Reader(text, pattern).Run();
}

std::optional<DateTime> DateTimeFormat::Parse(std::string_view text) {
    // The first form that fits wins. Four y's demand four digits, so "3/5/24" drops to the yy
    // forms. "3/5/2024 7:08 PM" fits "H:mK" up to the blank, is refused for the leftover " PM" and
    // goes on to "h:m tt". Optional fractions and K let one form cover several spellings.
    static constexpr const char* kForms[] = {
        "M/d/yyyy H:m:s.FFFFFFFK", "M/d/yyyy H:mK",        "M/d/yyyy h:m:s.FFFFFFF tt", "M/d/yyyy h:m tt",
        "M/d/yyyy",                "M/d/yy H:m:s",         "M/d/yy",                    "yyyy-M-dTH:m:s.FFFFFFFK",
        "yyyy-M-d H:m:s.FFFFFFFK", "yyyy-M-dTH:mK",        "yyyy-M-d H:mK",             "yyyy-M-d",
        "yyyy/M/d H:m:s.FFFFFFFK", "yyyy/M/d H:mK",        "yyyy/M/d",                  "ddd, d MMM yyyy H:m:s Z",
        "d MMM yyyy H:m:s",        "d MMM yyyy",           "MMMM d, yyyy",
    };
    text = Trim(text);
    for (const char* form : kForms) {
        if (auto value = ParseExact(text, form)) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace platform
