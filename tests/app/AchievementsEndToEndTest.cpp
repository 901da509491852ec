// The built game from a fresh store: fast coin taps reach the one-star "30 taps a second"
// achievement, the navigation opens the achievements, and the claim button pays its gems; the
// summary line, the store and a screenshot of the list show it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/SqlitePreferenceStore.h"
#include "support/HeadlessGame.h"
#include "support/PngImage.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kCoin = "Canvas/HomeLayer/Home/TapArea";
constexpr const char* kFameButton = "Canvas/NavLayer/Nav/AchButton";
constexpr const char* kClaim = "Canvas/TabLayer/FameScreen/AchievementsTab/AchievementsPanel/AchievementsList/InfoHolder/ClaimButton";
// A first run's logos end at 5 s and start the game.
constexpr double kGameStarted = 5.5;

// Headless, so that the taps land on the fixed frame step however busy the machine is; then the
// same store in the offscreen window for the picture of the list.
TEST(AchievementsEndToEnd, TheFameButtonsListClaimsAnOpenLevelAndTheGemsRise) {
    testing_support::TempDir dir;
    testing_support::HeadlessGame game(dir.Path());
    ASSERT_TRUE(game.Built());
    std::ostringstream script;
    for (int i = 0; i < 60; ++i) script << kGameStarted + i * 0.02 << " press " << kCoin << "\n";  // 50 a second
    script << "9.0 press " << kFameButton << "\n"
           << "10.5 press " << kClaim << "\n"
           << "12.0 quit\n";
    const nlohmann::json summary = game.Run(script.str()).Summary();
    ASSERT_TRUE(summary.is_object());
    EXPECT_EQ(summary["gems"], 13) << "a fresh player's 10 gems and the 3 of a single-level achievement";
    EXPECT_EQ(summary["achievementStars"], 1);
    {
        const auto store = platform::SqlitePreferenceStore::OpenInDataDir(game.Data());
        EXPECT_EQ(store->GetInt("ACHIEVEMENT_TAPS_PER_SECOND_LAST_UNREWARDED"), -1) << "the claimed level was saved";
        EXPECT_EQ(store->GetInt("ACHIEVEMENT_TAPS_PER_SECOND_HIGHEST_UNLOCKED"), 1);
        EXPECT_EQ(store->GetInt("GEMS"), 13);
    }

    const std::filesystem::path shot = dir / "achievements.png";
    game.SetWindow(true);
    const nlohmann::json again =
        game.Run(std::string("6.5 press ") + kFameButton + "\n8.5 quit\n", {"--screenshot", shot.string()}).Summary();
    ASSERT_TRUE(again.is_object());
    EXPECT_EQ(again["gems"], 13) << "nothing is paid twice";
    const testing_support::PngImage image(shot);
    ASSERT_TRUE(image.Ok());
    // The info panel's white description stands inside the Fame tab, under its sub-tab buttons,
    const int white = image.Count(165, 518, 377, 540, [](testing_support::Pixel p) { return p.r > 230 && p.g > 230 && p.b > 230; });
    EXPECT_GT(white, 150);
    // and with nothing open the selection offers no claim button.
    const int claimGreen = image.Count(375, 466, 485, 502, [](testing_support::Pixel p) {
        return p.g > 150 && p.r < 100 && p.b < 140;
    });
    EXPECT_LT(claimGreen, 50);
}

}  // namespace
