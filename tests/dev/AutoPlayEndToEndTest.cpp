// The balancing bot plays the real game: the built program with --autoplay, headless and
// offline, and the same game in this process where a test must see the state behind a row.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/Scene1.h"
#include "core/CryptoManager.h"
#include "core/GameCore.h"
#include "core/PlayerPrefKeys.h"
#include "core/PrestigeManager.h"
#include "dev/AutoPlayAI.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "support/FinishedTutorial.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::PlayerPrefs;
using testing_support::ReadWholeFile;

std::vector<std::vector<std::string>> Rows(const std::string& table) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// A stored value as the program left it in its data directory (empty when absent).
std::string StoredValue(const fs::path& dataDir, const std::string& key) {
    sqlite3* db = nullptr;
    std::string value;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_open((dataDir / "prefs.db").c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(select) == SQLITE_ROW && sqlite3_column_text(select, 0) != nullptr) {
            value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        }
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return value;
}

struct BotRun {
    int status = -1;
    nlohmann::json summary;
};

// The built program, headless and offline over WORK/data, with the bot playing for `seconds`
// game seconds.
BotRun PlayBot(const fs::path& work, double seconds, const std::vector<std::string>& more = {"--autoplay"}) {
    // The bot plays the game after the tutorial; nothing of a run is saved before it ends.
    testing_support::HeadlessGame game(work);
    game.SetSeed(11);
    BotRun run;
    run.summary = game.Play(seconds, "", more);
    run.status = game.Status();
    return run;
}

// The first start's logos hold the game back about 5.5 game seconds; a game second of the bot is
// 2,000 simulated seconds online, and every two simulated hours online a day ends offline. Ten
// game seconds thus hold more than 24 simulated hours.
constexpr double kMoreThanADay = 10.0;

TEST(AutoPlayEndToEnd, TwoSeededRunsWriteIdenticalTablesIntoTheDataDirectory) {
    testing_support::TempDir dir;
    const BotRun first = PlayBot(dir / "a", kMoreThanADay);
    const BotRun second = PlayBot(dir / "b", kMoreThanADay);
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(second.status, 0);
    EXPECT_GE(first.summary.value("botSimulatedSeconds", 0.0), 24 * 3600.0) << first.summary.dump();
    EXPECT_GT(first.summary.value("botPurchases", 0), 0) << first.summary.dump();
    for (const char* table : {AutoPlayAI::ProgressFile, AutoPlayAI::TapDataFile, AutoPlayAI::GenDataFile}) {
        const std::string a = ReadWholeFile(dir / "a" / "data" / table);
        EXPECT_GT(Rows(a).size(), 2u) << table;
        EXPECT_EQ(a, ReadWholeFile(dir / "b" / "data" / table)) << table;
    }
}

TEST(AutoPlayEndToEnd, SummaryHasTheBotsFiguresOnlyWhenTheBotPlayed) {
    testing_support::TempDir dir;
    const BotRun run = PlayBot(dir.Path(), 1.0, {});
    ASSERT_EQ(run.status, 0);
    ASSERT_TRUE(run.summary.is_object());
    EXPECT_FALSE(run.summary.contains("botPurchases")) << run.summary.dump();
    EXPECT_FALSE(run.summary.contains("botResets"));
    EXPECT_FALSE(fs::exists(dir / "data" / AutoPlayAI::ProgressFile));
}

// A simulated month is 2,592,000 s. The bot buys its way to the first hype reset before that,
// and the store keeps the new hype level.
TEST(AutoPlayEndToEnd, ReachesTheFirstResetWithinASimulatedMonth) {
    testing_support::TempDir dir;
    const BotRun run = PlayBot(dir.Path(), 60.0);
    ASSERT_EQ(run.status, 0);
    const nlohmann::json& summary = run.summary;
    ASSERT_TRUE(summary.is_object());
    EXPECT_EQ(summary.value("botResets", 0), 1) << summary.dump();
    EXPECT_EQ(summary.value("prestigeLevel", 0), 1);
    EXPECT_GT(summary.value("miners", 0), 0) << "the bot did not start again after the reset";
    EXPECT_LE(summary.value("botSimulatedSeconds", 1e9), 2592000.0);
    EXPECT_GT(summary.value("wallSeconds", 0.0), 0.0);
    EXPECT_EQ(StoredValue(dir / "data", PlayerPrefKeys::PRESTIGE_LEVEL), "1");
    const std::string log = StoredValue(dir / "data", AutoPlayAI::LogKey);
    EXPECT_NE(log.find("\t\tRESET"), std::string::npos);
    EXPECT_LE(std::count(log.begin(), log.end(), '\n'), AutoPlayAI::MaxLogLines);
    EXPECT_FALSE(fs::exists(fs::current_path() / AutoPlayAI::ProgressFile));
}

