// The built game played through --script over a store of a level-12 player whose two miners carry
// add-ons: swap mode on the Miners screen's add-on tab exchanges them, the stored add-ons
// and miner 0's income follow; a full quest box bar grants its box on the popup's first opening
// and the cooldown holds until the next day's refresh.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "platform/SqlitePreferenceStore.h"
#include "support/HeadlessGame.h"
#include "support/PngImage.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kRows = "Canvas/TabLayer/MinersScreen/ScrollView/contentHolder";

class AddonSlotEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Built()) << "glimmerfold is not built in " << GF_BINARY_DIR;
        auto store = platform::SqlitePreferenceStore::OpenInDataDir(data());
        store->SetInt("FIRSTSTART", 1);
        store->SetInt("PLAYER_LEVEL", 12);
        store->SetInt("HAS_USER_CREATED_FIRST_ADDON", 1);
        store->SetInt("ADDONS_TUTORIAL_STEP", 3);
        store->SetString("GENERATOR_DATA", "0:10:0:True:True:1;1:10:0:True:True:1;");
        // A rare boost on miner 0, a common one on miner 1.
        store->SetString("ADDONS_DATA", "chip_turbo:1;chip_spark:2");
        store->Save();
    }

    std::filesystem::path data() const { return game.Data(); }
    // Plays the script to its end (offscreen window, or headless); the summary line.
    nlohmann::json Play(const std::string& script, bool window, bool online = false) {
        game.SetWindow(window);
        game.SetOffline(!online);
        return game.Run(script).Summary();
    }
    std::string Stored(const std::string& key) const {
        return platform::SqlitePreferenceStore::OpenInDataDir(data())->GetString(key);
    }
    int StoredInt(const std::string& key) const { return platform::SqlitePreferenceStore::OpenInDataDir(data())->GetInt(key); }
    static std::string Slot(int row, const std::string& part) {
        return std::string(kRows) + "/Row" + std::to_string(row) + "/objectHolder/GeneratorAddonUI/" + part;
    }

    testing_support::TempDir dir;
    testing_support::HeadlessGame game{dir.Path()};
};

TEST_F(AddonSlotEndToEnd, SwapModeExchangesTwoMinersAddonsAndTheIncomeFollows) {
    const nlohmann::json before = Play("6.0 quit\n", false);
    ASSERT_TRUE(before.is_object());
    const double boosted = before["miner0Production"].get<double>();

    const std::filesystem::path tab = dir / "tab.png";
    const std::filesystem::path swapping = dir / "swapping.png";
    const nlohmann::json after = Play("5.5 press Canvas/NavLayer/Nav/GenButton\n"
                                      "6.0 press Canvas/TabLayer/MinersScreen/tabButtons/AddonsTab\n"
                                      "7.0 screenshot " + tab.string() + "\n"
                                      "7.2 press " + Slot(1, "ContentLayout/SwapButton") + "\n"
                                      "7.8 screenshot " + swapping.string() + "\n"
                                      // The list opens at the last owned miner: of miner 0's row
                                      // only the foot of its swap button shows above it (a
                                      // screen point counts from the bottom).
                                      "8.0 tap 476 639\n"
                                      "8.5 press Canvas/TabLayer/MinersScreen/CloseButton\n"
                                      "9.5 quit\n",
                                      true);
    ASSERT_TRUE(after.is_object());
    EXPECT_EQ(after["addonsOwned"], 2);
    // Stored as id and miner index + 1: the two add-ons traded places.
    const std::string addons = Stored("ADDONS_DATA");
    EXPECT_NE(addons.find("chip_turbo:2"), std::string::npos) << addons;
    EXPECT_NE(addons.find("chip_spark:1"), std::string::npos) << addons;
    EXPECT_LT(after["miner0Production"].get<double>(), boosted) << "miner 0 now carries the weaker add-on";

    // The slots' panels are there before the swap; in swap mode the swap buttons wiggle and the
    // bar's cancel button (red) replaces its three buttons.
    const testing_support::PngImage shot(tab);
    const testing_support::PngImage swapShot(swapping);
    ASSERT_TRUE(shot.Ok());
    ASSERT_TRUE(swapShot.Ok());
    const auto red = [](testing_support::Pixel p) { return p.r > 190 && p.g < 110 && p.b < 110; };
    const int h = shot.Height();
    const int w = shot.Width();
    EXPECT_LT(shot.Count(0, 0, w, h / 4, red) + 2000, swapShot.Count(0, 0, w, h / 4, red));
}

TEST_F(AddonSlotEndToEnd, AFullQuestBoxGrantsOnTheFirstOpeningAndTheCooldownHoldsUntilTheNextDay) {
    {
        auto store = platform::SqlitePreferenceStore::OpenInDataDir(data());
        store->SetInt("QUEST_LOOTBOX_REWARD_PROGRESS", 10);
        store->Save();
    }
    const std::string openQuests = "5.5 press Canvas/HomeLayer/Home/QuestProgress/Holder\n";
    const nlohmann::json granted = Play(openQuests + "8.0 quit\n", false);
    ASSERT_TRUE(granted.is_object());
    EXPECT_EQ(granted["lootboxes"][0], 1);
    EXPECT_EQ(StoredInt("QUEST_LOOTBOX_REWARD_PROGRESS"), 0);
    EXPECT_EQ(StoredInt("QUEST_LOOTBOX_ON_COOLDOWN"), 1);

    // The same day: a full bar waits (no box); the next day's refresh ends the cooldown.
    {
        auto store = platform::SqlitePreferenceStore::OpenInDataDir(data());
        store->SetInt("QUEST_LOOTBOX_REWARD_PROGRESS", 10);
        store->Save();
    }
    const nlohmann::json sameDay = Play(openQuests + "8.0 quit\n", false);
    ASSERT_TRUE(sameDay.is_object());
    EXPECT_EQ(sameDay["lootboxes"][0], 1);
    EXPECT_EQ(StoredInt("QUEST_LOOTBOX_ON_COOLDOWN"), 1);

    {
        auto store = platform::SqlitePreferenceStore::OpenInDataDir(data());
        store->SetString("DAILY_BONUS_RECEIVED_TIME", "01/01/2020 00:00:00");
        store->Save();
    }
    // The day's refresh waits for the server's time, so this run plays online.
    const nlohmann::json nextDay = Play(openQuests + "8.0 quit\n", false, true);
    ASSERT_TRUE(nextDay.is_object());
    EXPECT_EQ(nextDay["lootboxes"][0], 2);
    EXPECT_EQ(StoredInt("QUEST_LOOTBOX_REWARD_PROGRESS"), 0);
    EXPECT_EQ(StoredInt("QUEST_LOOTBOX_ON_COOLDOWN"), 1);
}

}  // namespace
