// The built game played headless for ten minutes with a finger tapping the road where every
// vehicle passes: the summary line and the store show the vehicles, the gifts and the gems.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/SqlitePreferenceStore.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace {

// On the road near the right edge of the screen, where vehicles drive in at their start speed.
constexpr const char* kRoadPoint = "480 330";
// The middle of the decline button of the tap-boost popup that a tap gift opens: the boost is
// the current one while its popup waits for an answer, and the street waits with it.
constexpr const char* kDeclineTapBoost = "170 343";
constexpr double kMinutes = 10;

struct StreetRun {
    nlohmann::json summary;
    std::string error;
};

// The built game, headless with the script's lines, for that many game seconds.
StreetRun PlayHeadless(const testing_support::TempDir& dir, const std::string& script, int seconds) {
    testing_support::HeadlessGame game(dir.Path());
    if (!game.Built()) return {{}, "no game at " + game.Binary().string()};
    game.SetSeed(3);
    const testing_support::GameRun run = game.Run(script, {"--seconds", std::to_string(seconds)});
    if (run.status < 0) return {{}, "the game did not start"};
    if (run.status != 0) return {{}, "the game ended with " + std::to_string(run.status)};
    nlohmann::json summary = run.Summary();
    if (!summary.is_object()) return {{}, "no summary line: " + run.out};
    return {std::move(summary), {}};
}

TEST(StreetEndToEnd, TappingEveryPassingVehicleForTenMinutesOpensAGiftAboutEverySixSeconds) {
    testing_support::TempDir dir;
    const double seconds = kMinutes * 60;
    std::ostringstream script;
    for (double t = 6.0; t < seconds; t += 0.25) {
        script << t << " tap " << kRoadPoint << "\n";
        if (static_cast<int>(t * 4) % 4 == 2) script << t + 0.1 << " tap " << kDeclineTapBoost << "\n";
    }
    const StreetRun run = PlayHeadless(dir, script.str(), static_cast<int>(seconds));
    ASSERT_TRUE(run.error.empty()) << run.error;
    const nlohmann::json& summary = run.summary;

    const int vehicles = summary["vehiclesSpawned"].get<int>();
    const int gifts = summary["giftsOpened"].get<int>();
    // A gift restarts the six-second countdown; the next vehicle then needs a moment to reach
    // the finger. The first arrives once the logos are gone.
    EXPECT_GE(gifts, static_cast<int>(seconds / 10));
    EXPECT_LE(gifts, static_cast<int>(seconds / 6));
    // The special kinds break one gift a vehicle: a road train's trailers open one each, a tank
    // or an ice-cream truck the finger does not finish declines its gift, escorts come along.
    EXPECT_GE(vehicles, gifts / 3);
    EXPECT_LE(vehicles, 2 * gifts + 1);

    const auto store = platform::SqlitePreferenceStore::OpenInDataDir(dir / "data");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("OPENED_GIFTS"), gifts);
    EXPECT_FLOAT_EQ(store->GetFloat("ACHIEVEMENT_UNBOX_GIFTS_PROGRESS"), static_cast<float>(gifts));
    EXPECT_EQ(store->GetInt("PlayerHasTappedVehicle"), 1);
    const int dailyGems = store->GetInt("DAILY_GEMS");
    EXPECT_GT(dailyGems, 0);
    EXPECT_LE(dailyGems, 25);
}

#if GF_DEVELOPER
// The developer's fiesta from the debug menu: its three vehicles drop their gifts at the
// street's fiesta marker without a tap, then the fiesta ends and the street is back to its
// six-second gifts, so the one vehicle after it passes by untapped.
TEST(StreetEndToEnd, TheDebugMenusFiestaSendsItsVehiclesThroughTheMarkerAndEnds) {
    testing_support::TempDir dir;
    std::ostringstream script;
    script << "7 key F9\n8 press Canvas/Developer/DebugMenu/Holder/FiestaButton\n";
    for (double t = 8.5; t < 16; t += 0.5) script << t << " tap " << kDeclineTapBoost << "\n";
    const StreetRun run = PlayHeadless(dir, script.str(), 16);
    ASSERT_TRUE(run.error.empty()) << run.error;

    EXPECT_EQ(run.summary["giftsOpened"].get<int>(), 3);
    EXPECT_EQ(run.summary["vehiclesSpawned"].get<int>(), 4);
    const auto store = platform::SqlitePreferenceStore::OpenInDataDir(dir / "data");
    ASSERT_NE(store, nullptr);
    EXPECT_FLOAT_EQ(store->GetFloat("ACHIEVEMENT_UNBOX_GIFTS_PROGRESS"), 3.0f);
}
#endif

}  // namespace
