// The built game played through --script, headless and in an offscreen window: coin taps, the
// Miners tab, a purchase, the back key and a minimise; then the store, the summary line and a
// screenshot show what the player did.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/SqlitePreferenceStore.h"
#include "support/FinishedTutorial.h"
#include "support/HeadlessGame.h"
#include "support/RawPreferenceRows.h"
#include "support/PngImage.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kCoin = "Canvas/HomeLayer/Home/TapArea";
constexpr const char* kMinersTab = "Canvas/NavLayer/Nav/GenButton";
constexpr const char* kBuyFirstMiner =
    "Canvas/TabLayer/MinersScreen/ScrollView/contentHolder/Row0/objectHolder/buyButtonsHolder/buyButton";

using testing_support::GameRun;
using testing_support::ReadWholeFile;

class ScriptEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Built()) << "glimmerfold is not built in " << GF_BINARY_DIR;
    }

    enum class Shown { Headless, Window };
    // Runs the game offline over the test's data directory with this script and these options.
    GameRun Play(const std::string& script, const std::vector<std::string>& options = {}, Shown shown = Shown::Headless) {
        game.SetWindow(shown == Shown::Window);
        return game.Run(script, options);
    }
    std::filesystem::path data() const { return game.Data(); }

    // A first run's logos end at 5 s and start the game; until then the loading splash covers it.
    static constexpr double kGameStarted = 5.5;

    // Coin taps once the game has started, every `spacing` seconds: presses of the tap area and,
    // for the last few, taps at the screen centre where the coin is drawn.
    static std::string CoinTaps(int count, double spacing) {
        std::ostringstream lines;
        lines << "# coin taps\n";
        for (int i = 0; i < count; ++i) {
            lines << kGameStarted + i * spacing << (i < count - 10 ? std::string(" press ") + kCoin : std::string(" tap 270 480")) << "\n";
        }
        return lines.str();
    }

    testing_support::TempDir dir;
    testing_support::HeadlessGame game{dir.Path()};
};

TEST_F(ScriptEndToEnd, HeadlessScriptBuysTheFirstMinerWithCoinTaps) {
    const GameRun run = Play(CoinTaps(80, 0.05) +                     // $80; the first miner costs $60
                             "10.0 press " + kMinersTab + "\n" +
                             "10.5 press " + kBuyFirstMiner + "\n" +
                             "11.0 back\n"                          // closes the Miners screen
                             "11.5 pause\n"
                             "12.0 resume\n"
                             "12.5 quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("Error"), std::string::npos) << run.err;
    const nlohmann::json summary = run.Summary();
    ASSERT_TRUE(summary.is_object()) << run.out;
    EXPECT_EQ(summary["miners"], 1);
    EXPECT_NEAR(summary["gameSeconds"].get<double>(), 12.5, 0.05);  // the quit line ended the run
    const double cash = summary["cash"].get<double>();
    EXPECT_GT(cash, 20.0);  // $80 earned, $60 spent, and a little mined since
    EXPECT_LT(cash, 30.0);

    const auto store = platform::SqlitePreferenceStore::OpenInDataDir(data());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("TIMES_TAPPED"), 80);
    EXPECT_DOUBLE_EQ(std::stod(store->GetString("CASH", "0")), cash);
    const std::string miners = store->GetString("GENERATOR_DATA");
    EXPECT_EQ(miners.rfind("0:1:", 0), 0u) << miners;  // one of the first miner
}

