/*
 * Runs purchase grants and the required-version check through the real handler and service. A
 * grant is written to the account first; then the polling component fetches it, pays it through
 * the game link, which records the calls in world.calls, and deletes it from the backend.
 * RoutingHttp counts the requests and drops chosen ones, so the tests can see that a failed
 * deletion does not pay twice. The version check runs as a coroutine on a prompt object and
 * reports through one of its callbacks, letting the player through when no usable answer comes.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/PlayerPrefKeys.h"
#include "persistence/BackendGameLink.h"
#include "persistence/BackendHandlerWorld.h"
#include "persistence/GrabEventHandler.h"
#include "persistence/GrabPlayfabEvent.h"
#include "persistence/GrabPurchaseData.h"
#include "persistence/UpdatePrompt.h"
#include "platform/PlayerPrefs.h"
#include "support/EngineFrames.h"

namespace backend_handler_test {
namespace {

using platform::PlayerPrefs;

class GrantTest : public BackendHandlerTest {
protected:
    // Brings the game to the point where grants may be paid: logged in, cloud copy decided, game
    // initialised and started, splash gone. A grant under test is written before this call, so the
    // first fetch can find it.
    void StartPolling() {
        Start(true);
        ASSERT_TRUE(LoggedInAndDecided());
        world.calls.initialized = true;
        world.calls.started = true;
        // Must come before Init, which schedules no checks while the splash is up.
        handler->HideSplash();
        grabs = &engine::GameObject::Create("GameCore").AddComponent<GrabEventHandler>();
        grabs->Init();
    }
    // ReadCloud sends an empty object, so these reads do not add to Fetches, which looks for the
    // key in the request body.
    bool KeyInCloud() { return ReadCloud()["data"].contains(GrabPlayfabEvent::grabEvent_Purchase_Key); }
    int Fetches() const { return routing->CountTo("/data/get", GrabPlayfabEvent::grabEvent_Purchase_Key); }
    // Counts attempts, not successes: RoutingHttp records a request before it decides to drop it.
    int Deletions() const { return routing->CountTo("/data/update", GrabPlayfabEvent::grabEvent_Purchase_Key); }

    GrabEventHandler* grabs = nullptr;
};

TEST_F(GrantTest, AGrantIsPaidShownAndDeleted) {
    // Logging in with the fixture's device id creates the account and yields the player id for the
    // grant. The handler later logs in with the same id from the keychain and so lands on the same
    // account.
    live.Admin({"grant", live.Post("/login/device", {{"deviceId", kDevice}, {"createAccount", true}})["playerId"],
                R"({"gems":25,"purchaseList":["PermaBundle1"]})"});
    StartPolling();
    ASSERT_TRUE(Pump([&] { return world.calls.queueShown == 1; }));
    EXPECT_EQ(world.calls.gems, 25);
    EXPECT_EQ(world.calls.rewarded, (std::vector<std::string>{"PermaBundle1"}));
    // The products come first, then one OnlyGems entry that stands for the gems of the grant.
    EXPECT_EQ(world.calls.queued, (std::vector<std::string>{"PermaBundle1", "OnlyGems"}));
    EXPECT_EQ(world.calls.gemReward, 25);
    // The cloud is asked only once a deletion has been sent, as the second half costs a login and
    // a read on each poll.
    ASSERT_TRUE(Pump([&] { return Deletions() == 1 && !KeyInCloud(); }));
    // The later checks pay nothing and fetch nothing until the next resume.
    EXPECT_EQ(grabs->ScheduledRate(), GrabEventHandler::recurringRepeateRate);
    testing_support::RunSeconds(engine, 2.0);
    EXPECT_EQ(Fetches(), 1);
}

TEST_F(GrantTest, AGrantWhoseDeletionFailsIsPaidOnlyOnce) {
    // Matches only updates that name the grant key, so ordinary saves of the cloud copy still get
    // through.
    routing->failWhen = [](const platform::HttpRequest& r) {
        return r.url.ends_with("/data/update") && r.body.find(GrabPlayfabEvent::grabEvent_Purchase_Key) != std::string::npos;
    };
    live.Admin({"grant", live.Post("/login/device", {{"deviceId", kDevice}, {"createAccount", true}})["playerId"], R"({"gems":25})"});
    StartPolling();
    // The deletion counted here was sent but dropped, so the grant stays in the cloud although it
    // is paid.
    ASSERT_TRUE(Pump([&] { return world.calls.gems == 25 && Deletions() == 1; }));
    Settle();
    EXPECT_TRUE(KeyInCloud());

    // The next resume fetches the same grant again: deleted again, never paid again.
    engine.DeliverApplicationPause(true);
    // Coming back from the pause is what starts another fetch.
    engine.DeliverApplicationPause(false);
    ASSERT_TRUE(Pump([&] { return Fetches() == 2 && Deletions() == 2; }));
    Settle();
    EXPECT_EQ(world.calls.gems, 25);
    EXPECT_EQ(world.calls.queueShown, 1);

    // From here deletions reach the service. The third attempt clears the key, and the gems stay
    // at 25.
    routing->failWhen = nullptr;
    engine.DeliverApplicationPause(true);
    engine.DeliverApplicationPause(false);
    ASSERT_TRUE(Pump([&] { return Deletions() == 3; }));
    ASSERT_TRUE(Pump([&] { return !KeyInCloud(); }));
    EXPECT_EQ(world.calls.gems, 25);

    // A new grant of the same content is a new grant (grants are told apart by their write
    // time, which the service keeps to the second).
    live.AdvanceClock(std::chrono::seconds(1));
    live.Admin({"grant", handler->playFabID, R"({"gems":25})"});
    engine.DeliverApplicationPause(true);
    engine.DeliverApplicationPause(false);
    // 25 from the first grant plus 25 from the second.
    ASSERT_TRUE(Pump([&] { return world.calls.gems == 50; }));
}

// A grant holding a product the game cannot pay yet stays on the backend whole and unpaid (its
// gems too, or they would be paid again with the product), until a later start can pay it.
TEST_F(GrantTest, AGrantTheGameCannotPayYetWaitsOnTheBackend) {
    world.calls.unpayable = {"RemoveAds"};
    live.Admin({"grant", live.Post("/login/device", {{"deviceId", kDevice}, {"createAccount", true}})["playerId"],
                R"({"gems":25,"purchaseList":["PermaBundle1","RemoveAds"]})"});
    StartPolling();
    // The log line is the sign to wait for, because a refused grant changes nothing else. Settle
    // then leaves time for a wrong payment to show up.
    ASSERT_TRUE(Pump([&] { return world.log.Contains("the game cannot pay RemoveAds yet"); }));
    Settle();
    EXPECT_EQ(world.calls.gems, 0);
    EXPECT_TRUE(world.calls.rewarded.empty());
    EXPECT_EQ(world.calls.queueShown, 0);
    EXPECT_EQ(Deletions(), 0);
    EXPECT_TRUE(KeyInCloud());
    // The refused grant is not held in memory either, so the next resume has to fetch it again.
    EXPECT_FALSE(GrabPlayfabEvent::AnyDataToHandle());

    world.calls.unpayable.clear();
    engine.DeliverApplicationPause(true);
    engine.DeliverApplicationPause(false);
    ASSERT_TRUE(Pump([&] { return world.calls.queueShown == 1; }));
    EXPECT_EQ(world.calls.gems, 25);
    // Both products are paid in the order of the grant, together with the 25 gems held back
    // before.
    EXPECT_EQ(world.calls.rewarded, (std::vector<std::string>{"PermaBundle1", "RemoveAds"}));
    ASSERT_TRUE(Pump([&] { return !KeyInCloud(); }));
}

// The game's own wiring cannot pay products yet (there is no shop): a product grant waits.
TEST_F(GrantTest, TheGamesOwnWiringLeavesProductGrantsWaiting) {
    live.Admin({"grant", live.Post("/login/device", {{"deviceId", kDevice}, {"createAccount", true}})["playerId"],
                R"({"purchaseList":["RemoveAds"]})"});
    StartPolling();
    BackendGameLink link = BackendGameLink::Defaults();
    link.tutorialCompleted = [] { return true; };  // no tutorial runs in this fixture
    // Replaces the recording link of the fixture. No frame runs between Init and this line, so a
    // scheduled check meets the new link.
    BackendGameLink::Install(std::move(link));
    ASSERT_TRUE(Pump([&] { return Fetches() == 1 && world.log.Contains("cannot pay RemoveAds yet"); }));
    Settle();
    EXPECT_TRUE(KeyInCloud());
    EXPECT_EQ(Deletions(), 0);
}

TEST_F(GrantTest, NothingIsFetchedBeforeTheTutorialEndsOrWhileTheSplashIsUp) {
    live.Admin({"grant", live.Post("/login/device", {{"deviceId", kDevice}, {"createAccount", true}})["playerId"], R"({"gems":25})"});
    // Set before polling starts, or the first check could already fetch.
    world.calls.tutorialCompleted = false;
    StartPolling();
    testing_support::RunSeconds(engine, 1.5);
    EXPECT_EQ(Fetches(), 0);
    world.calls.tutorialCompleted = true;
    // No resume is needed: the checks kept running during the tutorial and the next one fetches.
    ASSERT_TRUE(Pump([&] { return world.calls.gems == 25; }));

    PlayFabHandler::splashActive = true;
    auto& other = engine::GameObject::Create("Other").AddComponent<GrabEventHandler>();
    other.Init();
    // With the splash up, Init leaves the component without a schedule instead of letting its
    // checks run idle.
    EXPECT_FALSE(other.IsScheduled());
}

TEST(GrabPurchaseDataTest, RecordsReadByMemberName) {
    // The unknown member x is ignored, and below a missing gems member reads as 0. Empty text or
    // an array at the top gives no record at all.
    const auto full = GrabPurchaseData::FromJson(R"({"gems":50,"purchaseList":["RemoveAds","AutoTapper2"],"x":1})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->gems, 50);
    EXPECT_EQ(full->purchaseList, (std::vector<std::string>{"RemoveAds", "AutoTapper2"}));
    const auto partial = GrabPurchaseData::FromJson(R"({"purchaseList":["PermaBundle1"]})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->gems, 0);
    EXPECT_FALSE(GrabPurchaseData::FromJson(""));
    EXPECT_FALSE(GrabPurchaseData::FromJson("[1]"));
}

TEST(GrabPurchaseDataTest, WithoutAPlayerRecordGemsGoToTheStore) {
    testing_support::BackendClientWorld world;  // the recording link: no game initialised
    PlayerPrefs::SetInt(PlayerPrefKeys::GEMS, 5);
    GrabPurchaseData grant;
    grant.gems = 20;
    grant.RewardAll();
    // The second call pays nothing: 5 + 20 makes 25, not 45, and the queue is shown once.
    grant.RewardAll();
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::GEMS), 25);
    EXPECT_EQ(world.calls.queueShown, 1);
}

TEST(UpdatePromptTest, CompareVersionsTable) {
    testing_support::LogCapture log;
    struct Case {
        const char* app;
        const char* required;
        bool update;
    };
    // Parts compare as numbers, so 1.10.0 is above 1.9.9 and 2.0 is below 10.0. A missing part
    // ranks below a zero, which makes 1.5 older than 1.5.0 but not the reverse. A version needs
    // two to four non-negative parts that fit an integer; if either side breaks this, no update is
    // asked for.
    for (const Case& c : {Case{"1.4.2", "1.5", true}, Case{"1.10.0", "1.9.9", false}, Case{"1.5", "1.5.0", true},
                          Case{"1.5.0", "1.5", false}, Case{"1.7.4", "1.7.4", false}, Case{"1.7.4", "1.7.4.1", true},
                          Case{"2.0", "10.0", true}, Case{"1", "2.0", false}, Case{"1.x", "2.0", false},
                          Case{"1.2.3.4.5", "9.0", false}, Case{"", "1.0", false}, Case{"1.0", "-1.0", false},
                          Case{"1..2", "1.3", false}, Case{"99999999999999999999.0", "1.0", false}}) {
        EXPECT_EQ(UpdatePrompt::CompareVersions(c.app, c.required), c.update) << c.app << " vs " << c.required;
    }
}

class UpdateCheckTest : public BackendHandlerTest {
protected:
    // Runs the check on a prompt object; answers which callback ran ("none" when none did).
    std::string Check(bool withErrorCallback = false) {
        engine::GameObject& object = engine::GameObject::Create("UpdatePrompt");
        UpdatePrompt& prompt = object.AddComponent<UpdatePrompt>();
        engine.RunFrame(1.0f / 60.0f);
        std::string outcome;
        int calls = 0;
        // Stays empty unless asked for, so the check can be seen both with and without an error
        // callback.
        std::function<void()> onError;
        if (withErrorCallback) onError = [&] { outcome = "error"; ++calls; };
        prompt.StartCoroutine(UpdatePrompt::GetRequiredVersion([&] { outcome = "none required"; ++calls; },
                                                               [&](const std::string& v) {
                                                                   outcome = "update to " + v;
                                                                   ++calls;
                                                               },
                                                               onError));
        // The callbacks refer to locals of this function, so it waits for one of them before
        // returning.
        Pump([&] { return calls > 0; });
        // Extra frames give a second callback the chance to run, which the count below would
        // catch.
        Settle(10);
        EXPECT_EQ(calls, 1);
        return outcome;
    }
};

TEST_F(UpdateCheckTest, TheTitleDataDecides) {
    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    EXPECT_EQ(Check(), "none required");
    EXPECT_TRUE(world.log.Contains("No required Version"));
    live.Admin({"set-title", "RequiredVersion", "9.0"});
    EXPECT_EQ(Check(), "update to 9.0");
    live.Admin({"set-title", "RequiredVersion", "1.7.4"});
    EXPECT_EQ(Check(), "none required");
    // Text that is no version cannot be compared, so a mistyped entry does not lock players out.
    live.Admin({"set-title", "RequiredVersion", "garbage"});
    EXPECT_EQ(Check(), "none required");
}

TEST_F(UpdateCheckTest, AFailedReadLetsThePlayerPlay) {
    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    live.Admin({"set-title", "RequiredVersion", "9.0"});
    // Drops only the title data read, after the login has already succeeded.
    routing->failWhen = [](const platform::HttpRequest& r) { return r.url.ends_with("/title-data/get"); };
    // Without an error callback a failed read ends in the same callback as "no version required";
    // with one, that callback runs alone.
    EXPECT_EQ(Check(), "none required");
    EXPECT_EQ(Check(true), "error");
    EXPECT_TRUE(world.log.Contains("Got Error getting titleData:"));
}

TEST_F(UpdateCheckTest, OfflineOrWithoutALoginTheCheckPasses) {
    live.Admin({"set-title", "RequiredVersion", "9.0"});
    Start(false);
    EXPECT_EQ(Check(), "none required");
    EXPECT_TRUE(world.log.Contains("ignoring Update requirement, playing offline"));
    // Online, but the login does not come within 2.5 s.
    VyNetwork::InternetReachable = true;
    // Set while no login has been made yet, so the check waits for one that cannot come. The ten
    // seconds of Pump leave room for that wait.
    routing->failWhen = [](const platform::HttpRequest& r) { return r.url.ends_with("/login/device"); };
    EXPECT_EQ(Check(), "none required");
    // Covers both halves of the test: neither offline nor without a login is the title data
    // requested.
    EXPECT_EQ(routing->CountTo("/title-data/get"), 0);
}

}  // namespace
}  // namespace backend_handler_test
