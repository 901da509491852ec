/*
 * Checks how timed input scripts become a list of actions, first from text in memory and then from
 * a file. A good script gives an empty error and one entry per action, in script order. A bad one
 * gives an error that names its source and no entries at all, so a caller can tell the two apart
 * by the error alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/InputScript.h"
#include "support/TempDir.h"

namespace {

using Verb = app::ScriptLine::Verb;

TEST(InputScript, ReadsEveryVerbWithItsArguments) {
    const app::InputScript script = app::ParseInputScript(
        "# a short session\n"
        "\n"
        "0.5  tap 270 480\n"
        "1    press Canvas/Nav/Miners Button   # names may hold blanks\n"
        "2.0\thold 10.5 -3 3.0\n"
        "2.0  back\n"
        "6 pause\n"
        "8 resume\r\n"
        "8.5 screenshot shots/home screen.png\n"
        "9 quit\n"
        "9 key F9\n",
        "play.txt");
    ASSERT_EQ(script.error, "");
    // Stops the test on a wrong count, because the checks below index entries 0 to 8.
    ASSERT_EQ(script.lines.size(), 9u);
    const auto& lines = script.lines;
    EXPECT_EQ(lines[0].verb, Verb::Tap);
    EXPECT_DOUBLE_EQ(lines[0].time, 0.5);
    EXPECT_EQ(lines[0].point, (engine::Vector2{270, 480}));
    EXPECT_EQ(lines[0].lineNumber, 3);
    EXPECT_EQ(lines[1].verb, Verb::Press);
    // The blank inside the name stays, while the trailing comment and the blanks before it are
    // dropped.
    EXPECT_EQ(lines[1].path, "Canvas/Nav/Miners Button");
    EXPECT_EQ(lines[2].verb, Verb::Hold);
    EXPECT_EQ(lines[2].point, (engine::Vector2{10.5f, -3}));
    EXPECT_DOUBLE_EQ(lines[2].duration, 3.0);
    EXPECT_EQ(lines[3].verb, Verb::Back);  // equal times are fine
    EXPECT_EQ(lines[4].verb, Verb::Pause);
    // This line ends in \r\n, so the carriage return must not become part of the verb.
    EXPECT_EQ(lines[5].verb, Verb::Resume);
    EXPECT_EQ(lines[6].verb, Verb::Screenshot);
    EXPECT_EQ(lines[6].path, "shots/home screen.png");
    EXPECT_EQ(lines[7].verb, Verb::Quit);
    EXPECT_EQ(lines[7].lineNumber, 10);
    EXPECT_EQ(lines[8].verb, Verb::Key);
    EXPECT_EQ(lines[8].functionKey, 9);
}

// Times must be numbers, not below 0, and never less than the one before. The text nan needs its
// own refusal: it compares false with everything, so a check such as time < 0 would let it
// through.
TEST(InputScript, BadLinesNameTheFileAndLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"1 tap 1 2\n2 jump\n", "s.txt:2: unknown verb 'jump'"},
        {"1 tap 1 x\n", "s.txt:1: bad number 'x' for y"},
        {"1 tap 1\n", "s.txt:1: missing y"},
        {"1 tap 1 2 3\n", "s.txt:1: unexpected '3'"},
        {"soon tap 1 2\n", "s.txt:1: bad number 'soon' for time"},
        {"-1 back\n", "s.txt:1: time below 0"},
        {"nan back\n", "s.txt:1: bad number 'nan' for time"},
        {"# first\n5 back\n4 back\n", "s.txt:3: time goes backwards"},
        {"1\n", "s.txt:1: missing verb"},
        {"1 press   \n", "s.txt:1: missing object path"},
        {"1 hold 1 2 0\n", "s.txt:1: hold needs more than 0 seconds"},
        {"1 hold 1 2\n", "s.txt:1: missing seconds"},
        {"1 quit now\n", "s.txt:1: unexpected 'now'"},
        {"1 screenshot\n", "s.txt:1: missing file"},
        {"1 key F12\n", "s.txt:1: bad key 'F12' (F1 to F11)"},
        {"1 key 9\n", "s.txt:1: bad key '9' (F1 to F11)"},
        {"1 key F1.5\n", "s.txt:1: bad key 'F1.5' (F1 to F11)"},
        {"1 key F9 now\n", "s.txt:1: unexpected 'now'"},
    };
    for (const auto& c : cases) {
        const app::InputScript script = app::ParseInputScript(c.text, "s.txt");
        EXPECT_EQ(script.error, c.error) << c.text;
        EXPECT_TRUE(script.lines.empty()) << c.text;
    }
}

TEST(InputScript, LoadsAFileAndReportsOneThatCannotBeRead) {
    testing_support::TempDir dir;
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(dir / "play.txt") << "1 back\n";
    const app::InputScript loaded = app::LoadInputScript(dir / "play.txt");
    EXPECT_EQ(loaded.error, "");
    EXPECT_EQ(loaded.lines.size(), 1u);

    // A directory counts as unreadable just like a missing file, and the error then has no line
    // number.
    for (const auto& missing : {dir / "none.txt", dir.Path()}) {
        EXPECT_EQ(app::LoadInputScript(missing).error, missing.string() + ": cannot be read");
    }
}

}  // namespace
