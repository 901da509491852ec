#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/Engine.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/FirebaseEventCreator.h"
#include "norvane/NvkConfiguration.h"
#include "platform/AnalyticsSink.h"
#include "support/LogCapture.h"

namespace {

class RecordedAnalytics : public ::testing::Test {
protected:
    testing_support::LogCapture log;
    std::shared_ptr<platform::RecordingAnalyticsSink> sink = std::make_shared<platform::RecordingAnalyticsSink>();
    const platform::AnalyticsSink::Scope recording{sink};
};

TEST_F(RecordedAnalytics, AttributionEventsAreLoggedAndSent) {
    Norvane::Analytics::AnalyticsManager::Instance().TrackEvent("rs7k2q");
    EXPECT_TRUE(log.Contains("TRACK EVENT: rs7k2q"));
    const auto events = sink->EventsOf(platform::AnalyticsSink::Attribution);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "rs7k2q");
}

TEST_F(RecordedAnalytics, AnEmptyAttributionIdThrowsAndSendsNothing) {
    try {
        Norvane::Analytics::AnalyticsManager::Instance().TrackEvent("");
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "eventID must not be an empty string");
    }
    EXPECT_TRUE(sink->Events().empty());
}

TEST_F(RecordedAnalytics, AppAnalyticsEventsCarryTextAndIntegerParameters) {
    FirebaseEventCreator::LogEvent("resets");
    FirebaseEventCreator::LogEvent("reset_5_reached", FirebaseEventCreator::Parameter{"days", std::string("12")});
    FirebaseEventCreator::LogEvent("tap_level", {FirebaseEventCreator::Parameter{"level", 7LL},
                                                 FirebaseEventCreator::Parameter{"type", std::string("a")}});
    const auto events = sink->EventsOf(platform::AnalyticsSink::AppAnalytics);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_TRUE(events[0].parameters.empty());
    EXPECT_EQ(events[1].parameters["days"], "12");
    EXPECT_EQ(events[2].parameters["level"], 7);
    EXPECT_EQ(events[2].parameters["type"], "a");
}

TEST(NvkConfiguration, InitialisesOnce) {
    engine::Engine world;
    testing_support::LogCapture log;
    NvkConfiguration first;
    NvkConfiguration second;
    first.Init();
    second.Init();
    int lines = 0;
    for (const auto& line : log.Lines()) lines += line.text == "Nvk init" ? 1 : 0;
    EXPECT_LE(lines, 1);
    EXPECT_TRUE(NvkConfiguration::IsInitialized());
}

}  // namespace
