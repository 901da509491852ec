/*
 * Checks what the log writes to disk while a FileScope is open. Lines go to log.txt; when the next
 * one would not fit under Log::MaxFileBytes, that file becomes log.txt.1, replacing the one
 * before, and a fresh log.txt starts. The tests put each FileScope in a block of its own and read
 * the files once it has closed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "support/FileText.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using platform::Log;

using testing_support::ReadWholeFile;

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::istringstream in(ReadWholeFile(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Line n carries its number first, so the order of lines across the two files can be read back.
std::string NumberedLine(int n) {
    std::string line = std::to_string(n) + " ";
    // Padded to 1000 characters, so each line takes 1001 bytes with its newline.
    line.resize(1000, 'x');
    return line;
}

int NumberOf(const std::string& line) { return std::stoi(line.substr(0, line.find(' '))); }

class LogFileTest : public ::testing::Test {
protected:
    std::filesystem::path Current() const { return dir_ / "log.txt"; }
    std::filesystem::path Older() const { return dir_ / "log.txt.1"; }

    testing_support::LogCapture capture_;
    testing_support::TempDir dir_;
};

TEST_F(LogFileTest, ALongRunKeepsTwoFilesUnderTheLimitWithNoLineLostBetweenThem) {
    // Enough for about two and a half files: at a limit of 1 MiB, 1048 * 5 / 2 = 2620 lines. With
    // 1047 lines to a file the log rolls over twice, so the earliest lines are gone by the end.
    const int total = static_cast<int>(Log::MaxFileBytes / 1000) * 5 / 2;
    {
        const Log::FileScope file(dir_.Path());
        for (int n = 1; n <= total; ++n) {
            Log::Info(NumberedLine(n));
        }
    }

    EXPECT_LT(std::filesystem::file_size(Current()), Log::MaxFileBytes);
    EXPECT_LT(std::filesystem::file_size(Older()), Log::MaxFileBytes);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "log.txt.2"));
    const std::vector<std::string> current = ReadLines(Current());
    const std::vector<std::string> older = ReadLines(Older());
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(NumberOf(current.back()), total);
    // The newest line of the older file directly precedes the first of the current one, so nothing
    // was lost at the changeover.
    EXPECT_EQ(NumberOf(older.back()) + 1, NumberOf(current.front()));
    for (std::size_t i = 1; i < older.size(); ++i) {
        ASSERT_EQ(NumberOf(older[i]), NumberOf(older[i - 1]) + 1);
    }
    // Only whole lines: the older file was full enough that the next line did not fit.
    EXPECT_GE(std::filesystem::file_size(Older()) + 1001, Log::MaxFileBytes);
}

TEST_F(LogFileTest, AnEarlierRunsFileIsContinuedUntilItIsFullThenKeptAsTheOlderOne) {
    const std::string earlier = "from the run before\n";
    {
        std::ofstream(Current(), std::ios::binary) << earlier;
        std::ofstream(Older(), std::ios::binary) << "from two runs before\n";
    }
    {
        const Log::FileScope file(dir_.Path());
        Log::Warning("second run");
    }
    EXPECT_EQ(ReadWholeFile(Current()), earlier + "Warning: second run\n");

    // An earlier file just short of the limit: the next run's first line no longer fits.
    const std::string full = std::string(Log::MaxFileBytes - 2, 'y') + "\n";
    // The text is MaxFileBytes - 1 bytes with its newline: still under the limit, but with no room
    // for a further line.
    std::ofstream(Current(), std::ios::binary | std::ios::trunc) << full;
    {
        const Log::FileScope file(dir_.Path());
        Log::Error("third run");
    }
    // (Compared as conditions: a failing comparison of two 1 MiB texts would print their diff.)
    EXPECT_TRUE(ReadWholeFile(Older()) == full);
    EXPECT_EQ(ReadWholeFile(Current()), "Error: third run\n");
}

TEST_F(LogFileTest, ALineLongerThanTheLimitIsCutToFit) {
    {
        const Log::FileScope file(dir_.Path());
        Log::Info("short");
        Log::Info(std::string(Log::MaxFileBytes + 10, 'z'));
    }
    // The oversized line does not fit behind "short", so the file rolls over first, and the line
    // is then cut to MaxFileBytes - 2 characters plus its newline.
    EXPECT_EQ(ReadWholeFile(Older()), "short\n");
    EXPECT_TRUE(ReadWholeFile(Current()) == std::string(Log::MaxFileBytes - 2, 'z') + "\n");

    {
        const Log::FileScope file(dir_.Path());
        Log::Info("after");
    }
    EXPECT_EQ(std::filesystem::file_size(Older()), Log::MaxFileBytes - 1);
    EXPECT_EQ(ReadWholeFile(Current()), "after\n");
}

TEST_F(LogFileTest, AnInnerRunsFileTakesTheLinesWhileItIsOpenThenTheOuterOneAgain) {
    const testing_support::TempDir inner;
    {
        const Log::FileScope outerFile(dir_.Path());
        Log::Info("outer one");
        {
            const Log::FileScope innerFile(inner.Path());
            Log::Info("inner");
        }
        Log::Info("outer two");
    }
    // Written after both scopes have closed, so neither file may contain it; the capture still
    // sees it.
    Log::Info("no file");
    EXPECT_EQ(ReadWholeFile(Current()), "outer one\nouter two\n");
    EXPECT_EQ(ReadWholeFile(inner.Path() / "log.txt"), "inner\n");
    EXPECT_TRUE(capture_.Contains("no file"));
}

}  // namespace
