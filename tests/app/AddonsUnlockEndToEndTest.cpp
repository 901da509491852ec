// The built game played through --script in an offscreen window: a level-10 player a few coins
// short of level 11 reaches it, the level's world popup closes and the add-ons-unlocked popup
// credits one Normal box; the add-ons tutorial then leads through the unbox overlay's own
// buttons (open, assign) to the miners' add-on tab, where the add-on goes on the last owned
// miner and step 3 is stored. A tenth finished quest opens a quest box, and the box's day
// cooldown holds until the next day's refresh. Level 11's world item starts a set (the beach), so the popup that
// closes is the new set popup. The store, the summary line and the screenshots are read back.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/SqlitePreferenceStore.h"
#include "support/HeadlessGame.h"
#include "support/PngImage.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const std::string kPopups = "Canvas/PopupLayer/";
const std::string kOverlay = kPopups + "AddonsUnboxOverlay/";
const std::string kSpeechTap = kPopups + "TutorialScreenButton";
const std::string kRows = "Canvas/TabLayer/MinersScreen/ScrollView/contentHolder/";

class AddonsUnlockEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Built()) << "glimmerfold is not built in " << GF_BINARY_DIR;
        game.SetWindow(true);
        auto store = platform::SqlitePreferenceStore::OpenInDataDir(data());
        store->SetInt("FIRSTSTART", 1);
        store->SetInt("PLAYER_LEVEL", 10);
        store->SetInt("HighestLevelEver", 10);
        // Level 11 costs 500 x 6^10 = 30,233,088,000 coins earned this session: ten short.
        store->SetString("CASH_TOTAL_SESSION", "30233087990");
        store->SetString("GENERATOR_DATA", "0:10:0:True:True:1;1:10:0:True:True:1;");
        store->Save();
        fs::create_directories(shots);
    }

    fs::path data() const { return game.Data(); }
    // Plays the script to its end (it quits the game); the summary line.
    nlohmann::json Play(const std::string& script, bool online = false) {
        game.SetOffline(!online);
        return game.Play(120, script);
    }
    std::string Stored(const std::string& key) const { return platform::SqlitePreferenceStore::OpenInDataDir(data())->GetString(key); }
    int StoredInt(const std::string& key) const { return platform::SqlitePreferenceStore::OpenInDataDir(data())->GetInt(key); }
    // The script's complaints: lines that could not be played.
    std::string Errors() const {
        std::istringstream in(game.Stderr());
        std::string line, lines;
        while (std::getline(in, line)) {
            if (line.find("play.txt") != std::string::npos) lines += line + "\n";
        }
        return lines;
    }

    testing_support::TempDir dir;
    testing_support::HeadlessGame game{dir / "run"};
    // Kept in the build tree so they can be looked at after the run.
    const fs::path shots = fs::path(GF_BINARY_DIR) / "screenshots" / "addons_tutorial";
};

TEST_F(AddonsUnlockEndToEnd, Level11GrantsOneBoxAndTheTutorialRunsThroughTheOverlaysButtons) {
    const auto shot = [this](const char* name) { return "screenshot " + (shots / name).string() + "\n"; };
    const nlohmann::json summary = Play(
        "3.0 await Canvas/HomeLayer/Home/MessageBar/Row/MsgNewItem\n"
        "3.0 press Canvas/HomeLayer/Home/MessageBar/Row/MsgNewItem\n"
        "3.1 await " + kPopups + "NewSetPopup/Holder/MoveInButton\n"
        "3.1 press " + kPopups + "NewSetPopup/Holder/MoveInButton\n"
        "3.2 await " + kPopups + "AddonsUnlockedPopup/HolderNewUsers/ClaimButton\n"
        "3.8 " + shot("unlocked_popup.png") +
        "3.9 press " + kPopups + "AddonsUnlockedPopup/HolderNewUsers/ClaimButton\n"
        // Step 0: the box message; the speech goes at a tap, then the box opens.
        "4.0 await " + kSpeechTap + "\n"
        "4.0 " + shot("step0_open_box.png") +
        "4.1 press " + kSpeechTap + "\n"
        "4.2 await " + kOverlay + "Box1/OpenButton\n"
        "4.2 press " + kOverlay + "Box1/OpenButton\n"
        // Step 1 after the overlay's button lock: the assign message, then the arrow.
        "4.3 await " + kSpeechTap + "\n"
        "4.3 " + shot("step1_assign_message.png") +
        "4.4 press " + kSpeechTap + "\n"
        "4.8 " + shot("step1_assign_arrow.png") +
        "4.9 press " + kOverlay + "BottomHolder/Panel/AssignButton\n"
        // Step 2: the add-on tab, the arrow on the last owned miner (row 1).
        "5.0 await " + kRows + "Row1/objectHolder/GeneratorAddonUI/EmptyLayout/Set Addon Button\n"
        "5.5 " + shot("step2_last_miner.png") +
        "5.6 press " + kRows + "Row1/objectHolder/GeneratorAddonUI/EmptyLayout/Set Addon Button\n"
        "6.5 " + shot("step3_done.png") +
        "7.0 quit\n");
    ASSERT_TRUE(summary.is_object()) << Errors();
    EXPECT_EQ(Errors(), "");

    EXPECT_EQ(summary["playerLevel"], 11);
    // One box credited and used: none left, one add-on made.
    EXPECT_EQ(summary["lootboxes"], nlohmann::json({0, 0, 0}));
    EXPECT_EQ(summary["addonsOwned"], 1);
    EXPECT_EQ(StoredInt("ADDONS_UNLOCKED_BOX_GRANTED"), 1);
    EXPECT_EQ(StoredInt("ADDONS_TUTORIAL_STEP"), 3);
    // Stored as id and miner index + 1: on miner 1, the last owned one.
    const std::string addons = Stored("ADDONS_DATA");
    EXPECT_NE(addons.find(":2"), std::string::npos) << addons;

    // The next start at level 11: no second box, and the tutorial stays done.
    const nlohmann::json next = Play("4.0 quit\n");
    ASSERT_TRUE(next.is_object());
    EXPECT_EQ(next["lootboxes"], nlohmann::json({0, 0, 0}));
    EXPECT_EQ(next["addonsOwned"], 1);
    EXPECT_EQ(StoredInt("ADDONS_TUTORIAL_STEP"), 3);

    for (const char* name : {"step0_open_box.png", "step1_assign_message.png", "step2_last_miner.png"}) {
        const testing_support::PngImage image(shots / name);
        EXPECT_TRUE(image.Ok()) << name;
    }
}

