#include "core/LargeNumberConverter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/Engine.h"
#include "engine/EngineStatic.h"
#include "platform/TextFormat.h"

using platform::TextFormat;

namespace {

// The player's choice of names belongs to the running engine: a new engine shows names again.
// Amounts formatted with no engine running (a test's table of cases) use the names.
engine::EngineStatic<LargeNumberConverter::nametype> currNametype{LargeNumberConverter::nametype::Names};

LargeNumberConverter::nametype CurrentNametype() {
    return engine::Engine::Exists() ? currNametype.Get() : currNametype.Initial();
}

constexpr double kOneMillion = 1'000'000.0;

// What one amount looks like on screen. Value, size name and leaderboard score are all derived
// from this one decomposition so that they can never disagree (a value that rounds to a
// million is "1 Million", never "999,999 Million" nor "1000,000").
struct Shown {
    bool negative = false;
    bool small = true;    // the whole-number form below one million, without a size name
    int multiplier = 0;
    std::int64_t units = 0;  // small: the rounded whole amount; otherwise the mantissa x 1000
};

// Rounding the logarithm to six decimals first makes a hair below a power of 1000 count as it.
int MultiplierFromLogarithm(double positive) {
    const double r = TextFormat::RoundHalfEven(std::log10(positive) * 1e6) / 1e6;
    const int m = static_cast<int>(std::floor(r / 3.0));
    return std::clamp(m, 0, LargeNumberConverter::MaxMultiplier);
}

std::int64_t ScaledMantissa(double positive, int multiplier) {
    return static_cast<std::int64_t>(TextFormat::RoundHalfEven(positive / std::pow(10.0, 3 * multiplier) * 1000.0));
}

Shown Decompose(double value) {
    if (std::isnan(value)) {
        value = 0.0;
    }
    const double maxFinite = std::numeric_limits<double>::max();
    value = std::clamp(value, -maxFinite, maxFinite);

    Shown shown;
    const double magnitude = std::fabs(value);
    const double whole = TextFormat::RoundHalfEven(magnitude);
    if (whole < kOneMillion) {
        shown.negative = value < 0 && whole > 0;
        shown.small = true;
        shown.multiplier = whole >= 1000.0 ? 1 : 0;
        shown.units = static_cast<std::int64_t>(whole);
        return shown;
    }

    shown.negative = value < 0;
    shown.small = false;
    shown.multiplier = std::max(2, MultiplierFromLogarithm(magnitude));
    shown.units = ScaledMantissa(magnitude, shown.multiplier);
    if (shown.units >= 1'000'000 && shown.multiplier < LargeNumberConverter::MaxMultiplier) {
        ++shown.multiplier;
        shown.units = ScaledMantissa(magnitude, shown.multiplier);
    }
    return shown;
}

// Characters go in one by one rather than as pieces of text: the optimiser cannot bound the
// lengths of text spliced into a string and warns of overlapping copies that never happen.
std::string WithSign(std::string digits) {
    digits.insert(digits.begin(), '-');
    return digits;
}

std::string FormatSmall(const Shown& shown) {
    std::string text = std::to_string(shown.units);
    if (shown.negative) {
        return WithSign(std::move(text));
    }
    if (text.size() > 3) {
        text.insert(text.size() - 3, 1, ',');
    }
    return text;
}

std::string FormatMantissa(const Shown& shown, bool hideDetailed) {
    const std::int64_t whole = shown.units / 1000;
    const std::int64_t thousandths = shown.units % 1000;
    std::string text = std::to_string(whole);
    if (thousandths == 0) {
        if (!hideDetailed) {
            text += ".000";
        }
    } else {
        const std::string decimals = std::to_string(thousandths);
        text += '.';
        text.append(3 - decimals.size(), '0');
        text += decimals;
    }
    return shown.negative ? WithSign(std::move(text)) : text;
}

std::string Format(const Shown& shown, bool hideDetailed) {
    return shown.small ? FormatSmall(shown) : FormatMantissa(shown, hideDetailed);
}

// The digits of the short text without its "." or ",": 1.500 -> 1500, 123,456 -> 123456, 2 -> 2.
std::int64_t ScoreDigits(const Shown& shown) {
    if (shown.small) {
        return shown.units;
    }
    const std::int64_t thousandths = shown.units % 1000;
    return thousandths == 0 ? shown.units / 1000 : shown.units;
}

std::string JoinValueAndName(const std::string& value, const std::string& name) {
    return name.empty() ? value : value + " " + name;
}

// A score read back: its multiplier and its six trailing digits, or nothing for a score that
// does not have the packed form (older or foreign clients, negative numbers).
struct DecodedScore {
    bool packed = false;
    int multiplier = 0;
    std::string digits;
};

DecodedScore Decode(int score) {
    DecodedScore decoded;
    decoded.digits = std::to_string(score);
    if (score < 0 || decoded.digits.size() < 7) {
        return decoded;
    }
    const std::string head = decoded.digits.substr(0, decoded.digits.size() - 6);
    std::string tail = decoded.digits.substr(decoded.digits.size() - 6);
    const auto firstNonZero = tail.find_first_not_of('0');
    tail = firstNonZero == std::string::npos ? "0" : tail.substr(firstNonZero);
    decoded.packed = true;
    decoded.multiplier = std::stoi(head) - 1;
    decoded.digits = tail;
    return decoded;
}

}  // namespace

