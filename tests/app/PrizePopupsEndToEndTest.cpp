// The prize wheel and the chat offer in the built game over the desktop ad stand-in: the wheel
// flies in from its message-bar icon and spins by itself; its video double pays the prize twice
// when the video is watched and nothing when it is aborted; a chat offer pays after its reply
// video. The same seed and the same presses up to the double give every run the same prize.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/SqlitePreferenceStore.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace {

using testing_support::ReadWholeFile;

const std::string kBar = "Canvas/HomeLayer/Home/MessageBar/Row/";
const std::string kWheel = "Canvas/PopupLayer/PrizeWheelPopup/";
const std::string kChat = "Canvas/PopupLayer/ChatOfferPopup/Holder/";

// Both timers have fired by then, whichever pushed the other back.
const std::string kOpenTheWheel = "80.0 press " + kBar + "MsgEvent\n";
const std::string kDoubleWithAVideo = "84.5 press " + kWheel + "BottomHolder/SubButtons/DoubleWithAdButton\n";

class PrizePopupsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing_support::HeadlessGame(dir.Path() / "probe").Built()) << "glimmerfold is not built in " << GF_BINARY_DIR;
    }
    // A run in a fresh data directory whose ad stand-in ends every video as OUTCOME.
    nlohmann::json PlayFresh(const std::string& name, const std::string& outcome, const std::string& script,
                             int expectedStatus = 0) {
        testing_support::HeadlessGame run(dir.Path() / name);
        // The embedded backend makes the device count as connected, which the video buttons need.
        run.SetOffline(false);
        std::ofstream(run.Data() / "services.json")
            << nlohmann::json{{"ads", {{"availability", "ready"}, {"outcome", outcome}, {"videoSeconds", 1},
                                       {"closeAfterSeconds", 0.5}, {"rewardDelaySeconds", 0.5}}}}
                   .dump();
        {
            // A player past the early levels, whose taps and fiestas no longer hold the wheel
            // back, with ten of the first miner, so that cash prizes are worth something.
            platform::SqlitePreferenceStore store(run.Data() / "prefs.db");
            store.SetInt("PLAYER_LEVEL", 11);
            store.SetString("GENERATOR_DATA", "0:10:0:True:True:1;");
            store.Save();
        }
        const nlohmann::json summary = run.Play(100, script);
        EXPECT_EQ(run.Status() != 0, expectedStatus != 0) << name << ": " << run.Stderr();
        adLogs[name] = ReadWholeFile(run.Data() / "ads.jsonl");
        return summary;
    }
    int StoredInt(const std::string& name, const std::string& key) const {
        return platform::SqlitePreferenceStore(dir.Path() / name / "data" / "prefs.db").GetInt(key);
    }

    testing_support::TempDir dir;
    std::map<std::string, std::string> adLogs;
};

TEST_F(PrizePopupsEndToEnd, AWatchedDoublePaysThePrizeTwiceAndAnAbortedOneNothing) {
    // The wheel is never touched before the double: it spins by itself once it has flown in.
    const nlohmann::json watched = PlayFresh("watched", "rewardThenClose", kOpenTheWheel + kDoubleWithAVideo + "92 quit\n");
    const nlohmann::json aborted = PlayFresh("aborted", "closeWithoutReward", kOpenTheWheel + kDoubleWithAVideo + "92 quit\n");
    // The aborted video leaves the prize on the wheel, claimed here once.
    const nlohmann::json claimed = PlayFresh("claimed", "closeWithoutReward",
                                             kOpenTheWheel + kDoubleWithAVideo + "88.0 press " + kWheel +
                                                 "BottomHolder/ClaimButton\n92 quit\n");
    ASSERT_TRUE(watched.is_object() && aborted.is_object() && claimed.is_object());
    for (const auto& [name, log] : adLogs) EXPECT_NE(log.find("showRewardedVideo"), std::string::npos) << name << log;

    // The wheel's prizes are cash or gems on most slots (boosts and fiestas leave no number in
    // the summary): whichever it is, the watched double holds twice the claimed prize.
    const double cashPrize = claimed["cash"].get<double>() - aborted["cash"].get<double>();
    const int gemPrize = claimed["gems"].get<int>() - aborted["gems"].get<int>();
    ASSERT_TRUE(cashPrize > 0 || gemPrize > 0) << "the seed's prize is a cash or gem blast";
    EXPECT_NEAR(watched["cash"].get<double>() - aborted["cash"].get<double>(), 2 * cashPrize, 1e-6 * (1 + cashPrize));
    EXPECT_EQ(watched["gems"].get<int>() - aborted["gems"].get<int>(), 2 * gemPrize);
}

TEST_F(PrizePopupsEndToEnd, AChatOfferPaysAfterItsReplyVideo) {
    const std::string open = "80.0 press " + kBar + "MsgOffer\n";
    const std::string reply = "81.0 press " + kChat + "ReplyButton\n";
    const std::string claim = "84.0 press " + kChat + "ClaimButton\n";
    // Taps on the coin after the claim, the same in every run, so that a tap boost shows too.
    std::string taps;
    for (int i = 0; i < 20; ++i) taps += std::to_string(85.0 + 0.2 * i) + " tap 270 450\n";
    const nlohmann::json paid = PlayFresh("chat", "rewardThenClose", open + reply + claim + taps + "90 quit\n");
    const nlohmann::json ignored =
        PlayFresh("ignored", "rewardThenClose", open + "81.0 press " + kChat + "IgnoreButton\n" + taps + "90 quit\n");
    ASSERT_TRUE(paid.is_object() && ignored.is_object());
    EXPECT_NE(adLogs["chat"].find("showRewardedVideo"), std::string::npos) << adLogs["chat"];
    EXPECT_EQ(adLogs["ignored"].find("showRewardedVideo"), std::string::npos);
    EXPECT_EQ(StoredInt("chat", "VIDEOS_WATCHED"), 1);
    EXPECT_EQ(StoredInt("chat", "OFFER_AD_COMPLETED"), 0) << "claimed";
    EXPECT_EQ(StoredInt("chat", "ACHIEVEMENT_UNBOX_OFFERS_PROGRESS"), 1);
    EXPECT_EQ(StoredInt("ignored", "ACHIEVEMENT_UNBOX_OFFERS_PROGRESS"), 0);
    // Whatever the gift, it shows: cash, gems, the cash a miner or tap boost made, a fiesta's
    // cars, or components.
    const char* components = "ADDONS_COMPONENTS_COUNT";
    EXPECT_TRUE(paid["cash"] > ignored["cash"] || paid["gems"] > ignored["gems"] ||
                paid["vehiclesSpawned"] > ignored["vehiclesSpawned"] ||
                StoredInt("chat", components) > StoredInt("ignored", components))
        << paid.dump() << "\n" << ignored.dump();

    // An aborted reply video leaves no claim to press: the run fails at the claim.
    PlayFresh("aborted", "closeWithoutReward", open + reply + claim + "90 quit\n", 1);
    EXPECT_EQ(StoredInt("aborted", "ACHIEVEMENT_UNBOX_OFFERS_PROGRESS"), 0);
    EXPECT_EQ(StoredInt("aborted", "OFFER_AD_COMPLETED"), 0);
}

}  // namespace
