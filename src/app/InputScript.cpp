/*
 * Turns script text into a list of timed player actions, or into one error message.
 * LoadInputScript reads the file and hands its text to ParseInputScript, which cuts it into lines,
 * strips comments and gives each remaining line to ParseLine. There a LineParser takes the words
 * off the front one by one and remembers the first error. The first bad line ends the parse, so a
 * caller gets either the complete script or none of its lines.
 */
#include "app/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

namespace app {
namespace {

using Verb = ScriptLine::Verb;

struct VerbName {
    std::string_view name;
    Verb verb;
};
// Names match exactly, so "Tap" is an unknown verb. A new verb needs an enum value, an entry here
// and a case in ParseLine.
constexpr VerbName kVerbs[] = {{"tap", Verb::Tap},     {"press", Verb::Press},   {"hold", Verb::Hold},
                               {"back", Verb::Back},   {"key", Verb::Key},       {"pause", Verb::Pause},
                               {"resume", Verb::Resume}, {"quit", Verb::Quit}, {"kill", Verb::Kill},   {"screenshot", Verb::Screenshot},
                               {"type", Verb::Type},   {"erase", Verb::Erase},   {"enter", Verb::Enter},
                               {"cancel", Verb::Cancel}, {"await", Verb::Await}};

// The carriage return counts as blank because files are opened in binary mode: in a CRLF file
// "back\r" must still read as "back".
constexpr std::string_view kSpace = " \t\r";

// Returns a view into the same characters, so the caller's text must outlive it. Blank text gives
// an empty view.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Takes the next blank-separated word off the front of text.
std::string_view NextWord(std::string_view& text) {
    // From " tap 10 20" this returns "tap" and leaves " 10 20". At the last word the search finds
    // no blank, and the minimum turns that into the end of the text.
    text = Trim(text);
    const std::size_t end = std::min(text.find_first_of(kSpace), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

// The whole word must be a number: "1.5s" is refused because parsing stops before the end.
// from_chars also accepts "inf" and "nan", which the finite test turns away.
std::optional<double> Number(std::string_view word) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Errors are sticky: the first one is kept and later reads cannot replace it, so a caller may read
// several arguments in a row and check once.
class LineParser {
public:
    explicit LineParser(std::string_view rest) : rest_(rest) {}

    const std::string& Error() const { return error_; }
    bool Failed() const { return !error_.empty(); }

    // Sets no error when nothing is left; callers must handle an empty word themselves.
    std::string_view Word() { return NextWord(rest_); }
    double Number(std::string_view what) {
        if (Failed()) return 0.0;
        const std::string_view word = NextWord(rest_);
        if (word.empty()) {
            error_ = "missing " + std::string(what);
            return 0.0;
        }
        // Qualified because the member function of the same name hides the free one.
        const std::optional<double> value = app::Number(word);
        if (!value) error_ = "bad number '" + std::string(word) + "' for " + std::string(what);
        return value.value_or(0.0);
    }
    // Reads x before y, so "tap 10" reports "missing y".
    engine::Vector2 Point() {
        const double x = Number("x");
        const double y = Number("y");
        return {static_cast<float>(x), static_cast<float>(y)};
    }
    // Takes all that is left, keeping inner blanks, so object names, file names and typed text may
    // contain spaces. Nothing remains for End to object to.
    std::string Rest(std::string_view what) {
        const std::string_view rest = Trim(rest_);
        rest_ = {};
        if (rest.empty() && !Failed()) error_ = "missing " + std::string(what);
        return std::string(rest);
    }
    // Catches surplus arguments: "back now" gives "unexpected 'now'".
    void End() {
        const std::string_view extra = Trim(rest_);
        if (!Failed() && !extra.empty()) error_ = "unexpected '" + std::string(extra) + "'";
    }
    void Fail(std::string message) {
        if (!Failed()) error_ = std::move(message);
    }

private:
    std::string_view rest_;
    std::string error_;
};

std::optional<Verb> FindVerb(std::string_view word) {
    for (const VerbName& known : kVerbs) {
        if (known.name == word) return known.verb;
    }
    return std::nullopt;
}

// Fills line from "TIME VERB ARGS" (no comment, not blank); returns what is wrong, or "".
std::string ParseLine(std::string_view content, double lastTime, ScriptLine& line) {
    LineParser parser(content);
    line.time = parser.Number("time");
    // lastTime starts at 0, so a negative time would fail the next check as well; testing it first
    // gives the clearer message. Equal times pass, so several actions can share one moment.
    if (!parser.Failed() && line.time < 0.0) parser.Fail("time below 0");
    if (!parser.Failed() && line.time < lastTime) parser.Fail("time goes backwards");
    if (parser.Failed()) return parser.Error();
    const std::string_view word = parser.Word();
    const std::optional<Verb> verb = FindVerb(word);
    if (word.empty()) return "missing verb";
    if (!verb) return "unknown verb '" + std::string(word) + "'";
    line.verb = *verb;
    switch (line.verb) {
        case Verb::Tap: line.point = parser.Point(); break;
        case Verb::Press:
        case Verb::Await: line.path = parser.Rest("object path"); break;
        case Verb::Screenshot: line.path = parser.Rest("file"); break;
        case Verb::Type: line.path = parser.Rest("text"); break;
        case Verb::Erase:
            line.duration = parser.Number("characters");
            // A failed Number returns 0, so the range is tested only after a successful read.
            if (!parser.Failed() && line.duration < 1.0) parser.Fail("erase needs at least one character");
            break;
        case Verb::Hold:
            line.point = parser.Point();
            line.duration = parser.Number("seconds");
            if (!parser.Failed() && line.duration <= 0.0) parser.Fail("hold needs more than 0 seconds");
            break;
        case Verb::Key: {
            const std::string_view key = parser.Word();
            // "F9" gives 9, while "F" and "f9" give no number. "F12" then fails the range and
            // "F2.5" the whole-number test.
            const std::optional<double> number = key.size() > 1 && key[0] == 'F' ? app::Number(key.substr(1)) : std::nullopt;
            if (!number || *number < 1 || *number > 11 || *number != static_cast<int>(*number)) {
                parser.Fail("bad key '" + std::string(key) + "' (F1 to F11)");
            }
            line.functionKey = static_cast<int>(number.value_or(0));
            break;
        }
        case Verb::Back:
        case Verb::Enter:
        case Verb::Cancel:
        case Verb::Pause:
        case Verb::Resume:
        case Verb::Quit:
        case Verb::Kill: break;
    }
    parser.End();
    return parser.Error();
}

}  // namespace

InputScript ParseInputScript(std::string_view text, const std::filesystem::path& file) {
    InputScript script;
    script.file = file;
    int number = 0;
    double lastTime = 0.0;
    while (!text.empty()) {
        // Counts blank and comment lines too, so the number in an error matches the line in an
        // editor.
        ++number;
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view content = text.substr(0, end);
        // Skips the newline as well; the minimum covers a last line that has none.
        text.remove_prefix(std::min(end + 1, text.size()));
        // The comment is cut before the verb is known, so '#' cannot be part of typed text or a
        // path.
        content = Trim(content.substr(0, content.find('#')));
        if (content.empty()) continue;

        ScriptLine line;
        line.lineNumber = number;
        if (const std::string error = ParseLine(content, lastTime, line); !error.empty()) {
            // Drops the lines already parsed, so a script with an error never carries a playable
            // beginning.
            script.lines.clear();
            script.error = file.string() + ":" + std::to_string(number) + ": " + error;
            return script;
        }
        lastTime = line.time;
        script.lines.push_back(std::move(line));
    }
    return script;
}

InputScript LoadInputScript(const std::filesystem::path& file) {
    std::error_code error;
    std::ifstream in;
    // The error_code overload reports a failed lookup without throwing. A missing file, a
    // directory and an unreadable file all leave the stream closed and end in the same message.
    if (std::filesystem::is_regular_file(file, error)) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        InputScript script;
        script.file = file;
        script.error = file.string() + ": cannot be read";
        return script;
    }
    // An empty file gives empty text, which parses to a script with no lines and no error.
    std::ostringstream text;
    text << in.rdbuf();
    return ParseInputScript(text.str(), file);
}

}  // namespace app
