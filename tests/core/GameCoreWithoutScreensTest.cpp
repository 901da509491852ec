// The game core without its screens: the economy, the saves and the timers run exactly as with
// them, and screens that go away mid-game are simply no longer asked.
#include <gtest/gtest.h>

#include <string>

#include "GameCoreWorld.h"
#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "support/RecordingScreens.h"
#include "ui/GameUIManager.h"

namespace {

using core_test::GameCoreWorld;
using platform::PlayerPrefs;

// What a run leaves behind in the economy and the store.
struct Outcome {
    double cash;
    double lifetimeCash;
    int timesTapped;
    int tapsPerSecond;
    bool sleeping;
    float autosaveTimer;
    std::string storedCash;
    std::string storedTaps;
};

// Three minutes of play: miners bought, a burst of taps, a save on the autosave period, then
// two idle minutes into sleep mode.
Outcome Play(GameCoreWorld& world) {
    GameCore& core = world.StartedCore();
    core.AddCash(5000);
    world.miner(0).BuyGenerator(10);
    world.miner(1).BuyGenerator(2);
    for (int i = 0; i < 30; ++i) core.AddTap();
    for (int frame = 0; frame < 180 * 20; ++frame) core.AdvanceFrame(0.05f);
    return Outcome{world.player().cash,          world.player().lifetimeCash,
                   world.player().timesTapped,   core.tapsPerSecond,
                   core.isSleeping,              core.autosaveTimer,
                   PlayerPrefs::GetString(PlayerPrefKeys::CASH),
                   PlayerPrefs::GetString(PlayerPrefKeys::TIMES_TAPPED)};
}

}  // namespace

TEST(GameCoreWithoutScreens, PlaysSavesAndSleepsExactlyAsWithScreens) {
    Outcome withScreens{};
    {
        GameCoreWorld world;
        withScreens = Play(world);
        EXPECT_EQ(world.screens->sleepCovers, 1) << "the screens were asked along the way";
        EXPECT_EQ(world.screens->cash, world.player().cash);
    }
    GameCoreWorld world;
    world.screens.reset();
    const Outcome without = Play(world);

    EXPECT_GT(without.cash, 0);
    EXPECT_EQ(without.cash, withScreens.cash);
    EXPECT_EQ(without.lifetimeCash, withScreens.lifetimeCash);
    EXPECT_EQ(without.timesTapped, 30);
    EXPECT_EQ(without.timesTapped, withScreens.timesTapped);
    EXPECT_EQ(without.tapsPerSecond, withScreens.tapsPerSecond);
    EXPECT_TRUE(without.sleeping);
    EXPECT_EQ(without.autosaveTimer, withScreens.autosaveTimer);
    EXPECT_FALSE(without.storedCash.empty()) << "the autosave wrote the store";
    EXPECT_EQ(without.storedCash, withScreens.storedCash);
    EXPECT_EQ(without.storedTaps, withScreens.storedTaps);
}

TEST(GameCoreWithoutScreens, AHubDestroyedMidGameIsNoLongerAsked) {
    GameCoreWorld world;
    GameCore& core = world.StartedCore();
    engine::GameObject& hubObject = engine::GameObject::Create("GameUI");
    core.gameUI = hubObject.AddComponent<GameUIManager>().WeakSelf<GameUIManager>();
    ASSERT_EQ(GameUIManager::Of(&core), hubObject.GetComponent<GameUIManager>());

    engine::GameObject::Destroy(hubObject);
    world.engine.RunFrame(0.0f);
    EXPECT_TRUE(core.gameUI.expired());
    EXPECT_EQ(GameUIManager::Of(&core), nullptr);

    // Every ask of the screens comes up: the top bar each frame and second, the sleep cover,
    // the gem counter, the free-gems popup, the navigation and the hype reset's refill.
    core.AddGems(3);
    core.CountFreeGems(1000);
    core.SetNavButtonsEnabled(false);
    core.AddTapLevel(1);
    for (int i = 0; i < 130; ++i) core.AdvanceFrame(1.0f);
    EXPECT_TRUE(core.isSleeping);
    core.Reset();
    EXPECT_EQ(world.player().prestigeLevel, 1);
}

namespace {

// What the core asks of the hype screen and the level bar, with any screens behind the handle:
// the bar follows every payment of coins and celebrates a new level once, the hype values
// follow every refresh, and a reset closes the locks.
TEST(GameCoreScreensAsks, TheLevelBarTheHypeScreenAndItsLocksHearTheCore) {
    GameCoreWorld world;
    GameCore& core = world.StartedCore();
    testing_support::RecordingScreens& screens = *world.screens;
    EXPECT_GE(screens.levelBarRefreshes, 1) << "the bar is filled when the game starts";
    EXPECT_GE(screens.prestigeLevelTextRefreshes, 1);

    world.player().cashTotalSession = 400;
    const int refreshes = screens.levelBarRefreshes;
    core.AddCoins(0, false);
    EXPECT_EQ(screens.levelUps, 0);
    world.player().cashTotalSession = 20000;
    core.AddCoins(0, false);
    core.AddCoins(0, false);
    EXPECT_EQ(screens.levelBarRefreshes, refreshes + 3);
    EXPECT_EQ(screens.levelUps, 2) << "one level a payment: 500, then 3,000";

    const int prestigeRefreshes = screens.prestigeRefreshes;
    core.AdvanceFrame(0.3f);
    EXPECT_EQ(screens.prestigeRefreshes, prestigeRefreshes + 1) << "the quarter-second refresh";
    core.Reset();
    EXPECT_EQ(screens.hypeLockClosings, 1);
}

}  // namespace