const std::array<std::string, 11> LargeNumberConverter::namesUS{
    "", "", "Million", "Billion", "Trillion", "Quadrillion", "Quintillion",
    "Sextillion", "Septillion", "Octillion", "Nonillion"};
const std::array<std::string, 10> LargeNumberConverter::prefixUS{
    "", "un", "duo", "tre", "quattuor", "quin", "sex", "septen", "octo", "novem"};
const std::array<std::string, 9> LargeNumberConverter::suffixUS{
    "decillion", "vigintillion", "trigintillion", "quadragintillion", "quinquagintillion",
    "sexagintillion", "septuagintillion", "octogintillion", "nonagintillion"};
const std::array<std::string, 5> LargeNumberConverter::namesUSAlphabetical{"", "", "M", "B", "T"};
const std::array<std::string, 26> LargeNumberConverter::alphabet{
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};

void LargeNumberConverter::SetNametype(nametype type) { currNametype = type; }

LargeNumberConverter::nametype LargeNumberConverter::GetNametype() { return CurrentNametype(); }

std::string LargeNumberConverter::GetNameForMultiplier(int m) {
    if (m < 0) {
        return "";
    }
    if (CurrentNametype() == nametype::Alphabetical) {
        if (m <= 4) {
            return namesUSAlphabetical[static_cast<std::size_t>(m)];
        }
        return alphabet[static_cast<std::size_t>((m - 5) / 26 % 26)] + alphabet[static_cast<std::size_t>((m - 5) % 26)];
    }
    if (m <= 10) {
        return namesUS[static_cast<std::size_t>(m)];
    }
    if (m <= 100) {
        const int k = m - 11;
        std::string name = prefixUS[static_cast<std::size_t>(k % 10)] + suffixUS[static_cast<std::size_t>(k / 10)];
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        return name;
    }
    return "Bazillion " + std::to_string(m - 100);
}

int LargeNumberConverter::GetMultiplier(double value) { return Decompose(value).multiplier; }

std::string LargeNumberConverter::GetName(double value) {
    const Shown shown = Decompose(value);
    return shown.small ? "" : GetNameForMultiplier(shown.multiplier);
}

std::string LargeNumberConverter::GetValue(double value, bool hideDetailed) {
    return Format(Decompose(value), hideDetailed);
}

std::string LargeNumberConverter::GetValueAndName(double value) {
    const Shown shown = Decompose(value);
    return JoinValueAndName(Format(shown, true), shown.small ? "" : GetNameForMultiplier(shown.multiplier));
}

int LargeNumberConverter::ConvertNumberToShortInt(double value) {
    // The score has no sign: lifetime cash below zero (or not a number) ranks as zero.
    const Shown shown = Decompose(std::isnan(value) || value < 0 ? 0.0 : value);
    return static_cast<int>((shown.multiplier + 1) * 1'000'000LL + ScoreDigits(shown));
}

std::string LargeNumberConverter::GetValueForShortInt(int score) {
    DecodedScore decoded = Decode(score);
    if (!decoded.packed) {
        return decoded.digits;
    }
    std::string& d = decoded.digits;
    if (d.size() > 3) {
        d.insert(d.size() - 3, 1, decoded.multiplier <= 1 ? ',' : '.');
    }
    return d;
}

std::string LargeNumberConverter::GetNameForShortInt(int score) {
    const DecodedScore decoded = Decode(score);
    return decoded.packed ? GetNameForMultiplier(decoded.multiplier) : "";
}

std::string LargeNumberConverter::GetValueAndNameForShortInt(int score) {
    return JoinValueAndName(GetValueForShortInt(score), GetNameForShortInt(score));
}
