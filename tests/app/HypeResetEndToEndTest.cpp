// The hype reset played in the built game's offscreen window: from a store whose run earnings
// pass the first reset goal, the three hype items are bought, the reset is confirmed in the
// information popup and the confirmation, and the store holds the new run; the next start
// shows the bonus the reset brought. Screenshots of the hype screen and the popups are kept in
// the build's screenshots folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/SqlitePreferenceStore.h"
#include "support/HeadlessGame.h"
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

using testing_support::GameRun;

class HypeResetEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Built()) << "glimmerfold is not built in " << GF_BINARY_DIR;
        std::filesystem::create_directories(shots);
        game.SetWindow(true);
    }

    // The third purchase's count-up runs one value a frame, so in a slow window (frames at the
    // engine's longest step) the reset row's cover drops only some 8 s after it; the reset is
    // pressed once it surely has.
    static constexpr double kResetUncovered = 17.0;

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
        store.SetString("ADDONS_DATA", "chip_quantum:3;chip_spark:0");
        // Past the one-off reset tips: their speaker and touch blocker would stand over the
        // presses timed here (the hype screen's own tests cover the tips).
        store.SetInt("HasSeenHypeResetTutorial1", 1);
        store.SetInt("HasSeenHypeResetTutorial2", 1);
        store.Save();
    }

    GameRun Play(const std::string& script, const std::filesystem::path& screenshot) {
        return game.Run(script, {"--screenshot", screenshot.string()});
    }

    std::filesystem::path data() const { return game.Data(); }

    // The three purchases, each after the last one's count-up: the first run's logos end at 5 s.
    static std::string At(double time) { return std::to_string(time) + " "; }
    static std::string PressResetAt(double time) { return At(time) + "press " + kHype + "/ResetItem/resetButton\n"; }

    static std::string BuyTheThreeItems() {
        return std::string("6.0 press ") + kHypeTab + "\n" +  //
               "6.5 press " + ItemButton(1) + "\n" +           //
               "7.0 press " + ItemButton(2) + "\n" +           //
               "7.5 press " + ItemButton(3) + "\n";
    }

    const std::filesystem::path shots = std::filesystem::path(GF_BINARY_DIR) / "screenshots";
    testing_support::TempDir dir;
    testing_support::HeadlessGame game{dir.Path()};
};

TEST_F(HypeResetEndToEnd, BuyingTheItemsAndConfirmingTheResetStartsTheNextRun) {
    WriteFixtureStore();
    const GameRun reset = Play(BuyTheThreeItems() + PressResetAt(kResetUncovered) +                        //
                                   At(kResetUncovered + 1) + "press " + kInfoContinue + "\n" +            //
                                   At(kResetUncovered + 2) + "press " + kConfirmReset + "\n" +            //
                                   At(kResetUncovered + 3) + "quit\n",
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
        // Both catalogue add-ons are still owned, neither sits on a miner.
        EXPECT_EQ(store->GetString("ADDONS_DATA"), "chip_quantum:0;chip_spark:0");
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

// Each stop on the way to the reset, as the window showed it there: the green of the button the
// player presses next is where the screen puts it.
TEST_F(HypeResetEndToEnd, TheHypeScreenAndTheResetPopupsOnTheWayToTheReset) {
    WriteFixtureStore();
    const struct Stop {
        const char* shot;
        double time;
        std::string then;    // what the player does after the picture
        int x0, y0, x1, y1;  // screen box of the green button, rows from the bottom
    } stops[] = {
        {"hype_items_bought.png", kResetUncovered - 0.2, "press " + std::string(kHype) + "/ResetItem/resetButton", 390, 280, 490, 325},
        {"reset_info_popup.png", kResetUncovered + 0.8, std::string("press ") + kInfoContinue, 190, 260, 350, 305},
        {"reset_confirm_popup.png", kResetUncovered + 1.8, "quit", 290, 335, 450, 380},
    };
    std::string script = BuyTheThreeItems();
    for (const Stop& stop : stops) {
        std::filesystem::remove(shots / stop.shot);
        script += At(stop.time) + "screenshot " + (shots / stop.shot).string() + "\n" + At(stop.time + 0.2) + stop.then + "\n";
    }
    const GameRun run = Play(script, shots / "reset_confirm_end.png");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(testing_support::ReadWholeFile(data() / "log.txt").find("Scene data:"), std::string::npos);
    for (const Stop& stop : stops) {
        const testing_support::PngImage image(shots / stop.shot);
        ASSERT_TRUE(image.Ok()) << stop.shot;
        const int green = image.Count(stop.x0, stop.y0, stop.x1, stop.y1,
                                      [](testing_support::Pixel p) { return p.g > 130 && p.g > p.r + 60 && p.g > p.b + 60; });
        EXPECT_GT(green, 500) << stop.shot;
    }
}

}  // namespace
