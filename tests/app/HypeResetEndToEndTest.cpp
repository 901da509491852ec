// The hype reset played in the built game's offscreen window: from a store whose run earnings
// pass the first reset goal, the three hype items are bought, the reset is confirmed in the
// information popup and the confirmation, and the store holds the new run; the next start
// shows the bonus the reset brought. Screenshots of the hype screen and the popups are kept in
// the build's screenshots folder.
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

constexpr const char* kHypeTab = "Canvas/NavLayer/Nav/PrestigeButton";
constexpr const char* kHype = "Canvas/TabLayer/HypeScreen";
constexpr const char* kInfoContinue = "Canvas/PopupLayer/ResetInfoPopup/holder/continueButton";
constexpr const char* kConfirmReset = "Canvas/PopupLayer/ResetProgress2Popup/holder/resetButton";

std::string ItemButton(int item) {
    return std::string(kHype) + "/Item" + std::to_string(item) + "/buttonHolder/prestigeBuyButton";
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct GameRun {
    int status = -1;
    std::string out;
    std::string err;
    nlohmann::json Summary() const { return nlohmann::json::parse(out, nullptr, false); }
};

class HypeResetEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(binary)) << "glimmerfold is not built in " << GF_BINARY_DIR;
        std::filesystem::create_directories(shots);
    }

    // A player at level 6 (the Hype tab shows) whose run earned past the level-0 goal of
    // 796,000,000,000,000,000, with the cash for all three items and two add-ons, one of them
    // on the third miner.
    void WriteFixtureStore() const {
        std::filesystem::create_directories(data());
        platform::SqlitePreferenceStore store(data() / "prefs.db");
        store.SetInt("FIRSTSTART", 1);
        store.SetInt("PLAYER_LEVEL", 6);
        store.SetString("CASH", "1000000000000000");
        store.SetString("CASH_TOTAL_SESSION", "800000000000000000");
        store.SetString("ADDONS_DATA", "addon_gold:3;addon_blue:0");
        store.Save();
    }

    GameRun Play(const std::string& script, const std::filesystem::path& screenshot) const {
        std::ofstream(dir / "play.txt") << script;
        const std::string command = "SDL_VIDEODRIVER=offscreen " + binary.string() + " --offline --seed 1 --data-dir " +
                                    data().string() + " --script " + (dir / "play.txt").string() + " --screenshot " +
                                    screenshot.string() + " 2>" + (dir / "stderr.txt").string();
        FILE* pipe = popen(command.c_str(), "r");
        GameRun run;
        if (pipe == nullptr) return run;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.out += buffer;
        run.status = WEXITSTATUS(pclose(pipe));
        run.err = ReadFile(dir / "stderr.txt");
        return run;
    }

    std::filesystem::path data() const { return dir / "data"; }

    // The three purchases, each after the last one's count-up: the first run's logos end at 5 s.
    static std::string BuyTheThreeItems() {
        return std::string("6.0 press ") + kHypeTab + "\n" +  //
               "6.5 press " + ItemButton(1) + "\n" +           //
               "7.0 press " + ItemButton(2) + "\n" +           //
               "7.5 press " + ItemButton(3) + "\n";
    }

    const std::filesystem::path binary = std::filesystem::path(GF_BINARY_DIR) / "glimmerfold";
    const std::filesystem::path shots = std::filesystem::path(GF_BINARY_DIR) / "screenshots";
    testing_support::TempDir dir;
};

TEST_F(HypeResetEndToEnd, BuyingTheItemsAndConfirmingTheResetStartsTheNextRun) {
    WriteFixtureStore();
    // The reset row's cover drops away at the end of the third count-up, about 3.5 s later.
    const GameRun reset = Play(BuyTheThreeItems() +                                   //
                                   "12.0 press " + kHype + "/ResetItem/resetButton\n" +  //
                                   "13.0 press " + kInfoContinue + "\n" +              //
                                   "14.0 press " + kConfirmReset + "\n" +              //
                                   "15.0 quit\n",
                               shots / "hype_after_reset.png");
    ASSERT_EQ(reset.status, 0) << reset.err;
    const nlohmann::json summary = reset.Summary();
    ASSERT_TRUE(summary.is_object()) << reset.out;
    EXPECT_EQ(summary["prestigeLevel"], 1);
    EXPECT_EQ(summary["hypeBonus"], 150.0);

    {
        const auto store = platform::SqlitePreferenceStore::OpenInDataDir(data());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("PRESTIGE_LEVEL"), 1);
        for (const char* item : {"PRESTIGE_ITEM_1", "PRESTIGE_ITEM_2", "PRESTIGE_ITEM_3"}) {
            EXPECT_EQ(store->GetInt(item, -1), 0) << item;
        }
        EXPECT_EQ(std::stod(store->GetString("CASH", "-1")), 0.0);
        EXPECT_EQ(store->GetInt("PLAYER_LEVEL", -1), 0);
        // Both add-ons are still owned, neither sits on a miner.
        EXPECT_EQ(store->GetString("ADDONS_DATA"), "addon_gold:0;addon_blue:0");
    }

    // The next start: the hype screen opens on the bonus of one finished level.
    const std::filesystem::path shot = shots / "hype_next_run.png";
    const GameRun next = Play(std::string("6.0 press ") + kHypeTab + "\n7.5 quit\n", shot);
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(next.Summary()["hypeBonus"], 150.0) << next.out;
    const testing_support::PngImage image(shot);
    ASSERT_TRUE(image.Ok());
    // The bonus line's yellow number under the screen's title (screen rows count from the bottom).
    const int yellow = image.Count(10, 670, 530, 705, [](testing_support::Pixel p) { return p.r > 200 && p.g > 200 && p.b < 90; });
    EXPECT_GT(yellow, 40);
}

// Each stop on the way to the reset, as the window showed it when the run ended there: the
// green of the button the player presses next is where the screen puts it.
TEST_F(HypeResetEndToEnd, TheHypeScreenAndTheResetPopupsOnTheWayToTheReset) {
    const std::string toInfo = BuyTheThreeItems() + "12.0 press " + kHype + "/ResetItem/resetButton\n";
    const struct Stop {
        const char* shot;
        std::string script;
        int x0, y0, x1, y1;  // screen box of the green button, rows from the bottom
    } stops[] = {
        {"hype_items_bought.png", BuyTheThreeItems() + "11.8 quit\n", 390, 280, 490, 325},        // the reset button
        {"reset_info_popup.png", toInfo + "12.8 quit\n", 190, 260, 350, 305},                    // continue
        {"reset_confirm_popup.png", toInfo + "13.0 press " + kInfoContinue + "\n13.8 quit\n", 290, 335, 450, 380},  // reset
    };
    for (const Stop& stop : stops) {
        std::filesystem::remove_all(data());
        WriteFixtureStore();
        const GameRun run = Play(stop.script, shots / stop.shot);
        ASSERT_EQ(run.status, 0) << stop.shot << run.err;
        const testing_support::PngImage image(shots / stop.shot);
        ASSERT_TRUE(image.Ok()) << stop.shot;
        const int green = image.Count(stop.x0, stop.y0, stop.x1, stop.y1,
                                      [](testing_support::Pixel p) { return p.g > 130 && p.g > p.r + 60 && p.g > p.b + 60; });
        EXPECT_GT(green, 500) << stop.shot;
        EXPECT_EQ(ReadFile(data() / "log.txt").find("Scene data:"), std::string::npos) << stop.shot;
    }
}

}  // namespace
