// The built game over its stores: a premium spin's reward left unclaimed by a run that ended
// mid-spin is paid at the next start, once; the starter offer from its popup to a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "platform/SqlitePreferenceStore.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace {

using testing_support::ReadWholeFile;

class CasinoAndAdsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Built()) << "glimmerfold is not built in " << GF_BINARY_DIR; }
    nlohmann::json Play(double seconds, const std::string& script = "") { return game.Play(seconds, script); }
    int StoredInt(const std::string& key) { return platform::SqlitePreferenceStore(data() / "prefs.db").GetInt(key); }
    std::filesystem::path data() const { return game.Data(); }

    testing_support::TempDir dir;
    testing_support::HeadlessGame game{dir.Path()};
};

TEST_F(CasinoAndAdsEndToEnd, APremiumRewardLeftByARunThatEndedMidSpinIsPaidOnceAtTheNextStart) {
    const nlohmann::json first = Play(8);
    ASSERT_TRUE(first.is_object()) << game.Stderr();
    const int gems = first["gems"];
    {
        // What a run killed during the premium machine's spin leaves: the rolled jackpot, unpaid.
        platform::SqlitePreferenceStore store(data() / "prefs.db");
        store.SetInt("CASINO_PENDING_PREMIUM_REWARD", 6);
        store.Save();
    }
    EXPECT_EQ(Play(8)["gems"], gems + 500);
    EXPECT_EQ(StoredInt("CASINO_PENDING_PREMIUM_REWARD"), 0);
    EXPECT_EQ(Play(8)["gems"], gems + 500);
}

// The starter offer pops up when the miners tab closes once its miner is within reach, counts down
// from 48 hours on the home screen, and bought through the store stand-in gives the auto tapper and
// 75 gems; after a restart it is gone.
TEST_F(CasinoAndAdsEndToEnd, TheStarterOfferPopsUpAfterTheMinersTabAndIsGoneOnceBought) {
    // A bundle's buy button works only while the device is online.
    game.SetOffline(false);
    const nlohmann::json first = Play(8);
    ASSERT_TRUE(first.is_object()) << game.Stderr();
    const int gems = first["gems"];
    {
        platform::SqlitePreferenceStore store(data() / "prefs.db");
        store.SetString("CASH", "1e15");
        store.Save();
    }
    const std::string popup = "Canvas/PopupLayer/LimitedOfferPopup";
    const std::string script = "8.0 press Canvas/NavLayer/Nav/GenButton\n"
                               "9.0 press Canvas/NavLayer/Nav/GenButton\n"
                               "10.5 press " + popup + "/Holder/StarterBundle/BuyButton\n";
    const nlohmann::json bought = Play(13, script);
    ASSERT_TRUE(bought.is_object()) << game.Stderr();
    EXPECT_EQ(StoredInt("HAS_SEEN_STARTER_BUNDLE"), 1);
    EXPECT_FALSE(platform::SqlitePreferenceStore(data() / "prefs.db").GetString("TIMER_STARTER_BUNDLE").empty());
    EXPECT_EQ(StoredInt("HAS_PURCHASED_STARTER_BUNDLE"), 1);
    EXPECT_EQ(StoredInt("PERMA_BOOST_AUTO_MINER"), 1);
    EXPECT_EQ(bought["gems"], gems + 75);
    EXPECT_NE(ReadWholeFile(data() / "store.jsonl").find("StarterBundle"), std::string::npos);

    const nlohmann::json restarted = Play(8);
    EXPECT_EQ(restarted["gems"], gems + 75);
    EXPECT_EQ(StoredInt("PERMA_BOOST_AUTO_MINER"), 1);
}

}  // namespace
