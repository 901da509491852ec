/*
 * Checks that events passed to the static AnalyticsSink::Record reach whichever sink a Scope has
 * installed, and go nowhere when none is. The first test lets a JSON-lines sink write to a
 * temporary file and parses it back line by line; the second keeps the events in memory. Both hand
 * the Scope a fixed clock, so the written time can be compared as exact text.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/AnalyticsSink.h"
#include "platform/Json.h"
#include "support/TempDir.h"

namespace {

using platform::AnalyticsSink;
using platform::DateTime;
using platform::DateTimeKind;

DateTime FixedTime() { return DateTime(2024, 3, 5, 7, 8, 9, 123, DateTimeKind::Utc); }

TEST(AnalyticsSinkTest, AppendsOneJsonLinePerEvent) {
    testing_support::TempDir dir;
    const auto file = dir / platform::JsonLinesAnalyticsSink::DefaultFileName;
    const AnalyticsSink::Scope installed(std::make_shared<platform::JsonLinesAnalyticsSink>(file), FixedTime);
    AnalyticsSink::Record(AnalyticsSink::Attribution, "abc123", {{"os", "android"}, {"deleteUser", "false"}});
    AnalyticsSink::Record(AnalyticsSink::AppAnalytics, "videos_watched", {{"level", "3"}, {"count", 12}});
    AnalyticsSink::Record(AnalyticsSink::CrashReports, "log", {{"text", "line"}});

    // The Scope is still alive here, so the sink must have its lines in the file by the time
    // Record returns, not only when it is destroyed.
    std::ifstream in(file);
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(in, line)) {
        const auto parsed = platform::Json::Parse(line);
        ASSERT_TRUE(parsed.has_value()) << line;
        lines.push_back(*parsed);
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["time"], "2024-03-05T07:08:09.123Z");
    EXPECT_EQ(lines[0]["service"], "adjust");
    EXPECT_EQ(lines[0]["event"], "abc123");
    EXPECT_EQ(lines[0]["parameters"]["os"], "android");
    // The number 12 stays a JSON number; had it been written as the string "12", this comparison
    // would fail.
    EXPECT_EQ(lines[1]["parameters"]["count"], 12);
    EXPECT_EQ(lines[2]["service"], "crashlytics");
}

TEST(AnalyticsSinkTest, RecorderKeepsEventsAndNothingInstalledDropsThem) {
    AnalyticsSink::Record(AnalyticsSink::AppAnalytics, "dropped");
    const auto recorder = std::make_shared<platform::RecordingAnalyticsSink>();
    {
        const AnalyticsSink::Scope installed(recorder, FixedTime);
        AnalyticsSink::Record(AnalyticsSink::AppAnalytics, "tutorial", {{"type", "complete"}});
        AnalyticsSink::Record(AnalyticsSink::Attribution, "tok001");
    }
    AnalyticsSink::Record(AnalyticsSink::AppAnalytics, "after the scope");
    // Four events were recorded, but only the two inside the block count. The test's own shared
    // pointer keeps the recorder readable after the Scope has ended.
    ASSERT_EQ(recorder->Events().size(), 2u);
    EXPECT_EQ(recorder->EventsOf("firebase").front().parameters["type"], "complete");
    EXPECT_TRUE(recorder->EventsOf("adjust").front().parameters.empty());
}

}  // namespace