TEST_F(ScriptEndToEnd, BadScriptsStopTheRunAndNameTheLine) {
    const struct {
        const char* script;
        int status;
        const char* error;
        bool gameRan;
    } cases[] = {
        {"1 tap 1 2\n2 wave 3\n", 2, "play.txt:2: unknown verb 'wave'", false},
        {"# comment\n1 tap 1 two\n", 2, "play.txt:2: bad number 'two' for y", false},
        {"5 back\n4 back\n", 2, "play.txt:2: time goes backwards", false},
        // The Miners screen is closed, so its buy button is not there to press; the run goes on
        // to its end and saves, then fails.
        {"3 press Canvas/TabLayer/MinersScreen/CloseButton\n3.5 quit\n", 1,
         "play.txt:1: cannot press 'Canvas/TabLayer/MinersScreen/CloseButton': the object is not active", true},
        // Without a window there is no picture to keep.
        {"3 screenshot home.png\n3.5 quit\n", 1, "play.txt:1: cannot write the screenshot 'home.png': no window to take it from", true},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(data());
        const GameRun run = Play(c.script, {"--seconds", "10"});
        EXPECT_EQ(run.status, c.status) << c.script;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        EXPECT_EQ(std::filesystem::exists(data() / "prefs.db"), c.gameRan) << c.script;
        EXPECT_EQ(run.Summary().is_object(), c.gameRan) << run.out;
        if (c.gameRan) {
            EXPECT_NE(ReadWholeFile(data() / "log.txt").find(c.error), std::string::npos);
        }
    }

    std::filesystem::remove_all(data());
    const std::string missing = (dir / "none.txt").string();
    const std::string command = game.Binary().string() + " --headless --offline --data-dir " + data().string() +
                                " --script " + missing + " 2>/dev/null";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2);
    EXPECT_FALSE(std::filesystem::exists(data()));
}

TEST_F(ScriptEndToEnd, WindowRunOpensTheMinersTabAndKeepsAScreenshot) {
    const std::filesystem::path shot = std::filesystem::path(GF_BINARY_DIR) / "screenshots" / "script_miners.png";
    std::filesystem::create_directories(shot.parent_path());
    std::filesystem::remove(shot);
    // Taps far enough apart that a slow frame never puts two fingers down at once.
    const GameRun run = Play(CoinTaps(12, 0.2) + "8.5 press " + kMinersTab + "\n10.0 quit\n",
                             {"--screenshot", shot.string()}, Shown::Window);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json summary = run.Summary();
    ASSERT_TRUE(summary.is_object()) << run.out;
    EXPECT_EQ(summary["cash"], 12.0);
    EXPECT_EQ(summary["miners"], 0);

    const testing_support::PngImage image(shot);
    ASSERT_TRUE(image.Ok());
    EXPECT_EQ(image.Width(), 540);
    EXPECT_EQ(image.Height(), 960);
    // The Miners screen's white title, where the home screen shows only its dark background.
    const int white = image.Count(200, 712, 340, 742, [](testing_support::Pixel p) { return p.r > 230 && p.g > 230 && p.b > 230; });
    EXPECT_GT(white, 150);
}

