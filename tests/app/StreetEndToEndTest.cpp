// The built game played headless for ten minutes with a finger tapping the road where every
// vehicle passes: the summary line and the store show the vehicles, the gifts and the gems.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/SqlitePreferenceStore.h"
#include "support/TempDir.h"

namespace {

// On the road near the right edge of the screen, where vehicles drive in at their start speed.
constexpr const char* kRoadPoint = "480 330";
// The decline button of the tap-boost popup that a tap gift opens; the street waits for it.
constexpr const char* kDeclineTapBoost = "170 315";
constexpr double kMinutes = 10;

TEST(StreetEndToEnd, TappingEveryPassingVehicleForTenMinutesOpensAGiftAboutEverySixSeconds) {
    const std::filesystem::path binary = std::filesystem::path(GF_BINARY_DIR) / "glimmerfold";
    ASSERT_TRUE(std::filesystem::exists(binary));
    testing_support::TempDir dir;
    const double seconds = kMinutes * 60;
    {
        std::ofstream script(dir / "taps.txt");
        for (double t = 6.0; t < seconds; t += 0.25) {
            script << t << " tap " << kRoadPoint << "\n";
            if (static_cast<int>(t * 4) % 4 == 2) script << t + 0.1 << " tap " << kDeclineTapBoost << "\n";
        }
    }
    const std::string command = binary.string() + " --headless --offline --seed 3 --seconds " +
                                std::to_string(static_cast<int>(seconds)) + " --data-dir " + (dir / "data").string() +
                                " --script " + (dir / "taps.txt").string() + " 2>" + (dir / "err.txt").string();
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    ASSERT_EQ(WEXITSTATUS(pclose(pipe)), 0);
    const nlohmann::json summary = nlohmann::json::parse(out, nullptr, false);
    ASSERT_TRUE(summary.is_object()) << out;

    const int vehicles = summary["vehiclesSpawned"].get<int>();
    const int gifts = summary["giftsOpened"].get<int>();
    // A gift restarts the six-second countdown; the next vehicle then needs a moment to reach
    // the finger. The first arrives once the logos are gone.
    EXPECT_GE(gifts, static_cast<int>(seconds / 10));
    EXPECT_LE(gifts, static_cast<int>(seconds / 6));
    EXPECT_GE(vehicles, gifts);
    EXPECT_LE(vehicles, gifts + 1);

    const auto store = platform::SqlitePreferenceStore::OpenInDataDir(dir / "data");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("OPENED_GIFTS"), gifts);
    EXPECT_FLOAT_EQ(store->GetFloat("ACHIEVEMENT_UNBOX_GIFTS_PROGRESS"), static_cast<float>(gifts));
    EXPECT_EQ(store->GetInt("PlayerHasTappedVehicle"), 1);
    const int dailyGems = store->GetInt("DAILY_GEMS");
    EXPECT_GT(dailyGems, 0);
    EXPECT_LE(dailyGems, 25);
}

}  // namespace
