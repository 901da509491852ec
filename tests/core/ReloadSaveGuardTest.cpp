// A cloud copy taken mid-game is written to the store and the scene reloads at the end of the
// frame; until then the running game core holds the old run and must not save it.
#include <gtest/gtest.h>

#include <functional>

#include "GameCoreWorld.h"
#include "core/GameCore.h"
#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"

namespace {

using core_test::GameCoreWorld;
using platform::PlayerPrefs;

// Differs from the run's cash of 55, so a save that gets through shows up as a changed stored
// text.
constexpr const char* kCloudCash = "900";

// Each case gets a fresh world and the same setup, so only the way of saving differs: two go
// through an engine frame, two call the core directly.
TEST(ReloadSaveGuard, NoSaveWritesTheRunningGameOverATakenCloudCopy) {
    struct Case {
        const char* name;
        std::function<void(GameCoreWorld&)> save;
    };
    const Case cases[] = {
        {"an autosave in the same frame",
         [](GameCoreWorld& world) {
             world.core->ForceAutosave();
             world.engine.RunFrame(0.02f);
         }},
        {"the autosave period running out",
         [](GameCoreWorld& world) {
             world.core->autosaveTimer = world.core->autoSaveAfterSeconds;
             world.engine.RunFrame(0.02f);
         }},
        {"a gem payout", [](GameCoreWorld& world) { world.core->AddGems(5); }},
        {"a forced save", [](GameCoreWorld& world) { world.core->SaveGame(true, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameCoreWorld world;
        core_test::CountingBackend& backend = world.Backend();
        world.StartedCore();
        world.player().cash = 55;
        world.core->lastTimeSavedToCloud = 100;
        PlayerPrefs::SetString(PlayerPrefKeys::CASH, kCloudCash);
        // Set after the cloud copy is in the store; from here until the reload, no save may write
        // or upload.
        GameCore::SetReload(true);

        c.save(world);

        EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefKeys::CASH), kCloudCash);
        EXPECT_EQ(backend.uploads, 0);
    }
}

// The control for the test above: same cash, stored copy and autosave, but no SetReload. CASH goes
// from 900 to 55 with one upload, so the test above cannot pass merely because these saves never
// write.
TEST(ReloadSaveGuard, WithoutAPendingReloadTheSameSavesWriteTheRunningGame) {
    GameCoreWorld world;
    core_test::CountingBackend& backend = world.Backend();
    world.StartedCore();
    world.player().cash = 55;
    world.core->lastTimeSavedToCloud = 100;
    PlayerPrefs::SetString(PlayerPrefKeys::CASH, kCloudCash);

    world.core->ForceAutosave();
    world.engine.RunFrame(0.02f);

    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefKeys::CASH), "55");
    EXPECT_EQ(backend.uploads, 1);
}

TEST(ReloadSaveGuard, TheReloadedGameCoreSavesAgainOnceItHasStarted) {
    GameCoreWorld world;
    // Raised before the core exists, so the start itself has to clear it; left set, it would hold
    // back the save below.
    GameCore::SetReload(true);
    world.CreateCore();  // a reload starts the game from the creation step
    ASSERT_TRUE(world.core->gameStarted);
    ASSERT_FALSE(GameCore::reloadScene);
    world.player().cash = 77;

    world.core->SaveGame(false, true);

    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefKeys::CASH), "77");
}

}  // namespace
