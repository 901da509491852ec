/*
 * Checks what attribution, app analytics and crash reporting send, by putting a recording sink in
 * place of the services. App events and the crash reporter's user id wait until
 * FirebaseInitializer is ready, which depends on a dependency check whose callback the fixture
 * keeps and answers when a test wants. The usual order is to start the initializer, run a frame,
 * answer from a worker thread, and read the sink. Stored consent and the device's platform change
 * what gets through, so both are put into scoped state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "norvane/AnalyticsHandlerAdjust.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/CrashlyticsLogCreator.h"
#include "norvane/FirebaseEventCreator.h"
#include "norvane/FirebaseInitializer.h"
#include "norvane/UserConsentState.h"
#include "persistence/BackendGameLink.h"
#include "platform/AnalyticsSink.h"
#include "platform/DeviceInfo.h"
#include "platform/MainThreadQueue.h"
#include "platform/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"

namespace {

using Norvane::Analytics::AnalyticsHandlerAdjust;
using Norvane::Analytics::AnalyticsManager;

// An engine with a recording analytics sink and a dependency check the test answers, from a
// worker thread as the service may.
class RecordedAnalytics : public ::testing::Test {
protected:
    // Keeps the callback instead of answering it, which lets a test stay in the time before
    // readiness as long as it likes. An empty answer also shows that no check was asked for.
    RecordedAnalytics() {
        FirebaseInitializer::UseDependencyCheck([this](std::function<void(std::string)> done) { answer = std::move(done); });
    }
    // Each call makes a new object and component, which is how a test tries the start again after
    // a failure.
    void StartAppAnalytics() { engine::GameObject::Create("Firebase").AddComponent<FirebaseInitializer>(); }
    void AnswerFromWorker(const std::string& status) {
        // Fails when the check has not been asked for yet, so a frame has to run between
        // StartAppAnalytics and this call.
        ASSERT_TRUE(answer);
        // The thread gets copies of the callback and the status. Joining it at once keeps the
        // test's order fixed while the call still comes from a foreign thread; the frame after it
        // lets the main thread take up the result.
        std::thread([done = answer, status] { done(status); }).join();
        world.RunFrame(0.02f);
    }
    // Calls such as setAnalyticsCollectionEnabled are recorded as events as well, so they appear
    // among the names and count towards the sizes.
    std::vector<std::string> AppEventNames() const {
        std::vector<std::string> names;
        for (const auto& event : sink->EventsOf(platform::AnalyticsSink::AppAnalytics)) names.push_back(event.name);
        return names;
    }

    // The scoped store and device come before the engine, so they are in place when it is built
    // and outlast it.
    testing_support::ScopedPreferenceStore store;
    const platform::DeviceInfo::Scope device;
    engine::Engine world;
    testing_support::LogCapture log;
    std::shared_ptr<platform::RecordingAnalyticsSink> sink = std::make_shared<platform::RecordingAnalyticsSink>();
    // Has to stay below the sink, because members are initialized in the order of their
    // declaration and this one takes the sink.
    const platform::AnalyticsSink::Scope recording{sink};
    std::function<void(std::string)> answer;
};

TEST_F(RecordedAnalytics, AttributionEventsCarryTheirTokenAndCallbackParameters) {
    AnalyticsManager::Instance().TrackEvent(AnalyticsHandlerAdjust::RESETS);
    EXPECT_TRUE(log.Contains("TRACK EVENT: " + AnalyticsHandlerAdjust::RESETS.Token()));
    const auto events = sink->EventsOf(platform::AnalyticsSink::Attribution);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(AnalyticsHandlerAdjust::IsValidToken(events[0].name));
    // The two parameters are compared as a whole, so an additional one would fail the test.
    // "false" is text here, not a JSON boolean.
    EXPECT_EQ(events[0].parameters, (nlohmann::json{{"os", "android"}, {"deleteUser", "false"}}));
}

TEST(AttributionParameters, NameThePlatformsOsAndNoneInTheEditor) {
    for (const auto& [platformName, os] : std::vector<std::pair<std::string, std::string>>{
             {"Android", "android"}, {"FireOS", "amazon"}, {"iOS", "ios"}, {"Editor", ""}}) {
        // A new device scope and engine for every platform, so that nothing worked out for the
        // last one is carried into the next.
        const platform::DeviceInfo::Scope device;
        engine::Engine world;
        platform::DeviceInfo::SetPlatform(platformName);
        EXPECT_EQ(AnalyticsHandlerAdjust::OsParameter(), os) << platformName;
    }
}

TEST_F(RecordedAnalytics, EveryEventOfTheTableHasADistinctTokenFromTheDeploymentFile) {
    std::set<std::string> tokens;
    for (const auto* event : AnalyticsHandlerAdjust::All()) {
        EXPECT_TRUE(AnalyticsHandlerAdjust::IsValidToken(event->Token())) << event->Name();
        tokens.insert(event->Token());
    }
    // A set drops duplicates, so equal sizes prove that no two events share a token. No tokens are
    // loaded by hand here, so this judges the deployed ones.
    EXPECT_EQ(tokens.size(), AnalyticsHandlerAdjust::All().size());
    EXPECT_FALSE(log.HasError());
}

TEST_F(RecordedAnalytics, ABadTokenIsCaughtWhenTheTableLoadsAndTheEventIsDroppedNotThrown) {
    // One token is empty, one has eight characters and one is a good one of six. The bad ones are
    // reported on loading, long before an event needs them.
    AnalyticsHandlerAdjust::LoadTokens({{"RESETS", ""}, {"LEVEL_UPS", "TOOLONG1"}, {"APP_INSTALL", "abc123"}});
    EXPECT_TRUE(log.Contains("\"RESETS\" is missing or malformed"));
    EXPECT_TRUE(log.Contains("\"LEVEL_UPS\" is missing or malformed"));
    // Goes by the table entry and drops the event quietly. The overload that takes a plain id
    // throws on an empty string instead, as the next test shows.
    EXPECT_NO_THROW(AnalyticsManager::Instance().TrackEvent(AnalyticsHandlerAdjust::RESETS));
    AnalyticsManager::Instance().TrackEvent(AnalyticsHandlerAdjust::APP_INSTALL);
    const auto events = sink->EventsOf(platform::AnalyticsSink::Attribution);
    // Two events were tracked, but only the one with a good token arrives.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "abc123");
}

TEST_F(RecordedAnalytics, AnEmptyAttributionIdThrowsBeforeAnythingIsLogged) {
    try {
        AnalyticsManager::Instance().TrackEvent("");
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "eventID must not be an empty string");
    }
    // The argument is checked first, so a refused event leaves neither a log line nor a record.
    EXPECT_FALSE(log.Contains("TRACK EVENT"));
    EXPECT_TRUE(sink->Events().empty());
}

TEST_F(RecordedAnalytics, WithoutAHandlerAnEventIsOnlyLogged) {
    // No handler comes out of this provider. The error is logged here, once for the setup, and
    // tracking afterwards must cope with the missing handler.
    AnalyticsManager::Instance().Init({Norvane::Analytics::AnalyticsProvider::ServiceProvider::GameAnalytics});
    EXPECT_FALSE(AnalyticsManager::Instance().HasHandler());
    EXPECT_TRUE(log.HasError());
    EXPECT_NO_THROW(AnalyticsManager::Instance().TrackEvent("abc123"));
    EXPECT_TRUE(sink->Events().empty());
}

TEST_F(RecordedAnalytics, EventsLoggedBeforeReadinessArriveInOrderOnceAtReadiness) {
    StartAppAnalytics();
    for (int i = 0; i < 10; ++i) FirebaseEventCreator::LogEvent("event_" + std::to_string(i));
    // By the end of this frame the check has been asked for but not answered, so the ten events
    // are still held back.
    world.RunFrame(0.02f);
    EXPECT_TRUE(AppEventNames().empty());
    EXPECT_TRUE(log.Contains("Init Firebase"));
    AnswerFromWorker(FirebaseInitializer::Available);
    std::vector<std::string> expected;
    for (int i = 0; i < 10; ++i) expected.push_back("event_" + std::to_string(i));
    // Comes last because the events were logged before the first frame. In the next test the event
    // is logged after that frame and follows this call instead.
    expected.push_back("setAnalyticsCollectionEnabled");
    EXPECT_EQ(AppEventNames(), expected);
    FirebaseEventCreator::LogEvent("after");
    EXPECT_EQ(AppEventNames().back(), "after");
    // Ten held events, the collection call and "after" make 12; a held event sent twice would
    // raise the number.
    EXPECT_EQ(AppEventNames().size(), 12u);
}

TEST_F(RecordedAnalytics, AFailedCheckKeepsEventsBackUntilALaterStartSucceeds) {
    StartAppAnalytics();
    world.RunFrame(0.02f);
    // The parameter shows that an event is held back whole, not just by its name.
    FirebaseEventCreator::LogEvent("early", FirebaseEventCreator::Parameter{"type", std::string("a")});
    AnswerFromWorker("UnavailableOther");
    EXPECT_TRUE(log.Contains("INIT FIREBASE FAILED"));
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableOther"));
    EXPECT_FALSE(FirebaseInitializer::isInitialized);
    // A failed check must neither send nor discard what is held.
    EXPECT_TRUE(AppEventNames().empty());
    StartAppAnalytics();
    world.RunFrame(0.02f);
    AnswerFromWorker(FirebaseInitializer::Available);
    // Although the service was started twice, the collection call and the event each arrive once.
    EXPECT_EQ(AppEventNames(), (std::vector<std::string>{"setAnalyticsCollectionEnabled", "early"}));
    EXPECT_EQ(sink->EventsOf(platform::AnalyticsSink::AppAnalytics)[1].parameters.value("type", ""), "a");
}

TEST_F(RecordedAnalytics, TheHoldBackKeepsTheNewestEvents) {
    // Logs 20 more than fit, so e0 to e19 are pushed out. Were the limit 100, 120 events would be
    // logged and e20 to e119 would remain.
    const std::size_t logged = FirebaseEventCreator::HeldBackLimit + 20;
    for (std::size_t i = 0; i < logged; ++i) FirebaseEventCreator::LogEvent("e" + std::to_string(i));
    EXPECT_EQ(FirebaseEventCreator::HeldBackCount(), FirebaseEventCreator::HeldBackLimit);
    StartAppAnalytics();
    world.RunFrame(0.02f);
    AnswerFromWorker(FirebaseInitializer::Available);
    const std::vector<std::string> names = AppEventNames();
    ASSERT_GE(names.size(), FirebaseEventCreator::HeldBackLimit);
    EXPECT_EQ(names.front(), "e20");
    EXPECT_EQ(names[FirebaseEventCreator::HeldBackLimit - 1], "e" + std::to_string(logged - 1));
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.text.find("held-back events beyond") != std::string::npos;
    // Twenty events were lost, but the log must not grow by a line for each of them.
    EXPECT_EQ(warnings, 1);
}

TEST_F(RecordedAnalytics, OnFireOsTheServiceIsReadyAtOnce) {
    platform::DeviceInfo::SetPlatform("FireOS");
    StartAppAnalytics();
    world.RunFrame(0.02f);
    EXPECT_TRUE(FirebaseInitializer::isInitialized);
    // On FireOS no dependency check is asked for at all, so nothing has to be answered before
    // events flow.
    EXPECT_FALSE(answer);
    FirebaseEventCreator::LogEvent("now");
    EXPECT_EQ(AppEventNames(), (std::vector<std::string>{"setAnalyticsCollectionEnabled", "now"}));
}

TEST_F(RecordedAnalytics, ADeclinedConsentSilencesAnalyticsAndCrashReports) {
    UserConsentState::Save(UserConsentStates::ConsentGivenNo);
    StartAppAnalytics();
    world.RunFrame(0.02f);
    AnswerFromWorker(FirebaseInitializer::Available);
    // Removes what the start itself recorded, so that the sink shows only what is sent after the
    // refusal.
    sink->Clear();
    AnalyticsManager::Instance().TrackEvent(AnalyticsHandlerAdjust::RESETS);
    FirebaseEventCreator::LogEvent("resets");
    CrashlyticsLogCreator::Log("line");
    CrashlyticsLogCreator::SetUserId();
    EXPECT_TRUE(sink->Events().empty());
    UserConsentState::Save(UserConsentStates::ConsentGivenYes);
    FirebaseEventCreator::LogEvent("resets");
    // Consent is looked up for every event, so the new answer counts at once. The single "resets"
    // also shows that the event logged under the refusal was dropped, not held back for later.
    EXPECT_EQ(AppEventNames(), std::vector<std::string>{"resets"});
}

TEST_F(RecordedAnalytics, ABackendIdStoredBeforeReadinessReachesCrashReportsAsStoredAtReadiness) {
    platform::PlayerPrefs::SetString(PlayerPrefKeys::UserPlayFabID, "OLD");
    // Asked for too early, the user id is not sent; nor may the value of this moment be
    // remembered. The store is read again at readiness, so the later P-42 wins over OLD.
    BackendGameLink::Defaults().setCrashReporterUserId();
    platform::PlayerPrefs::SetString(PlayerPrefKeys::UserPlayFabID, "P-42");
    EXPECT_TRUE(sink->EventsOf(platform::AnalyticsSink::CrashReports).empty());
    StartAppAnalytics();
    world.RunFrame(0.02f);
    AnswerFromWorker(FirebaseInitializer::Available);
    const auto reports = sink->EventsOf(platform::AnalyticsSink::CrashReports);
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(reports.empty());
    for (const auto& report : reports) EXPECT_EQ(report.parameters["userId"], "P-42");
    CrashlyticsLogCreator::Log("after");
    EXPECT_EQ(sink->EventsOf(platform::AnalyticsSink::CrashReports).back().parameters["text"], "after");
}

TEST(UserConsentState, AnUnreadableStoredTextReadsAsNotAsked) {
    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    EXPECT_EQ(UserConsentState::Load(), UserConsentStates::NotAsked);
    // Loading from an empty store also leaves the default text in it.
    EXPECT_EQ(platform::PlayerPrefs::GetString(UserConsentState::playerPrefKey), "NotAsked");
    // An unknown text falls back to NotAsked and is logged, so the player counts as not asked
    // rather than as having agreed.
    platform::PlayerPrefs::SetString(UserConsentState::playerPrefKey, "ConsentGivenMaybe");
    EXPECT_EQ(UserConsentState::Load(), UserConsentStates::NotAsked);
    EXPECT_TRUE(log.Contains("PrivacyConsentGiven"));
    for (const auto state : {UserConsentStates::NotNeeded, UserConsentStates::ConsentGivenNo,
                             UserConsentStates::ConsentGivenYes, UserConsentStates::UnknownCountry}) {
        UserConsentState::Save(state);
        EXPECT_EQ(UserConsentState::Load(), state);
    }
}

}  // namespace
