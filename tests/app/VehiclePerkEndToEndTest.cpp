// The vehicle perk earned by a reset, played in the built game's offscreen window: the message
// bar's icon opens the offer, the offer outlives a restart, the armoured tank it grants takes
// ten taps with an extra gift on the way, and a reskill on the vehicle popup clears every perk.
// Screenshots are kept in the build's screenshots folder.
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
#include "traffic/VehiclePerks.h"

namespace {

constexpr const char* kMessageIcon = "Canvas/HomeLayer/Home/MessageBar/Row/MsgVehicleUprade";
constexpr const char* kOverlay = "Canvas/PopupLayer/VehicleUpgradeOverlay/holder";
constexpr const char* kHypeTab = "Canvas/NavLayer/Nav/PrestigeButton";
constexpr const char* kVehicleButton = "Canvas/TabLayer/HypeScreen/VehicleReward/VehicleUpgradeButton";
constexpr const char* kReskillButton = "Canvas/PopupLayer/VehicleInfoPopup/holder/ResetButton";
constexpr const char* kConfirmReskill = "Canvas/PopupLayer/ConfirmVehicleReskill/holder/ConfirmButton";
// On the road near the right edge of the screen, where vehicles drive in at their start speed.
constexpr const char* kRoadPoint = "480 330";
constexpr const char* kOffer = "VEHICLE_PRE_APPCLOSE_CHOSEN";

using testing_support::GameRun;

class VehiclePerkEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Built()) << "glimmerfold is not built in " << GF_BINARY_DIR;
        std::filesystem::create_directories(shots);
        game.SetWindow(true);
        game.SetSeed(5);
        // A player after a first reset, with gems for a reskill and the street already known.
        platform::SqlitePreferenceStore store(data() / "prefs.db");
        store.SetInt("FIRSTSTART", 1);
        store.SetInt("PLAYER_LEVEL", 6);
        store.SetInt("PRESTIGE_LEVEL", 1);
        store.SetInt("GEMS", 200);
        store.SetInt("PlayerHasTappedVehicle", 1);
        store.SetInt("HasSeenVPTutorial1", 1);
        store.SetInt("HasSeenVPTutorial2", 1);
        store.Save();
    }

    GameRun Play(const std::string& script) { return game.Run(script); }

    std::unique_ptr<platform::SqlitePreferenceStore> Store() const {
        return platform::SqlitePreferenceStore::OpenInDataDir(data());
    }
    std::filesystem::path data() const { return game.Data(); }
    std::string Shot(const std::string& name) const { return (shots / name).string(); }

    const std::filesystem::path shots = std::filesystem::path(GF_BINARY_DIR) / "screenshots";
    testing_support::TempDir dir;
    testing_support::HeadlessGame game{dir.Path()};
};

TEST_F(VehiclePerkEndToEnd, TheOfferComesBackTheSameAfterARestart) {
    const GameRun first = Play(std::string("8 press ") + kMessageIcon + "\n9.5 screenshot " + Shot("vehicle_perk_offer.png") +
                               "\n10 press " + kOverlay + "/ContinueButton\n10.5 quit\n");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err.find("cannot press"), std::string::npos) << first.err;
    std::string offer;
    {
        const auto store = Store();
        ASSERT_NE(store, nullptr);
        offer = store->GetString(kOffer);
    }
    const nlohmann::json cards = nlohmann::json::parse(offer, nullptr, false);
    ASSERT_TRUE(cards.is_array()) << offer;
    EXPECT_EQ(cards.size(), 3u);
    EXPECT_TRUE(testing_support::PngImage(Shot("vehicle_perk_offer.png")).Ok());

    const GameRun second = Play(std::string("8 press ") + kMessageIcon + "\n9 quit\n");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(Store()->GetString(kOffer), offer);
    EXPECT_EQ(second.Summary()["vehiclePerks"], 0) << second.out;
}

