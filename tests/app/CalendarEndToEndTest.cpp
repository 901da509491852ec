// The login calendar in the built game: a returning player opens it from the home message bar,
// collects the day, and the process is killed 0.3 s later, inside the popup's pause; the
// restarted store holds the collected day and its gems.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/SqlitePreferenceStore.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace {

class CalendarEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Built()) << "glimmerfold is not built in " << GF_BINARY_DIR;
        game.SetOffline(false);
        platform::SqlitePreferenceStore store(data() / "prefs.db");
        store.SetInt("FIRSTSTART", 1);
        store.SetInt("PLAYER_LEVEL", 11);
        store.SetInt("GEMS", 40);
        store.Save();
    }

    std::filesystem::path data() const { return game.Data(); }
    // Runs the game (with its embedded backend, so the bar offers the calendar) over the script;
    // the exit status as a shell reports it.
    int Play(const std::string& script) { return game.Run(script).status; }
    int StoredInt(const std::string& key) const {
        platform::SqlitePreferenceStore store(data() / "prefs.db");
        return store.GetInt(key);
    }

    testing_support::TempDir dir;
    testing_support::HeadlessGame game{dir.Path()};
};

TEST_F(CalendarEndToEnd, AKillInThePayoutPauseKeepsTheCollectedDay) {
    const int killed = Play(
        "8.0 press Canvas/HomeLayer/Home/MessageBar/Row/MsgDailyReward\n"
        "9.0 press Canvas/PopupLayer/DailyRewardsPopup/Holder/CollectButton\n"
        "9.3 kill\n");
    ASSERT_EQ(killed, 137) << "the run was killed, not ended";
    EXPECT_EQ(StoredInt("dailyRewardCurrentDay"), 1);
    EXPECT_EQ(StoredInt("dailyRewardDaysTotal"), 1);
    EXPECT_EQ(StoredInt("DAILY_REWARD_AVAILABLE"), 1) << "today's tile is marked collected";
    EXPECT_EQ(StoredInt("GEMS"), 45) << "tile 1's five gems were saved with the collection";

    // The restarted game, the same day, offers no calendar icon to press (the script's press of
    // it fails the run) and keeps the day as collected.
    EXPECT_NE(Play("8.0 press Canvas/HomeLayer/Home/MessageBar/Row/MsgDailyReward\n9.0 quit\n"), 0);
    ASSERT_EQ(Play("9.0 quit\n"), 0);
    EXPECT_EQ(StoredInt("dailyRewardCurrentDay"), 1);
    EXPECT_EQ(StoredInt("GEMS"), 45);
}

}  // namespace
