// The built game from a fresh store in an offscreen window: fast coin taps reach the one-star
// "30 taps a second" achievement, the navigation opens the achievements, and the claim button
// pays its gems; the summary line, the store and the screenshot show it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/SqlitePreferenceStore.h"
#include "support/PngImage.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kCoin = "Canvas/HomeLayer/Home/TapArea";
constexpr const char* kFameButton = "Canvas/NavLayer/Nav/AchButton";
constexpr const char* kClaim = "Canvas/TabLayer/AchievementsPanel/InfoHolder/ClaimButton";
// A first run's logos end at 5 s and start the game.
constexpr double kGameStarted = 5.5;

std::string RunCommand(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    if (pipe == nullptr) return out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
    return out;
}

TEST(AchievementsEndToEnd, TheFameButtonsListClaimsAnOpenLevelAndTheGemsRise) {
    testing_support::TempDir dir;
    const std::filesystem::path binary = std::filesystem::path(GF_BINARY_DIR) / "glimmerfold";
    ASSERT_TRUE(std::filesystem::exists(binary));
    std::ostringstream script;
    for (int i = 0; i < 60; ++i) script << kGameStarted + i * 0.02 << " press " << kCoin << "\n";  // 50 a second
    script << "9.0 press " << kFameButton << "\n"
           << "10.5 press " << kClaim << "\n"
           << "12.0 quit\n";
    std::ofstream(dir / "play.txt") << script.str();
    const std::filesystem::path shot = dir / "achievements.png";
    const std::string out = RunCommand("SDL_VIDEODRIVER=offscreen " + binary.string() + " --offline --seed 1 --data-dir " +
                                (dir / "data").string() + " --script " + (dir / "play.txt").string() +
                                " --screenshot " + shot.string() + " 2>" + (dir / "stderr.txt").string());

    const nlohmann::json summary = nlohmann::json::parse(out, nullptr, false);
    ASSERT_TRUE(summary.is_object()) << out;
    EXPECT_EQ(summary["gems"], 13) << "a fresh player's 10 gems and the 3 of a single-level achievement";
    EXPECT_EQ(summary["achievementStars"], 1);

    const auto store = platform::SqlitePreferenceStore::OpenInDataDir(dir / "data");
    EXPECT_EQ(store->GetInt("ACHIEVEMENT_TAPS_PER_SECOND_LAST_UNREWARDED"), -1) << "the claimed level was saved";
    EXPECT_EQ(store->GetInt("ACHIEVEMENT_TAPS_PER_SECOND_HIGHEST_UNLOCKED"), 1);
    EXPECT_EQ(store->GetInt("GEMS"), 13);

    const testing_support::PngImage image(shot);
    ASSERT_TRUE(image.Ok());
    // The list's white title stands where the home screen shows the coin's dark surroundings,
    const int white = image.Count(30, 800, 235, 835, [](testing_support::Pixel p) { return p.r > 230 && p.g > 230 && p.b > 230; });
    EXPECT_GT(white, 150);
    // and the claim button has gone with the claim.
    const int claimGreen = image.Count(400, 605, 510, 645, [](testing_support::Pixel p) {
        return p.g > 150 && p.r < 100 && p.b < 140;
    });
    EXPECT_LT(claimGreen, 50);
}

}  // namespace