TEST_F(VehiclePerkEndToEnd, TheArmouredTankAndTheReskill) {
    {
        platform::SqlitePreferenceStore store(data() / "prefs.db");
        store.SetString(kOffer, R"([{"VehicleID":1,"Perk":3},{"VehicleID":3,"Perk":0},{"VehicleID":4,"Perk":1}])");
        store.Save();
    }
    std::ostringstream script;
    script << "8 press " << kMessageIcon << "\n"
           << "9 press " << kOverlay << "/Content/Card1/SelectButton\n"
           << "12.5 screenshot " << Shot("vehicle_perk_reveal.png") << "\n"
           << "13 press " << kOverlay << "/ContinueButton\n";
    for (double t = 13.5; t < 32; t += 0.08) script << t << " tap " << kRoadPoint << "\n";
    script << "32 quit\n";
    const GameRun pick = Play(script.str());
    ASSERT_EQ(pick.status, 0) << pick.err;
    EXPECT_EQ(pick.err.find("cannot press"), std::string::npos) << pick.err;
    const nlohmann::json summary = pick.Summary();
    ASSERT_TRUE(summary.is_object()) << pick.out;
    EXPECT_EQ(summary["vehiclePerks"], 1);
    int gems = 0;
    {
        const auto store = Store();
        ASSERT_NE(store, nullptr);
        gems = store->GetInt("GEMS");
        EXPECT_EQ(store->GetInt("VEHICLE_PERK_TANK_ARMORED_VEHICLE"), 1);
        EXPECT_EQ(store->GetString(kOffer), "");
        EXPECT_EQ(store->GetInt("VEHICLE_TANK_SKIN"), 1);
        // The tank took its ten taps, and dropped its extra gift at the fifth as well as its own.
        EXPECT_FLOAT_EQ(store->GetFloat("ACHIEVEMENT_DESTROY_TANKS_PROGRESS"), 1.0f);
        EXPECT_GE(store->GetInt("OPENED_GIFTS"), 2);
    }

    const std::string reskill = std::string("6 press ") + kHypeTab + "\n7 press " + kVehicleButton + "\n8 screenshot " +
                                Shot("vehicle_info_popup.png") + "\n9 press " + kReskillButton + "\n10 screenshot " +
                                Shot("vehicle_reskill_confirm.png") + "\n11 press " + kConfirmReskill + "\n13 screenshot " +
                                Shot("vehicle_after_reskill.png") + "\n13.5 await " + kMessageIcon + "\n13.5 press " +
                                kMessageIcon + "\n15 screenshot " + Shot("vehicle_perk_offer_after_reskill.png") +
                                "\n15.5 quit\n";
    const GameRun after = Play(reskill);
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(after.err.find("cannot press"), std::string::npos) << after.err;
    EXPECT_EQ(after.Summary()["vehiclePerks"], 0) << after.out;
    const auto store = Store();
    ASSERT_NE(store, nullptr);
    for (const char* key : VehiclePerks::AllVehiclePerkIds()) EXPECT_EQ(store->GetInt(key, -1), 0) << key;
    EXPECT_EQ(store->GetInt("VEHICLE_RESKILL_COST"), 100);
    EXPECT_EQ(store->GetInt("GEMS"), gems - 50);
    // The message bar's icon came back with the hype screen's close and opened a new offer.
    const nlohmann::json cards = nlohmann::json::parse(store->GetString(kOffer), nullptr, false);
    ASSERT_TRUE(cards.is_array()) << store->GetString(kOffer);
    EXPECT_EQ(cards.size(), 3u);
}

// A player whose run earned past the first reset's goal, with the cash for the three hype
// items, and no reset yet: the perk is earned by the reset itself.
TEST_F(VehiclePerkEndToEnd, AResetInTheGameShowsTheVehicleUpgradeIcon) {
    {
        platform::SqlitePreferenceStore store(data() / "prefs.db");
        store.SetInt("PRESTIGE_LEVEL", 0);
        store.SetString("CASH", "1000000000000000");
        store.SetString("CASH_TOTAL_SESSION", "800000000000000000");
        // Past the one-off reset tips, whose speaker would stand over the reset button.
        store.SetInt("HasSeenHypeResetTutorial1", 1);
        store.SetInt("HasSeenHypeResetTutorial2", 1);
        store.Save();
    }
    const std::string hype = "Canvas/TabLayer/HypeScreen";
    std::ostringstream script;
    script << "6 press " << kHypeTab << "\n";
    for (int item = 1; item <= 3; ++item) {
        script << 6 + 0.5 * item << " press " << hype << "/Item" << item << "/buttonHolder/prestigeBuyButton\n";
    }
    // The third purchase's count-up covers the reset row for a while on a slow window.
    script << "17 press " << hype << "/ResetItem/resetButton\n"
           << "18 press Canvas/PopupLayer/ResetInfoPopup/holder/continueButton\n"
           << "19 press Canvas/PopupLayer/ResetProgress2Popup/holder/resetButton\n"
           << "20 await " << kMessageIcon << "\n"
           << "20 press " << kMessageIcon << "\n"
           << "21.5 screenshot " << Shot("vehicle_perk_offer_after_reset.png") << "\n"
           << "22 quit\n";
    const GameRun run = Play(script.str());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("cannot press"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("await"), std::string::npos) << run.err;
    const auto store = Store();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("PRESTIGE_LEVEL"), 1);
    const nlohmann::json cards = nlohmann::json::parse(store->GetString(kOffer), nullptr, false);
    ASSERT_TRUE(cards.is_array()) << store->GetString(kOffer);
    EXPECT_EQ(cards.size(), 3u);
    EXPECT_TRUE(testing_support::PngImage(Shot("vehicle_perk_offer_after_reset.png")).Ok());
}

}  // namespace
