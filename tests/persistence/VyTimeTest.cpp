/*
 * Drives the game's clock with a device clock the test sets and a backend that answers only when
 * told to. A read of the time sends a request while no server time is known; the reply fixes how
 * far the device is off, and later reads take that offset away. Being offline or a failed request
 * delays the next attempt. The clock's state is static, so order matters within a test: go online,
 * read once to create the request, then reply. The remaining tests cover the date and timer texts
 * and the time used for banned players.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "persistence/AntiCheatTime.h"
#include "persistence/PlayFabUserData.h"
#include "persistence/VyTime.h"
#include "persistence/PersistenceWorld.h"
#include "support/ScopedPreferenceStore.h"

namespace persistence_test {
namespace {

class VyTimeTest : public ::testing::Test {
protected:
    // Online, logged in, with the device clock as the test sets it.
    void GoOnline() { VyNetwork::InternetReachable = true; }

    testing_support::ScopedPreferenceStore store;
    TrustedTimeWorld world;
};

// The device is never put online, so no answer can interfere. No engine frame runs either, which
// is why the second read follows the clock at once instead of returning a value kept for the
// frame.
TEST_F(VyTimeTest, BeforeAnyServerTimeNowIsTheDeviceClock) {
    EXPECT_EQ(VyTime::Now(), world.DeviceLocal());
    world.clock->AdvanceSeconds(90);
    EXPECT_EQ(VyTime::Now(), world.DeviceLocal());
    EXPECT_FALSE(VyTime::HasReceivedServerTime);
}

TEST_F(VyTimeTest, DeviceClockTwoHoursFastIsCorrectedOnceTheBackendAnswers) {
    GoOnline();
    FakeBackend& backend = world.Backend();
    const DateTime realUtc(2024, 3, 5, 7, 8, 9);
    // The device shows 09:08:09 while it is really 07:08:09, so the offset, device minus server,
    // comes to plus two hours.
    world.clock->SetDeviceUtc(realUtc + TimeSpan::FromHours(2));

    VyTime::Now();  // the first read asks
    ASSERT_EQ(backend.requests, 1);
    backend.Reply(realUtc);

    EXPECT_EQ(VyTime::offset, TimeSpan::FromHours(2));
    EXPECT_EQ(VyTime::utcOffset, TimeSpan::FromHours(2));
    EXPECT_EQ(VyTime::Now(), realUtc);
    EXPECT_TRUE(VyTime::HasReceivedServerTime);
    EXPECT_TRUE(world.log.Contains("Got Servertime: 03/05/2024 07:08:09"));
}

TEST_F(VyTimeTest, InDaylightSavingTheClockRunsOnStandardTime) {
    GoOnline();
    FakeBackend& backend = world.Backend();
    // The zone's base offset is one hour and the summer clock is two ahead. At 12:00 UTC the
    // device shows 14:00, but the game's clock must show 13:00, so the offset is one hour although
    // the device clock is right. UtcNow removes the base offset again and gives 12:00.
    VyTime::localTimeZone = TimeZoneInfo{TimeSpan::FromHours(1), "CET"};
    world.clock->SetZoneOffset(TimeSpan::FromHours(2));  // summer time, device clock right
    const DateTime utc(2024, 7, 1, 12, 0, 0);
    world.clock->SetDeviceUtc(utc);

    VyTime::Now();
    backend.Reply(utc);

    EXPECT_EQ(VyTime::offset, TimeSpan::FromHours(1));
    EXPECT_EQ(VyTime::Now(), world.DeviceLocal() - TimeSpan::FromHours(1));
    EXPECT_EQ(VyTime::UtcNow(), utc);
}

// All reads within one frame agree, even when the device clock moves in between. The five seconds
// that pass after the first read become visible only once the next frame has begun.
TEST_F(VyTimeTest, NowIsComputedOncePerFrame) {
    engine::Engine& engine = world.engine.Get();
    engine.RunFrame(1.0f / 60.0f);
    const DateTime first = VyTime::Now();
    world.clock->AdvanceSeconds(5);
    EXPECT_EQ(VyTime::Now(), first);

    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(VyTime::Now(), first + TimeSpan::FromSeconds(5));
}

TEST_F(VyTimeTest, ServerTimeArrivingMidFrameTakesEffectNextFrame) {
    GoOnline();
    FakeBackend& backend = world.Backend();
    engine::Engine& engine = world.engine.Get();
    const DateTime realUtc(2024, 3, 5, 7, 8, 9);
    world.clock->SetDeviceUtc(realUtc + TimeSpan::FromHours(2));
    std::vector<DateTime> announced;
    // Reads the time from inside the reply, where the offset is already known. Even there the
    // frame's earlier value of 09:08:09 must come back, so code running in the same frame does not
    // see time jump by two hours.
    VyTime::OnServerTimeReceived.AddListener([&](EngineDateTime) { announced.push_back(VyTime::Now()); });

    engine.RunFrame(1.0f / 60.0f);
    const DateTime uncorrected = VyTime::Now();
    backend.Reply(realUtc);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], uncorrected);
    EXPECT_EQ(VyTime::Now(), uncorrected);

    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(VyTime::Now(), realUtc);
}

TEST_F(VyTimeTest, FailedRequestsBackOffFromOneSecondDoublingToAMinute) {
    GoOnline();
    FakeBackend& backend = world.Backend();
    VyTime::Now();
    // Doubling 32 would give 64, so the pause is held at 60 from there on; the second 60 shows
    // that it stays there.
    const std::vector<double> expectedPauses{1, 2, 4, 8, 16, 32, 60, 60};
    for (const double pause : expectedPauses) {
        // The last read of the previous round has sent exactly one new request, which is the one
        // to fail now.
        ASSERT_EQ(backend.pending.size(), 1u);
        const int before = backend.requests;
        backend.Fail("service unavailable");
        VyTime::Now();
        EXPECT_EQ(backend.requests, before) << "asked again at once after a failure";
        // Stops half a second short of the pause to show that a read there sends nothing; the
        // second half takes the clock to the exact end, where a read must ask again.
        world.clock->AdvanceSeconds(pause - 0.5);
        VyTime::Now();
        EXPECT_EQ(backend.requests, before) << "asked again before the " << pause << " s pause ended";
        world.clock->AdvanceSeconds(0.5);
        VyTime::Now();
        EXPECT_EQ(backend.requests, before + 1) << "not asked again after the " << pause << " s pause";
    }
    EXPECT_TRUE(world.log.Contains("Error while getting Time from Playfab Server: \nservice unavailable"));

    // Answers the request sent at the end of the last round, so a long run of failures does not
    // keep a later success from counting.
    backend.Reply(DateTime(2024, 3, 5, 7, 8, 9));
    EXPECT_TRUE(VyTime::HasReceivedServerTime);
}

TEST_F(VyTimeTest, OfflineTheRequestWaitsForTheNextReachabilityChange) {
    FakeBackend& backend = world.Backend();
    // Repeated reads must not add a listener each time, or the return of the connection would send
    // five requests at once.
    for (int i = 0; i < 5; ++i) VyTime::Now();
    EXPECT_TRUE(VyTime::isWaitingForInternetConnection);
    EXPECT_EQ(VyNetwork::OnInternetStateChanged.ListenerCount(), 1u);
    EXPECT_EQ(backend.requests, 0);

    VyNetwork::SetReachabilitySource([] { return true; });
    // The state goes from unreachable to reachable, which raises the event. The waiting listener
    // then sends the request and removes itself, leaving the count at zero.
    VyNetwork::CheckReachabilityClassic();

    EXPECT_EQ(backend.requests, 1);
    EXPECT_FALSE(VyTime::isWaitingForInternetConnection);
    EXPECT_EQ(VyNetwork::OnInternetStateChanged.ListenerCount(), 0u);
}

TEST_F(VyTimeTest, EveryLoginForgetsTheServerTimeAndAsksAgain) {
    GoOnline();
    FakeBackend& backend = world.Backend();
    // Has to come before the login event is raised. The first read accounts for one request and
    // the login for the second, which stays unanswered, so the server time remains unknown.
    VyTime::OnGameStarted();
    VyTime::Now();
    backend.Reply(DateTime(2024, 3, 5, 7, 8, 9));
    ASSERT_TRUE(VyTime::HasReceivedServerTime);

    PlayFabHandler::OnLoggedIntoPlayfab.Invoke();

    EXPECT_FALSE(VyTime::HasReceivedServerTime);
    EXPECT_EQ(backend.requests, 2);
}

// The counter goes 0 while waiting, 1 on the first reply, still 1 after a second reply, and 2 when
// a new callback finds the time already known and runs before the call returns.
TEST_F(VyTimeTest, CheckServerTimeRunsOnceWhenTimeArrivesOrAtOnceWhenKnown) {
    GoOnline();
    FakeBackend& backend = world.Backend();
    int calls = 0;
    VyTime::Now();
    VyTime::CheckServerTime([&] { ++calls; });
    EXPECT_EQ(calls, 0);

    backend.Reply(DateTime(2024, 3, 5, 7, 8, 9));
    EXPECT_EQ(calls, 1);
    VyTime::TryToGetServerTime();
    backend.Reply(DateTime(2024, 3, 5, 7, 9, 9));
    EXPECT_EQ(calls, 1) << "a waiting callback runs only once";

    VyTime::CheckServerTime([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

struct ParseCase {
    const char* text;
    DateTime expected;
};

class VyTimeParseTest : public VyTimeTest, public ::testing::WithParamInterface<ParseCase> {};

// A date that could not be read would be logged as an error and replaced by today's midnight, so
// the empty log shows that the value came from the text itself.
TEST_P(VyTimeParseTest, ReadsStoredDates) {
    EXPECT_EQ(VyTime::Parse(GetParam().text), GetParam().expected);
    EXPECT_FALSE(world.log.HasError());
}

// Month first is tried before day first. "31/12/2024" can only be day first, as there is no month
// 31, while an ambiguous "03/05/2024" means the fifth of March.
INSTANTIATE_TEST_SUITE_P(
    Forms, VyTimeParseTest,
    ::testing::Values(ParseCase{"12/31/2024 23:59:59", DateTime(2024, 12, 31, 23, 59, 59)},  // general parser
                      ParseCase{"31/12/2024 23:59:59", DateTime(2024, 12, 31, 23, 59, 59)},  // day first
                      ParseCase{"31/12/2024", DateTime(2024, 12, 31)},
                      ParseCase{"2024-03-05 07:08.09", DateTime(2024, 3, 5, 7, 8, 9)},      // point before seconds
                      ParseCase{"2024-03-05 07:08:09.25", DateTime(2024, 3, 5, 7, 8, 9, 250)},
                      ParseCase{"03/05/2024 7:08:09 PM", DateTime(2024, 3, 5, 19, 8, 9)}));

// Parse always returns a date: with the device at 17:30 on 5 March it falls back to 00:00 of that
// day, for null as well. TryParse returns nothing instead, so a caller that must tell a bad text
// from a real date needs that one. Month 13 fails in either order.
TEST_F(VyTimeTest, AnUnreadableDateIsLoggedAndReadsAsTodayAtMidnight) {
    world.clock->SetDeviceUtc(DateTime(2024, 3, 5, 17, 30, 0));
    EXPECT_EQ(VyTime::Parse("not a date"), DateTime(2024, 3, 5));
    EXPECT_TRUE(world.log.Contains("Could not parse: not a date"));
    EXPECT_EQ(VyTime::TryParse("13/13/2024 99:00:00"), std::nullopt);
    EXPECT_EQ(VyTime::Parse(static_cast<const char*>(nullptr)), DateTime(2024, 3, 5));
    EXPECT_TRUE(world.log.Contains("DATE TIME STRING IS NULL!!!"));
}

TEST_F(VyTimeTest, SerializeWritesTheInvariantTextThatParseReadsBack) {
    const DateTime date(2024, 3, 5, 7, 8, 9);
    EXPECT_EQ(VyTime::Serialize(date), "03/05/2024 07:08:09");
    EXPECT_EQ(VyTime::Parse(VyTime::Serialize(date)), date);
    EXPECT_EQ(VyTime::Serialize(std::optional<DateTime>()), "");
}

// Dates are joined by commas. An empty piece keeps its place as the smallest date, so later
// entries do not shift, but a wholly empty text is an empty list and not a list with one such
// date.
TEST_F(VyTimeTest, DateListsRoundTripAndEmptyPiecesAreTheSmallestDate) {
    const std::vector<DateTime> dates{DateTime(2024, 3, 5, 7, 8, 9), DateTime(2023, 12, 31, 23, 0, 0)};
    const std::string text = VyTime::DateTimeListToString(dates);
    EXPECT_EQ(text, "03/05/2024 07:08:09,12/31/2023 23:00:00");
    EXPECT_EQ(VyTime::StringToDateTimeList(text), dates);
    EXPECT_EQ(VyTime::StringToDateTimeList(",03/05/2024 07:08:09"),
              (std::vector<DateTime>{DateTime::MinValue(), dates[0]}));
    EXPECT_TRUE(VyTime::StringToDateTimeList("").empty());
}

// With a duration, the second time is the start: 30 of 100 seconds gone leave 70, and 300 gone
// give 0 instead of -200. A start still in the future also gives 0, not 130. Without a duration,
// the second time is the end, and 42.9 seconds are cut to 42. ParseFromTicks counts milliseconds
// from 1970 and drops the fraction.
TEST_F(VyTimeTest, RemainingSecondsNeverGoBelowZero) {
    const DateTime now(2024, 3, 5, 7, 0, 0);
    EXPECT_EQ(VyTime::GetRemainingSeconds(now, now - TimeSpan::FromSeconds(30), 100), 70);
    EXPECT_EQ(VyTime::GetRemainingSeconds(now, now - TimeSpan::FromSeconds(300), 100), 0);
    EXPECT_EQ(VyTime::GetRemainingSeconds(now, now + TimeSpan::FromSeconds(30), 100), 0);
    EXPECT_EQ(VyTime::GetRemainingSeconds(now, now + TimeSpan::FromSeconds(42.9)), 42);
    EXPECT_EQ(VyTime::GetRemainingSeconds(now, now - TimeSpan::FromSeconds(1)), 0);
    EXPECT_EQ(VyTime::ParseFromTicks(1500.7), DateTime(1970, 1, 1, 0, 0, 1, 500));
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. The leading hour is not padded, minutes and
// seconds take two digits, and the minutes form leaves the hour out. The dynamic form picks its
// units by size: 90061 seconds are a day, an hour, a minute and a second, but the seconds appear
// only below one hour. The trailing space is part of the text.
TEST_F(VyTimeTest, TimerTexts) {
    EXPECT_EQ(VyTime::FormatTimeForTimer(3725, TimerFormat::HoursMinutesSeconds_Alphabetical), "1h 02m 05s");
    EXPECT_EQ(VyTime::FormatTimeForTimer(3725, TimerFormat::HoursMinutes_Alphabetical), "1h 02m ");
    EXPECT_EQ(VyTime::FormatTimeForTimer(3725, TimerFormat::MinutesSeconds_Alphabetical), "02m 05s");
    EXPECT_EQ(VyTime::FormatTimeForTimer(3725, TimerFormat::HoursMinutesSeconds), "1:02:05");
    EXPECT_EQ(VyTime::FormatTimeForDynamicTimer(90061), "1d 1h 01m ");
    EXPECT_EQ(VyTime::FormatTimeForDynamicTimer(7260), "2h 01m ");
    EXPECT_EQ(VyTime::FormatTimeForDynamicTimer(65), "01m 05s");
}

TEST_F(VyTimeTest, ABannedPlayersDailyBonusTimeFollowsTheUptimeClock) {
    GoOnline();
    FakeBackend& backend = world.Backend();
    VyTime::Now();
    backend.Reply(world.clock->UtcNow());
    PlayFabUserData::SetIsBanned(true);
    const DateTime before = AntiCheatTime::NowCachedServerTime();

    // Setting the device clock leaves the uptime alone, while Advance moves it. Of the three days
    // and ten seconds, a banned player may therefore gain only the ten seconds.
    world.clock->SetDeviceUtc(world.clock->UtcNow() + TimeSpan::FromDays(3));  // the player moves the clock
    world.clock->Advance(TimeSpan::FromSeconds(10));

    EXPECT_EQ(AntiCheatTime::NowCachedServerTime(), before + TimeSpan::FromSeconds(10));
    // Without the ban, the same call returns the ordinary game time, which does follow the device
    // clock.
    PlayFabUserData::SetIsBanned(false);
    EXPECT_EQ(AntiCheatTime::NowCachedServerTime(), VyTime::Now());
}

// An offset is stored as signed hours, minutes and seconds, so minus five hours becomes
// "-05:00:00". Text that cannot be read counts as no offset and raises no failure.
TEST_F(VyTimeTest, StoredOffsetsAreTimeSpanTexts) {
    AntiCheatTime::SetServerTimeOffset(TimeSpan::FromHours(-5));
    EXPECT_EQ(platform::PlayerPrefs::GetString("SERVERTIME_OFFSET"), "-05:00:00");
    EXPECT_EQ(AntiCheatTime::ServerTimeOffset(), TimeSpan::FromHours(-5));
    platform::PlayerPrefs::SetString("PLAYFAB_UNBIAS_OFFSET", "garbage");
    EXPECT_EQ(AntiCheatTime::UnbiasTimeOffsetToPlayfabTime(), TimeSpan::Zero());
}

// Nothing is waited for: offline, the callback runs before NowFromServer returns, so answer is
// already filled. The failed response carries the smallest date, which callers must not take for a
// real time without looking at WasSuccess.
TEST_F(VyTimeTest, NowFromServerAnswersOfflineWithAFailure) {
    std::optional<ServerTimeResponse> answer;
    AntiCheatTime::NowFromServer([&](const ServerTimeResponse& response) { answer = response; });
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->WasSuccess);
    EXPECT_EQ(answer->DateTime, DateTime::MinValue());
}

}  // namespace
}  // namespace persistence_test