// A player well into the game, from a fixture store: ten kinds of miner, $2.5 million and four
// tap levels. The script takes a screenshot of each screen it passes on its way: home, both
// Miners sub-tabs, the Crypto tab before a new coin, the new coin, and the Crypto tab after it.
TEST_F(ScriptEndToEnd, WindowRunKeepsAScreenshotOfEachScreenTheScriptPasses) {
    std::filesystem::create_directories(data());
    {
        platform::SqlitePreferenceStore store(data() / "prefs.db");
        store.SetString("CASH", "2500000");
        store.SetInt("TAP_LEVEL", 4);
        std::string miners;
        for (int id = 0; id < 10; ++id) miners += std::to_string(id) + ":" + std::to_string(5 + 3 * id) + ":0:True:True:1;";
        store.SetString("GENERATOR_DATA", miners);
        store.Save();
    }
    const std::filesystem::path shots = dir / "shots";
    const std::string crypto = "Canvas/TabLayer/CryptoScreen/";
    const GameRun run = Play("6.0 screenshot " + (shots / "home.png").string() + "\n" +
                             "6.2 press " + kMinersTab + "\n" +
                             "7.0 screenshot " + (shots / "miners.png").string() + "\n" +
                             "7.2 press Canvas/TabLayer/MinersScreen/tabButtons/OfflineTab\n" +
                             "8.0 screenshot " + (shots / "miners_offline.png").string() + "\n" +
                             "8.2 press Canvas/NavLayer/Nav/TapButton\n" +
                             "9.0 screenshot " + (shots / "crypto.png").string() + "\n" +
                             "9.2 press " + crypto + "upgradeTapButton\n" +
                             "10.0 screenshot " + (shots / "new_coin.png").string() + "\n" +
                             "10.2 press Canvas/PopupLayer/NewCoinUnlockOverlay/holder/CloseButton\n" +
                             "11.0 screenshot " + (shots / "crypto_after.png").string() + "\n" +
                             "11.2 quit\n",
                             {}, Shown::Window);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json summary = run.Summary();
    ASSERT_TRUE(summary.is_object()) << run.out;
    EXPECT_EQ(summary["tapLevel"], 5);
    for (const char* name : {"home.png", "miners.png", "miners_offline.png", "crypto.png", "new_coin.png", "crypto_after.png"}) {
        const testing_support::PngImage image(shots / name);
        ASSERT_TRUE(image.Ok()) << name;
        EXPECT_EQ(image.Width(), 540) << name;
        EXPECT_EQ(image.Height(), 960) << name;
    }
    // Each is the screen of its moment: the Miners title shows on the Miners shot, not at home.
    auto white = [](testing_support::Pixel p) { return p.r > 230 && p.g > 230 && p.b > 230; };
    EXPECT_GT(testing_support::PngImage(shots / "miners.png").Count(200, 712, 340, 742, white), 150);
    EXPECT_EQ(testing_support::PngImage(shots / "home.png").Count(200, 712, 340, 742, white), 0);
}

// A store damaged past what the economy can hold, as a fuzzed file or a hostile cloud copy left
// it: counts and levels at the int limit, integers beyond 32 bits, non-finite money. The game
// plays over it, taps included, and saves a store that holds only finite, in-range values.
TEST_F(ScriptEndToEnd, AStoreWithOverflowingValuesPlaysAndIsSavedBackInRange) {
    std::filesystem::create_directories(data());
    {
        platform::SqlitePreferenceStore store(data() / "prefs.db");
        store.SetInt("FIRSTSTART", 1);
        store.SetInt("TAP_LEVEL", 2147483647);
        store.SetString("CASH", "NaN");
        store.SetString("MOST_LIFETIME_CASH", "1e309");
        store.SetString("OFFLINE_CASH", "-Infinity");
        std::string miners = "0:2147483647:1:True:True:1;1:2147483499:0:False:True:1;";
        for (int id = 2; id < 41; ++id) miners += std::to_string(id) + ":-5:99:False:True:999;";
        miners += "41:1:0:False:True:-2147483648;";
        store.SetString("GENERATOR_DATA", miners);
        store.Save();
    }
    ASSERT_TRUE(testing_support::WriteRawPreferenceRows(
        data() / "prefs.db", {{"GEMS", 0, 2147483648LL}, {"PRESTIGE_LEVEL", 0, 9223372036854775807LL}, {"PLAYER_LEVEL", 0, 1e300}}));

    const GameRun run = Play(CoinTaps(30, 0.2) + "14.0 quit\n");

    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
    const nlohmann::json summary = run.Summary();
    ASSERT_TRUE(summary.is_object()) << run.out;
    ASSERT_TRUE(summary["cash"].is_number()) << summary.dump();  // a NaN prints as null
    EXPECT_TRUE(std::isfinite(summary["cash"].get<double>()));
    EXPECT_GT(summary["cash"].get<double>(), 0.0);
    EXPECT_EQ(summary["tapLevel"], 1015);
    EXPECT_EQ(summary["gems"], 0);
    EXPECT_LT(summary["miners"].get<long long>(), 100000);

    const auto store = platform::SqlitePreferenceStore::OpenInDataDir(data());
    EXPECT_EQ(store->GetInt("TAP_LEVEL"), 1015);
    EXPECT_EQ(store->GetInt("GEMS", -1), 0);
    EXPECT_EQ(store->GetInt("PRESTIGE_LEVEL", -1), 0);
    // The stored 1e300 reads as level 0; the run's huge tap income then raises it by at most one
    // level per payment of coins (140 production slices and 30 taps in 14 s).
    EXPECT_EQ(store->GetInt("PLAYER_LEVEL", -1), summary["playerLevel"]);
    EXPECT_GE(store->GetInt("PLAYER_LEVEL", -1), 0);
    EXPECT_LE(store->GetInt("PLAYER_LEVEL", -1), 170);
    for (const char* key : {"CASH", "MOST_LIFETIME_CASH", "OFFLINE_CASH", "CASH_TOTAL_SESSION"}) {
        const double value = std::stod(store->GetString(key, "-1"));
        EXPECT_TRUE(std::isfinite(value) && value >= 0.0) << key << " = " << store->GetString(key);
    }
    std::istringstream records(store->GetString("GENERATOR_DATA"));
    int count = 0;
    for (std::string record; std::getline(records, record, ';'); ++count) {
        int id = -1, owned = -1, offline = -1, version = -1;
        char flags[32] = {};
        ASSERT_EQ(std::sscanf(record.c_str(), "%d:%d:%d:%31[^:]:%*[^:]:%d", &id, &owned, &offline, flags, &version), 5)
            << record;
        EXPECT_TRUE(owned >= 0 && owned < 100000) << record;
        EXPECT_TRUE(offline >= 0 && offline <= 10) << record;
        EXPECT_TRUE(version >= 1 && version <= 5) << record;
    }
    EXPECT_EQ(count, 42);
    const std::string log = ReadWholeFile(data() / "log.txt");
    for (const char* key : {"GEMS", "TAP_LEVEL", "CASH", "GENERATOR_DATA: miner 0", "GENERATOR_DATA: miner 41"}) {
        EXPECT_NE(log.find(key), std::string::npos) << key;
    }
}

}  // namespace