// A level-12 player with nine finished quests on the quest box's bar and a tap quest three taps
// from done: the tenth finished quest fills the bar, and the quest popup's opening grants the box
// and opens it on the overlay, whose assign-now closes the quest popup. The cooldown then holds:
// a quest finished the same day adds nothing, until the next day's refresh.
TEST_F(AddonsUnlockEndToEnd, TheTenthFinishedQuestOpensAQuestBoxAndTheCooldownHoldsUntilTheDailyRefresh) {
    const auto tapQuestThreeTapsFromDone = [this](int progress) {
        auto store = platform::SqlitePreferenceStore::OpenInDataDir(data());
        store->SetInt("PLAYER_LEVEL", 12);
        store->SetInt("HighestLevelEver", 12);
        store->SetInt("HAS_USER_CREATED_FIRST_ADDON", 1);
        store->SetInt("ADDONS_TUTORIAL_STEP", 3);
        store->SetInt("QUEST_LOOTBOX_REWARD_PROGRESS", progress);
        store->SetString("QUEST_TYPE", "TAP");
        store->SetInt("TIMES_TAPPED", 100);
        store->SetString("QUEST_BEGIN", "100");
        store->SetString("QUEST_GOAL", "103");
        store->SetInt("QUEST_SIZE", 0);
        store->Save();
    };
    // Three taps on the coin (a screen point counts from the bottom), then the quest strip.
    const auto tapsThenQuestsAt = [](double at) {
        const std::string strip = "Canvas/HomeLayer/Home/QuestProgress/Holder\n";
        std::string script = std::to_string(at) + " await " + strip;
        for (int i = 1; i <= 3; ++i) script += std::to_string(at + 0.2 * i) + " tap 270 510\n";
        return script + std::to_string(at + 1.0) + " press " + strip;
    };
    const std::string tapsThenQuests = tapsThenQuestsAt(3.0);
    tapQuestThreeTapsFromDone(9);
    const nlohmann::json granted = Play(tapsThenQuests +
                                        "5.0 await " + kOverlay + "Box1/OpenButton\n"
                                        "5.0 " + "screenshot " + (shots / "quest_box_granted.png").string() + "\n"
                                        "5.1 press " + kOverlay + "Box1/OpenButton\n"
                                        "5.2 await " + kOverlay + "BottomHolder/Panel/AssignButton\n"
                                        "5.2 press " + kOverlay + "BottomHolder/Panel/AssignButton\n"
                                        "5.5 await Canvas/TabLayer/MinersScreen/CloseButton\n"
                                        "6.0 quit\n");
    ASSERT_TRUE(granted.is_object()) << Errors();
    EXPECT_EQ(Errors(), "");
    EXPECT_EQ(StoredInt("TIMES_TAPPED"), 103) << "the three taps finished the tap quest";
    EXPECT_EQ(granted["lootboxes"], nlohmann::json({0, 0, 0})) << "the box was granted and opened";
    EXPECT_EQ(granted["addonsOwned"], 1);
    EXPECT_EQ(StoredInt("QUEST_LOOTBOX_REWARD_PROGRESS"), 0);
    EXPECT_EQ(StoredInt("QUEST_LOOTBOX_ON_COOLDOWN"), 1);

    // The same day another finished quest does not count.
    tapQuestThreeTapsFromDone(0);
    const nlohmann::json sameDay = Play(tapsThenQuests + "6.0 quit\n");
    ASSERT_TRUE(sameDay.is_object()) << Errors();
    EXPECT_EQ(StoredInt("TIMES_TAPPED"), 103);
    EXPECT_EQ(StoredInt("QUEST_LOOTBOX_REWARD_PROGRESS"), 0);
    EXPECT_EQ(StoredInt("QUEST_LOOTBOX_ON_COOLDOWN"), 1);

    // The next day's refresh (it waits for the server's time, so this run plays online) ends
    // the cooldown, and the next finished quest counts again.
    tapQuestThreeTapsFromDone(0);
    {
        auto store = platform::SqlitePreferenceStore::OpenInDataDir(data());
        store->SetString("DAILY_BONUS_RECEIVED_TIME", "01/01/2020 00:00:00");
        store->Save();
    }
    // The refresh comes once the embedded backend's time is in: the quest is finished later.
    const nlohmann::json nextDay = Play(tapsThenQuestsAt(8.0) + "11.0 quit\n", true);
    ASSERT_TRUE(nextDay.is_object()) << Errors();
    EXPECT_EQ(StoredInt("TIMES_TAPPED"), 103);
    EXPECT_EQ(StoredInt("QUEST_LOOTBOX_ON_COOLDOWN"), 0);
    EXPECT_EQ(StoredInt("QUEST_LOOTBOX_REWARD_PROGRESS"), 1);
}

}  // namespace
