#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace platform {

// Date texts in the invariant culture, written and read with custom patterns of the kind the
// stored data uses ("MM/dd/yyyy HH:mm:ss", "yyyy-MM-ddTHH:mm:ss.FFFFFFZ", ...).
//
// Pattern letters: d dd (day), ddd dddd (day name), M MM (month), MMM MMMM (month name),
// y yy (two-digit year), yyyy (four digits), h hh (12-hour), H HH (24-hour), m mm, s ss,
// f...fffffff (fraction digits), F...FFFFFFF (fraction without trailing zeros; an empty one
// also drops the "." before it), t tt (A/P, AM/PM), K (Z, +hh:mm or nothing by kind),
// z zz zzz (local offset), Z (a UTC designator: written as "Z", read as "Z" or "GMT").
// '...' and "..." quote literal text, \ escapes one character, % makes a lone letter a pattern;
// every other character stands for itself. A single-letter pattern is read as a custom one too.
class DateTimeFormat {
public:
    static constexpr const char* InvariantDefault = "MM/dd/yyyy HH:mm:ss";

    static std::string Format(DateTime value, std::string_view pattern);

    // Reads TEXT against PATTERN exactly, as the invariant culture would without style options:
    // no blanks beyond those in the pattern, one- or two-digit fields only where the pattern has
    // one letter, a day that exists in its month. A text carrying a UTC designator or an offset
    // (Z, K, z) gives the UTC reading with kind Utc (call ToLocalTime for the local reading);
    // otherwise the kind is Unspecified. Fields the pattern lacks default to 0001-01-01 00:00:00.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    // The general reader of the invariant culture for the common forms, blanks around allowed:
    // month/day/year with or without a time (24-hour, or 12-hour with AM/PM, seconds and
    // fraction optional), ISO 8601 year-month-day with "T" or a blank before the time and an
    // optional Z or offset, year/month/day, and the RFC 1123 form ("Tue, 05 Mar 2024 07:08:09
    // GMT"). Day-first texts such as "31/12/2024" are not read. Kinds as for ParseExact.
    static std::optional<DateTime> Parse(std::string_view text);
};

}  // namespace platform