// A quest from a fresh store, played to its end: the rolled tap quest is done by coin taps, the
// popup pays it and rolls the next one, and the paid quest lands in its achievement. Then a
// crash (SIGKILL) while the next quest runs, and a restart that brings back that quest and its
// progress as last saved.
class QuestEndToEnd : public ScriptEndToEnd {
protected:
    struct StoredQuest {
        std::string type;
        std::string begin;
        std::string goal;
        int roll = -1;
        int taps = 0;
        std::string mined;
        // A "MINE" quest counts the mined amount; its begin is the amount when it was (re)built.
        bool SameAs(const StoredQuest& other) const {
            return type == other.type && goal == other.goal && roll == other.roll && taps == other.taps &&
                   mined == other.mined && (type == "MINE" || begin == other.begin);
        }
    };
    StoredQuest Stored() const {
        const auto store = platform::SqlitePreferenceStore::OpenInDataDir(data());
        if (store == nullptr) return {};
        return {store->GetString("QUEST_TYPE"), store->GetString("QUEST_BEGIN"), store->GetString("QUEST_GOAL"),
                store->GetInt("REWARD_TYPE", -1), store->GetInt("TIMES_TAPPED"), store->GetString("MINED_IN_QUEST")};
    }
    // A seed whose first quest asks for 100 taps and pays cash or gems, which the test can see,
    // and the quest's reward roll. The search starts at a seed that gave one when this was
    // written, so it usually takes one run; a change in the draws at start only makes it longer.
    std::pair<int, int> SeedWithAHundredTapQuest() {
        for (int seed = 23; seed < 23 + 120; ++seed) {
            std::filesystem::remove_all(data());
            testing_support::FinishTutorialInDataDir(data());
            game.SetSeed(seed);
            Play("", {"--seconds", "6"});
            const StoredQuest quest = Stored();
            if (quest.type == "TAP" && quest.begin == "0" && quest.goal == "100" && (quest.roll < 50 || quest.roll >= 95)) {
                return {seed, quest.roll};
            }
        }
        return {-1, -1};
    }
    static constexpr const char* kStrip = "Canvas/HomeLayer/Home/QuestProgress/Holder";
    static constexpr const char* kPopup = "Canvas/PopupLayer/QuestPopup/Holder/";
};

