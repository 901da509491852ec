// The built game played through --script over a store of a level-11 player with 1,600
// components: a Legendary crafted and put on miner 0 raises that miner's income; the game is
// killed outright and restarted, and the add-on and its boost are back; recycling it pays 800.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/SqlitePreferenceStore.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kHolder = "Canvas/PopupLayer/AddonsPopup/Holder";

class AddonsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Built()) << "glimmerfold is not built in " << GF_BINARY_DIR;
        platform::SqlitePreferenceStore store(data() / "prefs.db");
        store.SetInt("FIRSTSTART", 1);
        store.SetInt("PLAYER_LEVEL", 11);
        store.SetInt("ADDONS_COMPONENTS_COUNT", 1600);
        // The add-on tab of the Miners screen shows once a first add-on exists; the crafting
        // hint has been seen.
        store.SetInt("HAS_USER_CREATED_FIRST_ADDON", 1);
        store.SetInt("HAS_USER_DONE_ADDON_CRAFTING_TUTORIAL", 1);
        store.SetString("GENERATOR_DATA", "0:10:0:True:True:1;1:10:0:True:True:1;");
        store.Save();
    }

    std::filesystem::path data() const { return game.Data(); }
    // Runs to its end and returns the summary line.
    nlohmann::json Play(const std::string& script) { return game.Run(script).Summary(); }
    std::string Stored(const std::string& key) const {
        platform::SqlitePreferenceStore store(data() / "prefs.db");
        return store.GetString(key);
    }
    int StoredInt(const std::string& key) const {
        platform::SqlitePreferenceStore store(data() / "prefs.db");
        return store.GetInt(key);
    }

    static std::string OpenAddonTab() {
        return "5.5 press Canvas/NavLayer/Nav/GenButton\n"
               "6.0 press Canvas/TabLayer/MinersScreen/tabButtons/AddonsTab\n";
    }

    testing_support::TempDir dir;
    testing_support::HeadlessGame game{dir.Path()};
};

TEST_F(AddonsEndToEnd, ACraftedLegendaryOnMinerZeroSurvivesAKillAndRecyclesForEightHundred) {
    const nlohmann::json before = Play("6.0 quit\n");
    ASSERT_TRUE(before.is_object());
    const double baseIncome = before["miner0Production"].get<double>();
    ASSERT_GT(baseIncome, 0.0);
    EXPECT_EQ(StoredInt("ADDONS_COMPONENTS_COUNT"), 1600);

    // Craft, wait out the machine (3.4 s), assign on the Assign tab; then the game runs on
    // until it is killed, with no quit and no save of its own after the assignment's.
    const std::string holder = kHolder;
    const std::string craft = OpenAddonTab() +
        "6.5 press Canvas/TabLayer/MinersScreen/AddonMinersButtons/AddonsButtons/CraftButton\n"
        "7.0 press " + holder + "/ContentCrafting/Buttons/Craft3\n"
        "10.5 press " + holder + "/Tabs/AssignTab/Inactive\n"
        "11.0 press " + holder + "/ContentAssign/ListArea/List/RowTemplate(Clone)/Assign\n";
    const pid_t pid = game.Start(craft, {"--seconds", "100000"});
    ASSERT_GT(pid, 0);
    std::string stored;
    for (int i = 0; i < 600 && stored.find(":1") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stored = Stored("ADDONS_DATA");
    }
    kill(pid, SIGKILL);
    ASSERT_EQ(testing_support::HeadlessGame::Wait(pid), 128 + SIGKILL);
    ASSERT_NE(stored.find(":1"), std::string::npos) << stored;  // "Id:1": on miner 0
    EXPECT_EQ(stored.find(';'), std::string::npos);          // one add-on

    const nlohmann::json restarted = Play("6.0 quit\n");
    ASSERT_TRUE(restarted.is_object());
    EXPECT_EQ(restarted["addonsOwned"], 1);
    EXPECT_EQ(StoredInt("ADDONS_COMPONENTS_COUNT"), 0);
    EXPECT_GT(restarted["miner0Production"].get<double>(), baseIncome * 1.1);
    EXPECT_EQ(Stored("ADDONS_DATA"), stored);

    const std::string recycle = OpenAddonTab() +
        "6.5 press Canvas/TabLayer/MinersScreen/AddonMinersButtons/AddonsButtons/AddonsButton\n"
        "7.0 press " + holder + "/ContentAddOns/ListArea/List/RowTemplate(Clone)/Unassign\n"
        "7.5 press " + holder + "/ContentAddOns/ListArea/List/RowTemplate(Clone)/Recycle\n"
        "8.0 press Canvas/PopupLayer/RecyclePopup/Holder/RecycleConfirm\n"
        "9.0 quit\n";
    const nlohmann::json recycled = Play(recycle);
    ASSERT_TRUE(recycled.is_object());
    EXPECT_EQ(StoredInt("ADDONS_COMPONENTS_COUNT"), 800);
    EXPECT_EQ(recycled["addonsOwned"], 0);
    EXPECT_DOUBLE_EQ(recycled["miner0Production"].get<double>(), baseIncome);
    EXPECT_EQ(Stored("ADDONS_DATA"), "");
}

}  // namespace
