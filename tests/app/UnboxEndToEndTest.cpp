// The built game played headless: a Normal box bought in the shop for gems and opened on the
// unbox overlay, with the process killed at points of the purchase and the opening. What a run
// stored is read back from the store and from the next run's summary line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/PlayerPrefKeys.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/FinishedTutorial.h"
#include "support/HeadlessGame.h"
#include "support/SeparateBackend.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;

const std::string kShop = "Canvas/TabLayer/ShopScreen";
const std::string kOverlay = "Canvas/PopupLayer/AddonsUnboxOverlay";

// One headless run over DATA; the exit status and the summary line (discarded without one).
struct GameRun {
    int status = -1;
    nlohmann::json summary;
};

GameRun Play(const fs::path& data, const std::string& script, double seconds) {
    // The player was prepared in the store.
    testing_support::HeadlessGame game(data, data, testing_support::HeadlessGame::Store::Untouched);
    game.SetSeed(5);
    GameRun run;
    run.summary = game.Play(seconds, script);
    run.status = game.Status();
    return run;
}

// A player past the tutorial with GEMS gems in the store.
void PreparePlayer(const fs::path& data, int gems) {
    testing_support::FinishTutorialInDataDir(data);
    platform::SqlitePreferenceStore store(data / platform::SqlitePreferenceStore::DefaultFileName);
    store.SetInt("FIRSTSTART", 1);  // a returning player, whose stored gems are loaded
    store.SetInt("GEMS", gems);
    store.SetInt("ADDONS_TUTORIAL_STEP", 3);  // past the add-ons tutorial, whose speech covers the first box
    store.Save();
}

std::string Stored(const fs::path& data, const std::string& key) {
    return platform::SqlitePreferenceStore(data / platform::SqlitePreferenceStore::DefaultFileName).GetString(key);
}

TEST(UnboxEndToEnd, ANormalBoxBoughtForGemsAndOpenedKeepsItsAddonThroughAKill) {
    struct Case {
        const char* name;
        double killAt;  // game time of the kill; 0 for none
        std::vector<int> boxes;
        int addons;
    };
    // The purchase is at 8 s, the opening at 10 s; its animation and the card's button lock run
    // until 12.2 s.
    const std::vector<Case> cases{
        {"kill after the purchase, before the opening", 9.0, {1, 0, 0}, 0},
        {"kill in the middle of the opening's animation", 10.8, {0, 0, 0}, 1},
        {"no kill: the run ends with the card shown", 0, {0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir dir;
        const fs::path data = dir / "data";
        PreparePlayer(data, 100);
        std::vector<std::pair<double, std::string>> lines{
            {6.0, "press Canvas/NavLayer/Nav/ShopButton"},
            {7.0, "press " + kShop + "/NavBar/BoxesButton"},
            {8.0, "press " + kShop + "/ScrollView/contentHolder/NormalBoxRow/buyButton"},
            {10.0, "press " + kOverlay + "/Box1/OpenButton"},
        };
        if (c.killAt > 0) lines.emplace_back(c.killAt, "kill");
        std::sort(lines.begin(), lines.end());  // a script's times never go backwards
        std::string script;
        for (const auto& [time, line] : lines) script += std::to_string(time) + " " + line + "\n";
        const GameRun played = Play(data, script, 14);
        EXPECT_EQ(played.summary.is_object(), c.killAt == 0) << ReadWholeFile(data / "stderr.txt");

        // The next start reads what the first run stored.
        const GameRun next = Play(data, "", 3);
        ASSERT_TRUE(next.summary.is_object()) << ReadWholeFile(data / "stderr.txt");
        EXPECT_EQ(next.summary["gems"], 85) << "the 15 gems of the box are taken once";
        EXPECT_EQ(next.summary["lootboxes"], nlohmann::json(c.boxes));
        EXPECT_EQ(next.summary["addonsOwned"], c.addons);
        EXPECT_EQ(Stored(data, PlayerPrefKeys::ADDONS_DATA).empty(), c.addons == 0) << Stored(data, PlayerPrefKeys::ADDONS_DATA);
    }
}

}  // namespace