TEST_F(QuestEndToEnd, TapsCompleteTheRolledQuestTheClaimPaysAndACrashKeepsTheNextOne) {
    const auto [seed, roll] = SeedWithAHundredTapQuest();
    ASSERT_GT(seed, 0) << "no seed among 120 rolls a 100-tap quest";
    std::filesystem::remove_all(data());
    testing_support::FinishTutorialInDataDir(data());
    game.SetSeed(seed);

    // 100 taps ($100), the first miner bought so that a cash reward is worth something, the
    // strip opens the done quest and its button pays.
    const GameRun played = Play(CoinTaps(100, 0.05) + "10.8 press " + kMinersTab + "\n" + "11.2 press " + kBuyFirstMiner +
                                    "\n" + "11.6 back\n" + "12.5 press " + kStrip + "\n" + "13.2 press " + kPopup +
                                    "RewardButton\n" + "14.0 quit\n");
    ASSERT_EQ(played.status, 0) << played.err;
    const nlohmann::json summary = played.Summary();
    ASSERT_TRUE(summary.is_object()) << played.out;
    EXPECT_EQ(summary["questsCompleted"], 1);
    EXPECT_EQ(summary["miners"], 1);
    if (roll >= 95) {
        EXPECT_EQ(summary["gems"], 11) << "the gems reward";
    } else {
        // $40 left after the miner, and at least 150 seconds of its production from the claim.
        EXPECT_GT(summary["cash"].get<double>(), 100.0) << "the cash reward";
    }
    const StoredQuest next = Stored();
    EXPECT_NE(next.type + next.begin + next.goal, "TAP0100") << "a new quest was rolled";
    EXPECT_EQ(next.taps, 100);
    const auto store = platform::SqlitePreferenceStore::OpenInDataDir(data());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString("ACHIEVEMENT_COMPLETE_QUESTS_PROGRESS"), "1");
    EXPECT_EQ(store->GetString("ACHIEVEMENT_TAP_PROGRESS"), "100");

    // Ten more taps, the popup opened and closed (which saves), then the process is killed.
    std::string crash = "# ten more taps\n";
    for (int i = 0; i < 10; ++i) crash += std::to_string(kGameStarted + i * 0.05) + " press " + kCoin + "\n";
    crash += "7.0 press " + std::string(kStrip) + "\n7.6 press " + kPopup + "GotItButton\n8.0 kill\n";
    const GameRun killed = Play(crash, {"--seconds", "100000"});
    EXPECT_EQ(killed.status, 137) << "the run was killed, not ended";
    EXPECT_FALSE(killed.Summary().is_object()) << "a killed run prints no summary";
    const StoredQuest beforeRestart = Stored();
    EXPECT_TRUE(beforeRestart.SameAs(StoredQuest{next.type, next.begin, next.goal, next.roll, 110, beforeRestart.mined}))
        << beforeRestart.type << " " << beforeRestart.begin << " " << beforeRestart.goal;
    EXPECT_EQ(beforeRestart.taps, 110);

    const GameRun restarted = Play("", {"--seconds", "6"});
    ASSERT_EQ(restarted.status, 0) << restarted.err;
    const StoredQuest after = Stored();
    EXPECT_TRUE(after.SameAs(beforeRestart)) << "the same quest, roll and progress: " << after.type << " " << after.begin
                                             << " " << after.goal << " " << after.mined;
    EXPECT_EQ(ReadWholeFile(data() / "log.txt").find("Stored quest"), std::string::npos) << "restored, not replaced";
    EXPECT_EQ(restarted.Summary()["questsCompleted"], 1);
}
