/*
 * Checks which return notifications are scheduled, when they fire and with what text. Tests pass
 * an explicit State to EngageNotifications, which works through the handler held by
 * NotificationManager; the Android handler writes a schedule file that the helpers here read back.
 * A fixed clock and a temporary data directory make fire times exact and keep the files apart. The
 * hour calculation is also tested directly, and the last test covers a missing handler and the iOS
 * one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "norvane/EngageNotifications.h"
#include "norvane/NotificationManager.h"
#include "norvane/ServiceFiles.h"
#include "platform/DateTime.h"
#include "platform/Json.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "support/TempDir.h"

namespace {

using Norvane::Notifications::NotificationHandlerAndroid;
using Norvane::Notifications::NotificationManager;

// The file holds one JSON value per line. A file that cannot be opened yields an empty list, just
// as an empty file does.
std::vector<nlohmann::json> Schedule(const std::filesystem::path& dir) {
    std::vector<nlohmann::json> entries;
    std::ifstream in(dir / NotificationHandlerAndroid::ScheduleFileName);
    for (std::string line; std::getline(in, line);) entries.push_back(*platform::Json::Parse(line));
    return entries;
}

// File order is kept, so comparing against a list of ids also checks the order of the entries.
std::vector<int> Ids(const std::vector<nlohmann::json>& schedule) {
    std::vector<int> ids;
    for (const auto& entry : schedule) ids.push_back(entry["id"].get<int>());
    return ids;
}

// The Android handler at a fixed local time, writing into a data directory.
class ReturnSchedule : public ::testing::Test {
protected:
    // The temporary directory is a member and therefore exists before this body runs. The clock is
    // injected, so a delay of 8 hours always lands on 20:00 the same day.
    ReturnSchedule() {
        Norvane::ServiceFiles::UseDataDirectory(dir.Path());
        NotificationManager::Instance().notificationHandler =
            std::make_unique<NotificationHandlerAndroid>([] { return platform::DateTime(2026, 3, 5, 12, 0, 0); });
    }
    // The stream is a temporary, so the file is flushed and closed at the end of the statement and
    // can be read by the next one. Earlier content is replaced.
    void WriteSettings(const std::string& text) { std::ofstream(dir.Path() / Norvane::ServiceFiles::SettingsFileName) << text; }

    testing_support::ScopedPreferenceStore store;
    engine::Engine world;
    testing_support::TempDir dir;
    testing_support::LogCapture log;
};

TEST_F(ReturnSchedule, AfterTheTutorialTheFiveReturnEntriesFollowTheFullestMinerOnChannelZero) {
    // The fullest miner has 8.9 hours, which counts as 8 whole hours; the 2.5 and 0 of the others
    // have no effect.
    EngageNotifications::ScheduleFrom({{2.5f, 8.9f, 0.0f}, true, true, 0, 0});
    const auto schedule = Schedule(dir.Path());
    EXPECT_EQ(Ids(schedule), (std::vector<int>{1, 2, 3, 4, 5}));
    // The first delay is 28800 seconds, and the others add 1, 2, 4 and 11 days to it. From noon on
    // 5 March the last one therefore fires at 20:00 on 16 March.
    const std::vector<int> delays{8 * 3600, 8 * 3600 + 86400, 8 * 3600 + 172800, 8 * 3600 + 345600, 8 * 3600 + 950400};
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        EXPECT_EQ(schedule[i]["delaySeconds"], delays[i]);
        EXPECT_EQ(schedule[i]["channel"], "0");
        EXPECT_EQ(schedule[i]["title"], "Glimmerfold");
        EXPECT_EQ(schedule[i]["autoCancel"], true);
        EXPECT_EQ(schedule[i]["color"], (nlohmann::json{255, 207, 0, 255}));
    }
    EXPECT_EQ(schedule[0]["fireTime"], "2026-03-05T20:00:00");
    EXPECT_EQ(schedule[4]["fireTime"], "2026-03-16T20:00:00");
    EXPECT_TRUE(log.Contains("Schedule Notification: Offline earnings of your miners has maxed out."));
}

// A zero delay does not drop the entry: it stays in the schedule with the current time as its fire
// time.
TEST_F(ReturnSchedule, EveryMinerAtZeroHoursFiresTheFirstEntryAtOnce) {
    EngageNotifications::ScheduleFrom({{0.0f, 0.0f}, true, true, 0, 0});
    const auto schedule = Schedule(dir.Path());
    ASSERT_EQ(schedule.size(), 5u);
    EXPECT_EQ(schedule[0]["delaySeconds"], 0);
    EXPECT_EQ(schedule[0]["fireTime"], "2026-03-05T12:00:00");
}

TEST_F(ReturnSchedule, WhatIsScheduledFollowsTutorialAdBoostAndSwitch) {
    struct Case {
        const char* name;
        EngageNotifications::State state;
        std::vector<int> ids;
    };
    // The state lists miner hours, the notification switch, tutorial finished, boost seconds left
    // and ads removed. Entries 1 to 5 need the finished tutorial; entry 6 needs a running boost
    // and ads not removed; the switch overrides both.
    const std::vector<Case> cases{
        {"tutorial running, boost running", {{1.0f}, true, false, 600, 0}, {6}},
        {"ads removed", {{1.0f}, true, true, 600, 1}, {1, 2, 3, 4, 5}},
        {"everything", {{1.0f}, true, true, 600, 0}, {1, 2, 3, 4, 5, 6}},
        {"switched off", {{1.0f}, false, true, 600, 0}, {}},
        {"nothing due", {{1.0f}, true, false, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        // The cases share one schedule file, so each call must replace what the previous one left.
        // The "switched off" case follows a full schedule and still expects an empty one.
        EngageNotifications::ScheduleFrom(c.state);
        EXPECT_EQ(Ids(Schedule(dir.Path())), c.ids) << c.name;
    }
}

TEST_F(ReturnSchedule, OldAndroidVersionsGetTheTextsWithoutEmoji) {
    for (const auto& [level, emoji] : std::vector<std::pair<int, bool>>{{22, false}, {23, true}}) {
        // Levels 22 and 23 sit on either side of the limit. The settings change between two calls
        // on the same handler, so the level must not be remembered from the first call.
        WriteSettings(R"({"notifications": {"androidApiLevel": )" + std::to_string(level) + "}}");
        EngageNotifications::ScheduleFrom({{}, true, true, 0, 0});
        const std::string text = Schedule(dir.Path())[0]["text"];
        EXPECT_EQ(text.find("\xF0\x9F\x92\xB0") != std::string::npos, emoji) << level;
    }
}

TEST_F(ReturnSchedule, CancellingEmptiesTheSchedule) {
    // With the tutorial finished and 100 seconds of boost left, both the return entries and the
    // boost entry are there to be cancelled.
    EngageNotifications::ScheduleFrom({{3.0f}, true, true, 100, 0});
    EngageNotifications::CancelNotifications();
    EXPECT_TRUE(Schedule(dir.Path()).empty());
    EXPECT_TRUE(log.Contains("Cancel Notification"));
}

// Fractions of an hour are dropped: 3.99 is the largest of its list and gives 3 hours, or 10800
// seconds. An empty list, a negative value and NaN give 0 rather than a negative or undefined
// delay.
TEST(OfflineFullDelay, CountsWholeHoursOfTheFullestMiner) {
    EXPECT_EQ(EngageNotifications::OfflineFullDelay({}), 0);
    EXPECT_EQ(EngageNotifications::OfflineFullDelay({2.5f}), 7200);
    EXPECT_EQ(EngageNotifications::OfflineFullDelay({2.5f, 3.99f, 1.0f}), 10800);
    EXPECT_EQ(EngageNotifications::OfflineFullDelay({-4.0f, std::nanf("")}), 0);
}

// A plain test is used because the fixture would install the Android handler. The data directory
// is still set, so a file written by mistake would show up there. Scheduling without a handler
// must neither fail nor create one.
TEST(NotificationManager, WithoutAHandlerOrOnIosNothingReachesAService) {
    engine::Engine world;
    testing_support::TempDir dir;
    Norvane::ServiceFiles::UseDataDirectory(dir.Path());
    EngageNotifications::ScheduleFrom({{1.0f}, true, true, 60, 0});
    EXPECT_FALSE(NotificationManager::Instance().HasHandler());
    NotificationManager::Instance().notificationHandler =
        NotificationManager::Instance().handler.at("iOS")();
    EngageNotifications::ScheduleFrom({{1.0f}, true, true, 60, 0});
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / NotificationHandlerAndroid::ScheduleFileName));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / NotificationHandlerAndroid::LogFileName));
}

}  // namespace
