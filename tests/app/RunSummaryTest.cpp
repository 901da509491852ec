/*
 * Checks that the game summary is read from live game state at each call: the tests set up an
 * economy world, fill a JSON object from it, then change the core's managers and fill the same
 * object again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/RunSummary.h"
#include "core/PlayerPrefKeys.h"
#include "core/PrestigeManager.h"
#include "platform/PlayerPrefs.h"
#include "support/EconomyWorld.h"

namespace {

TEST(RunSummary, CarriesTheHypeAndPlayerLevels) {
    testing_support::EconomyWorld world;
    world.player().prestigeLevel = 1;
    *world.player().pItemsOwned = {1, 0, 0};
    world.player().level = 3;
    // Kept apart from the player's level of 3, so mixing up the two level fields would fail the
    // test.
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::HighestLevelEver, 2);
    world.core.presMan = std::make_unique<PrestigeManager>(1, world.player().pItemsOwned);

    nlohmann::json summary = nlohmann::json::object();
    app::AddGameSummary(summary);
    EXPECT_EQ(summary["prestigeLevel"], 1);
    EXPECT_EQ(summary["hypeBonus"], 173);
    EXPECT_EQ(summary["playerLevel"], 3);
    EXPECT_EQ(summary["highestLevelEver"], 2);

    world.core.presMan.reset();
    // Refills the same object, so the bonus of 173 has to be overwritten with 0, not left in
    // place.
    app::AddGameSummary(summary);
    EXPECT_EQ(summary["hypeBonus"], 0) << "before the game starts there is no bonus";
}

TEST(RunSummary, CountsTheStarsOfTheStartedGamesAchievements) {
    testing_support::EconomyWorld world;
    nlohmann::json summary = nlohmann::json::object();
    app::AddGameSummary(summary);
    EXPECT_EQ(summary["achievementStars"], 0) << "before the game starts there are none";

    world.core.achievementManager = world.achievements();
    world.achievements().SetAchievementProgress("GEN_0", 50, false);
    world.achievements().SetAchievementProgress("TAP", 10000, false);
    app::AddGameSummary(summary);
    // One total for the progress made in both achievements, replacing the earlier 0.
    EXPECT_EQ(summary["achievementStars"], 3);
}

}  // namespace
