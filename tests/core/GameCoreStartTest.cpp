/*
 * Checks how a game gets going: the gate between loading and the logo screen, the follow-up after
 * the start, the developer switches read at start, and pause and resume. GameCoreWorld creates the
 * core; CreateCore stops before the game is running, while StartedCore goes through to a started
 * game. What comes later runs in engine frames and coroutines, so the tests step the engine or
 * look at the coroutine handle in timeReceived. Stored preferences outlive a core, and the restart
 * tests use this by destroying the core and starting another in the same world.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/GameCore.h"
#include "core/IntroLogos.h"
#include "core/PlayerPrefKeys.h"
#include "engine/GameObject.h"
#include "persistence/VyTime.h"
#include "platform/PlayerPrefs.h"
#include "support/EngineFrames.h"
#include "GameCoreWorld.h"

namespace {

using core_test::GameCoreWorld;
using platform::PlayerPrefs;

// Times are read once per frame, so a measured time can be off by one step; the checks below allow
// for that.
constexpr float kStep = 0.05f;

// Plays the scene frame by frame: the logo screen starts with the first frame, loading ends at
// loadAt seconds (PreStartInitalization, as the backend handler calls it). Reports when the
// game started and when the logo screen closed.
struct StartTimes {
    // Stays empty if the event did not happen within the time played, which keeps it apart from a
    // start at 0 s.
    std::optional<double> started;
    std::optional<double> logosClosed;
};

StartTimes PlayStartUp(GameCoreWorld& world, double loadAt, double until) {
    engine::GameObject& logos = engine::GameObject::Create("IntroLogos");
    logos.AddComponent<IntroLogos>();
    GameCore& core = world.CreateCore();
    StartTimes times;
    double now = 0;
    // A reload starts the game inside CreateCore, before any frame has run, so the loop would
    // report it one step late.
    if (core.gameStarted) times.started = 0.0;
    while (now < until) {
        // The flag keeps loading to a single call, as the time condition stays true in later
        // frames.
        if (now >= loadAt && !core.preInitializationDone) core.PreStartInitalization();
        world.engine.RunFrame(kStep);
        now += kStep;
        if (!times.started && core.gameStarted) times.started = now;
        // The logo screen counts as closed once its object is inactive.
        if (!times.logosClosed && !logos.ActiveSelf()) times.logosClosed = now;
    }
    return times;
}

TEST(GameStartGate, TheGameStartsAtTheLaterOfLoadingAndTheLogoStartPoint) {
    struct Case {
        const char* name;
        double loadAt;
        double expectedStart;
        double expectedClose;
    };
    // The logo screen allows the start from 5 s on. Loading done at 1 s waits until 5 s, loading
    // done at 5.2 s starts the game right then, and the screen closes at 5.5 s in both cases.
    for (const Case& c : {Case{"loading before the start point", 1.0, 5.0, 5.5},
                          Case{"loading after the start point", 5.2, 5.2, 5.5}}) {
        SCOPED_TRACE(c.name);
        GameCoreWorld world;
        const StartTimes times = PlayStartUp(world, c.loadAt, 6.0);
        ASSERT_TRUE(times.started);
        EXPECT_NEAR(*times.started, c.expectedStart, kStep + 1e-6);
        ASSERT_TRUE(times.logosClosed);
        EXPECT_NEAR(*times.logosClosed, c.expectedClose, kStep + 1e-6);
        EXPECT_TRUE(IntroLogos::wasShown);
        // The two messages tell the paths apart: either loading was late and the logo screen found
        // nothing to start, or the logo screen itself started the game.
        EXPECT_EQ(world.log.Contains("loading not done. Showing splash screen."), c.loadAt > 5.0);
        EXPECT_EQ(world.log.Contains("starting game from logo screen"), c.loadAt < 5.0);
    }
}

TEST(GameStartGate, AReloadStartsAtOnceAndTheShortLogoScreenOnlyCloses) {
    GameCoreWorld world;
    IntroLogos::wasShown = true;
    // A start may use the reload flag once; it is cleared so that the next ordinary start waits
    // for loading again.
    GameCore::SetReload(true);
    // Loading at 100 s lies beyond the 1 s played, so the start can only come from the reload.
    const StartTimes times = PlayStartUp(world, 100.0, 1.0);
    ASSERT_TRUE(times.started);
    EXPECT_EQ(*times.started, 0.0);
    EXPECT_FALSE(GameCore::reloadScene);
    ASSERT_TRUE(times.logosClosed);
    // Logos shown before get the short version, closing at 0.7 s instead of 5.5 s.
    EXPECT_NEAR(*times.logosClosed, 0.7, kStep + 1e-6);
    EXPECT_FALSE(world.log.Contains("starting game from logo screen"));
}

TEST(GameStartGate, NothingStartsBeforeLoadingEvenAfterTheStartPoint) {
    GameCoreWorld world;
    const StartTimes times = PlayStartUp(world, 100.0, 6.0);
    EXPECT_FALSE(times.started);
    EXPECT_TRUE(IntroLogos::wasShown);
}

TEST(GameStartGate, LogoListenersAreCalledOnceAndDroppedWhenTheScreenStarts) {
    GameCoreWorld world;
    int calls = 0;
    IntroLogos::OnHideLogos.AddListener([&calls] { ++calls; });
    engine::GameObject::Create("IntroLogos").AddComponent<IntroLogos>();
    world.engine.RunFrame(kStep);
    EXPECT_EQ(calls, 1);
    // The list is emptied after the call, so a listener that wants a later logo screen must
    // register again.
    EXPECT_EQ(IntroLogos::OnHideLogos.ListenerCount(), 0u);
}

TEST(GameStart, FollowUpRaisesGameStartedAfterTheVersionCheck) {
    GameCoreWorld world;
    int started = 0;
    // Registered before the start, so that an event raised early would be counted too and break
    // the check for exactly one.
    GameCore::OnGameStarted.AddListener([&started] { ++started; });
    world.StartedCore();
    EXPECT_TRUE(world.core->gameStarted);
    world.engine.RunFrame(kStep);
    EXPECT_EQ(started, 1);
    EXPECT_NE(world.core->randomGiftMan, nullptr);
    EXPECT_NE(world.core->presMan, nullptr);
    EXPECT_NE(world.core->achievementManager, nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("CONVERSATION_ID"), -1);
}

TEST(GameStart, WaitingForServerTimeKeepsOtherSubsystemsListeners) {
    GameCoreWorld world;
    int otherCalls = 0;
    VyTime::OnServerTimeReceived.AddListener([&otherCalls](EngineDateTime) { ++otherCalls; });
    world.StartedCore();
    // One listener is the test's own, the other is added by the start. Clearing the list before
    // adding would leave 1 here and cut off the others.
    EXPECT_EQ(VyTime::OnServerTimeReceived.ListenerCount(), 2u);

    VyTime::OnServerTimeReceived.Invoke(EngineDateTime{});
    EXPECT_EQ(otherCalls, 1);
    EXPECT_TRUE(world.core->timeReceived.IsRunning());

    // The offline step runs the daily refresh 0.1 s later.
    testing_support::RunSeconds(world.engine, 0.2, kStep);
    EXPECT_FALSE(PlayerPrefs::GetString(PlayerPrefKeys::DAILY_BONUS_RECEIVED_TIME).empty());
}

TEST(GameStart, CallsCloseTogetherCollapseIntoOneOfflineStep) {
    GameCoreWorld world;
    world.StartedCore();
    world.core->ReturnTimeLoaded();
    // Keeps the handle of the first run, since the second call replaces the one in the core.
    engine::CoroutineHandle first = world.core->timeReceived;
    world.core->ReturnTimeLoaded();
    // The second call stops the waiting run before it starts its own; otherwise the offline step
    // would be done twice.
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(world.core->timeReceived.IsRunning());
}

TEST(DeveloperKeys, DeleteAllWipesOnceAndALeftoverFlagKeepsLaterProgress) {
    GameCoreWorld world;
    PlayerPrefs::SetString(PlayerPrefKeys::CASH, "500");
    PlayerPrefs::SetInt(GameCore::DeleteAllAtStartKey, 1);
    world.StartedCore();
    EXPECT_EQ(world.player().cash, 0);
    // The start leaves the flag set after wiping, so it must remember by other means that this
    // flag has been served.
    EXPECT_EQ(PlayerPrefs::GetInt(GameCore::DeleteAllAtStartKey), 1);

    // Progress after the wipe, once the new player is past the tutorial (nothing is saved
    // before); no cloud copy came to clear the flag.
    TutorialManager::SkipAllTutorials();
    world.player().AddCash(42);
    world.core->SaveGame(false, false);
    // The old core has to go before the next start, which creates a new one from the stored
    // preferences.
    engine::GameObject::DestroyImmediate(world.core->gameObject());
    world.StartedCore();
    EXPECT_EQ(world.player().cash, 42);

    // Once the backend handler has cleared the flag, setting it again wipes again.
    PlayerPrefs::SetInt(GameCore::DeleteAllAtStartKey, 0);
    engine::GameObject::DestroyImmediate(world.core->gameObject());
    // A whole start runs with the flag at 0 before it is set again; this is how the switch becomes
    // ready for another wipe.
    world.StartedCore();
    PlayerPrefs::SetInt(GameCore::DeleteAllAtStartKey, 1);
    engine::GameObject::DestroyImmediate(world.core->gameObject());
    world.StartedCore();
    EXPECT_EQ(world.player().cash, 0);
}

TEST(DeveloperKeys, SkipTutorialsIsOneShotAndMarksTheTutorialDone) {
    GameCoreWorld world;
    PlayerPrefs::SetInt(GameCore::SkipTutorialsAtStartKey, 1);
    // Creating the core is enough here: the switch is read and cleared before the game starts.
    world.CreateCore();
    EXPECT_EQ(PlayerPrefs::GetInt(GameCore::SkipTutorialsAtStartKey), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::TutorialCompleted), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::HasSeenCasinoTutorial), 1);
    EXPECT_TRUE(TutorialManager::tutorialCompleted);
}

// A start never marks the street's first-tap hint seen: it waits for the player's first vehicle
// gift; only the developer's skip marks it.
TEST(DeveloperKeys, AFinishedTutorialLeavesTheFirstTapHintToTheStreet) {
    GameCoreWorld world;
    PlayerPrefs::SetInt(PlayerPrefKeys::PlayerHasTappedVehicle, 0);
    // Three starts follow: one must leave an unseen hint at 0, one must leave a seen hint at 1,
    // and one with the skip switch set must turn 0 into 1.
    world.StartedCore();
    EXPECT_TRUE(TutorialManager::tutorialCompleted);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::PlayerHasTappedVehicle), 0);

    PlayerPrefs::SetInt(PlayerPrefKeys::PlayerHasTappedVehicle, 1);
    engine::GameObject::DestroyImmediate(world.core->gameObject());
    world.StartedCore();
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::PlayerHasTappedVehicle), 1);

    PlayerPrefs::SetInt(PlayerPrefKeys::PlayerHasTappedVehicle, 0);
    PlayerPrefs::SetInt(GameCore::SkipTutorialsAtStartKey, 1);
    engine::GameObject::DestroyImmediate(world.core->gameObject());
    world.StartedCore();
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::PlayerHasTappedVehicle), 1);
}

TEST(Lifecycle, PauseSavesWithoutUploadAndResumeRecomputesOfflineIncome) {
    GameCoreWorld world;
    core_test::CountingBackend& backend = world.Backend();
    int unpaused = 0;
    GameCore::OnGameUnpaused.AddListener([&unpaused] { ++unpaused; });
    world.StartedCore();
    // Far beyond the upload gap of 15 s, so an upload would be due; the count of 0 below shows
    // that pausing saves locally only.
    world.core->lastTimeSavedToCloud = 100;
    world.player().AddCash(7);

    world.engine.DeliverApplicationPause(true);
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefKeys::CASH), "7");
    EXPECT_EQ(backend.uploads, 0);
    EXPECT_TRUE(world.core->applicationWasPausedBefore);

    world.engine.DeliverApplicationPause(false);
    EXPECT_EQ(unpaused, 1);
    // A running handle means the offline step has been scheduled again; its result is not awaited
    // here.
    EXPECT_TRUE(world.core->timeReceived.IsRunning());
}

}  // namespace