// What the store held when a row was written: the game saved in the frame of the row.
struct StoredAtRow {
    std::string tapRow;
    std::string progressRow;
    int tapLevel = 0;
    int playerLevel = 0;
    int prestigeLevel = 0;
    std::array<int, 3> items{};
};

// After the bot's frame, each new row is paired with a save of the game and what it stored.
class RowWitness : public engine::ComponentOf<RowWitness> {
public:
    explicit RowWitness(std::vector<StoredAtRow>* seen) : seen_(seen) {}

protected:
    void LateUpdate() override {
        GameCore* core = GameCore::instance;
        const AutoPlayAI* bot = core != nullptr ? core->autoPlayAi.Get() : nullptr;
        if (bot == nullptr || bot->tapData.size() == tapSize_) return;
        tapSize_ = bot->tapData.size();
        core->SaveGame(false, true);
        StoredAtRow row;
        row.tapRow = bot->tapData;
        row.progressRow = bot->progressData;
        row.tapLevel = PlayerPrefs::GetInt(PlayerPrefKeys::TAP_LEVEL);
        row.playerLevel = PlayerPrefs::GetInt(PlayerPrefKeys::PLAYER_LEVEL);
        row.prestigeLevel = PlayerPrefs::GetInt(PlayerPrefKeys::PRESTIGE_LEVEL);
        row.items = {PlayerPrefs::GetInt(PlayerPrefKeys::PRESTIGE_ITEM_1), PlayerPrefs::GetInt(PlayerPrefKeys::PRESTIGE_ITEM_2),
                     PlayerPrefs::GetInt(PlayerPrefKeys::PRESTIGE_ITEM_3)};
        seen_->push_back(row);
    }

private:
    std::vector<StoredAtRow>* seen_;
    std::size_t tapSize_ = 0;
};

// Three rows, early, middle and last, recomputed from the stored state of their frame: the
// coin's cash value (coin value, hype bonus of the stored level and items, the bot's speed),
// the tap level, the coin's name and the player level.
TEST(AutoPlayEndToEnd, RowsAgreeWithTheEconomyFormulasOverTheStoredState) {
    testing_support::LogCapture log;
    testing_support::TempDir dir;
    std::vector<StoredAtRow> seen;
    app::Options options;
    options.headless = true;
    options.offline = true;
    options.seed = 5;
    options.autoplay = true;
    options.seconds = kMoreThanADay + 10;
    options.dataDir = dir / "data";
    testing_support::FinishTutorialInDataDir(options.dataDir);
    {
        std::ostringstream out;
        app::Application application(options, [&seen](engine::Scene& scene) {
            app::BuildScene1(scene);
            engine::GameObject::Create("RowWitness").AddComponent<RowWitness>(&seen);
        });
        ASSERT_EQ(application.Run(out), 0);
    }
    ASSERT_GE(seen.size(), 10u);
    EXPECT_EQ(ReadWholeFile(dir / "data" / AutoPlayAI::TapDataFile), seen.back().tapRow);
    for (const std::size_t at : {std::size_t{1}, seen.size() / 2, seen.size() - 1}) {
        const StoredAtRow& stored = seen[at];
        const std::vector<std::string> tap = Rows(stored.tapRow).back();
        const std::vector<std::string> progress = Rows(stored.progressRow).back();
        ASSERT_EQ(tap.size(), 4u);
        ASSERT_EQ(progress.size(), 5u);
        const PrestigeItemsOwned items = std::make_shared<std::array<std::int32_t, 3>>(
            std::array<std::int32_t, 3>{stored.items[0], stored.items[1], stored.items[2]});
        const PrestigeManager hype(stored.prestigeLevel, items);
        const int coinLevel = stored.tapLevel / 5;
        double cash = CryptoManager::GetCoinValue(coinLevel);
        cash = cash + cash * (hype.GetPrestigeBonus(false) / 100);
        cash = cash * 2000;
        EXPECT_EQ(tap[0], progress[0]) << at;
        EXPECT_EQ(tap[1], AutoPlayAI::PlainDigits(cash)) << at;
        EXPECT_EQ(tap[2], std::to_string(stored.tapLevel)) << at;
        EXPECT_EQ(tap[3], CryptoManager::GetCryptoName(coinLevel)) << at;
        EXPECT_EQ(progress[2], std::to_string(stored.tapLevel)) << at;
        EXPECT_EQ(progress[3], std::to_string(stored.playerLevel)) << at;
    }
}

}  // namespace
