// The built game over its stores: a premium spin's reward left unclaimed by a run that ended
// mid-spin is paid at the next start, once; the starter offer from its popup to a restart; the
// free spin from the shop's casino section, paid on claim; an ad-boost video through the ad
// stand-in.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>

#include "engine/Engine.h"
#include "persistence/SaveGameManager.h"
#include "platform/PlayerPrefs.h"
#include "platform/SqlitePreferenceStore.h"
#include "shop/LimitedOffers.h"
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

// The starter offer pops up when the miners tab or the shop tab is closed through the bottom bar
// once its miner is within reach, counts down from 48 hours, and bought through the store stand-in
// gives the auto tapper and 75 gems; after a restart it is gone.
TEST_F(CasinoAndAdsEndToEnd, TheStarterOfferPopsUpAfterATabClosesAndIsGoneOnceBought) {
    for (const char* tabButton : {"Canvas/NavLayer/Nav/GenButton", "Canvas/NavLayer/Nav/ShopButton"}) {
        SCOPED_TRACE(tabButton);
        testing_support::TempDir caseDir;
        testing_support::HeadlessGame player{caseDir.Path()};
        const auto stored = [&](const char* key) { return platform::SqlitePreferenceStore(player.Data() / "prefs.db").GetInt(key); };
        // A bundle's buy button works only while the device is online.
        player.SetOffline(false);
        const nlohmann::json first = player.Play(8);
        ASSERT_TRUE(first.is_object()) << player.Stderr();
        const int gems = first["gems"];
        {
            platform::SqlitePreferenceStore store(player.Data() / "prefs.db");
            store.SetString("CASH", "1e15");
            store.Save();
        }
        const std::string popup = "Canvas/PopupLayer/LimitedOfferPopup";
        const std::string script = std::string("8.0 press ") + tabButton + "\n9.0 press " + tabButton + "\n" +
                                   "10.5 press " + popup + "/Holder/StarterBundle/BuyButton\n";
        const nlohmann::json bought = player.Play(13, script);
        ASSERT_TRUE(bought.is_object()) << player.Stderr();
        EXPECT_EQ(stored("HAS_SEEN_STARTER_BUNDLE"), 1);
        EXPECT_EQ(stored("HAS_PURCHASED_STARTER_BUNDLE"), 1);
        EXPECT_EQ(stored("PERMA_BOOST_AUTO_MINER"), 1);
        EXPECT_EQ(bought["gems"], gems + 75);
        EXPECT_NE(ReadWholeFile(player.Data() / "store.jsonl").find("StarterBundle"), std::string::npos);
        {
            // Started a few seconds ago, out of its 48 hours: read with the game's clock and store.
            engine::Engine clock;
            auto store = std::make_shared<platform::SqlitePreferenceStore>(player.Data() / "prefs.db");
            platform::PlayerPrefs::Scope scope(store);
            const int remaining = LimitedOffers().RemainingSeconds(LimitedOffers::Offer::Starter);
            EXPECT_LE(remaining, 172'800);
            EXPECT_GT(remaining, 172'800 - 120);
        }

        const nlohmann::json restarted = player.Play(8);
        EXPECT_EQ(restarted["gems"], gems + 75);
        EXPECT_EQ(stored("PERMA_BOOST_AUTO_MINER"), 1);
    }
}

// The first standard spin of the day, from the shop's casino section: the machine rolls, and only
// the claim pays what it shows. Two players in the same state play the same run (the roll is
// seeded), one claims and one leaves before the claim.
TEST_F(CasinoAndAdsEndToEnd, TheFreeSpinFromTheShopsCasinoIsPaidOnClaim) {
    testing_support::TempDir otherDir;
    testing_support::HeadlessGame unclaimed{otherDir.Path()};
    const std::string list = "Canvas/TabLayer/ShopScreen/ScrollView/contentHolder";
    const std::string machine = "Canvas/PopupLayer/SlotMachine";
    const std::string spin = "8.0 press Canvas/NavLayer/Nav/ShopButton\n"
                             "8.5 press Canvas/TabLayer/ShopScreen/NavBar/CasinoButton\n"
                             "9.0 press " + list + "/CasinoSection/Standard/FreeButton\n"
                             "10.5 press " + machine + "/SpinHolder/FreeSpinButton\n";
    const std::string claim = "13.5 press " + machine + "/BottomHolder/ClaimButton\n";
    nlohmann::json summaries[2];
    int outcome = -1;
    for (int claimed = 0; claimed < 2; ++claimed) {
        testing_support::HeadlessGame& player = claimed == 1 ? game : unclaimed;
        ASSERT_TRUE(player.Play(4).is_object()) << player.Stderr();
        {
            // A player who owns what the perma bundles hold sees the shop's casino button, and has
            // seen the casino's tutorial.
            platform::SqlitePreferenceStore store(player.Data() / "prefs.db");
            for (const auto& [key, value] : {std::pair{"PERMA_BOOST_AUTO_MINER", 4}, {"MAX_FREE_GEMS", 5},
                                             {"PERMA_BOOST_COINS_WITH_CASH", 1}, {"PERMA_BOOST_OFFLINE_LEVEL", 1},
                                             {"HasSeenCasinoTutorial", 1}}) {
                store.SetInt(key, value);
            }
            store.Save();
        }
        summaries[claimed] = player.Play(15, spin + (claimed == 1 ? claim : ""));
        ASSERT_TRUE(summaries[claimed].is_object()) << player.Stderr();
        std::smatch rolled;
        const std::string log = player.Stderr();
        ASSERT_TRUE(std::regex_search(log, rolled, std::regex("Standard Reward: ([0-5])"))) << log;
        if (outcome >= 0) EXPECT_EQ(std::stoi(rolled[1]), outcome);
        outcome = std::stoi(rolled[1]);
        EXPECT_EQ(platform::SqlitePreferenceStore(player.Data() / "prefs.db").GetInt("FREE_SPIN_AVAILABLE", -1), 0);
    }
    const nlohmann::json& kept = summaries[0];
    const nlohmann::json& paid = summaries[1];
    switch (outcome) {
        case 0:
        case 4:
            EXPECT_GT(paid["cash"].get<double>(), kept["cash"].get<double>() * 2.0);
            break;
        case 5:
            EXPECT_GT(paid["gems"].get<int>(), kept["gems"].get<int>());
            break;
        case 1:
            EXPECT_GT(paid["vehiclesSpawned"].get<int>(), kept["vehiclesSpawned"].get<int>());
            break;
        default: {
            // A production or tap-value boost: the running boost and its time left are stored.
            auto boostTime = [](const testing_support::HeadlessGame& player) {
                return platform::SqlitePreferenceStore(player.Data() / "prefs.db").GetFloat("currentBoostTime");
            };
            EXPECT_GT(boostTime(game), boostTime(unclaimed));
            break;
        }
    }
}

// The ad boost's video, watched through the ad stand-in told to have one ready: the boost runs
// four hours from now.
TEST_F(CasinoAndAdsEndToEnd, AnAdBoostVideoWatchedThroughTheStandInAddsFourHours) {
    // A video is ready only while the device is online.
    game.SetOffline(false);
    ASSERT_TRUE(Play(4).is_object()) << game.Stderr();
    std::ofstream(data() / "services.json")
        << nlohmann::json{{"ads", {{"availability", "ready"}, {"outcome", "rewardThenClose"}}}}.dump();
    const std::string popup = "Canvas/PopupLayer/AdBoostPopup";
    const nlohmann::json watched = Play(20, "8.0 press Canvas/HomeLayer/TopBar/CryptoValueHolder\n"
                                            "9.5 press " + popup + "/Holder/WatchButton\n");
    ASSERT_TRUE(watched.is_object()) << game.Stderr();
    EXPECT_EQ(StoredInt("VIDEOS_WATCHED"), 1);
    EXPECT_EQ(StoredInt("DAILY_ENGAGEMENT_ADBOOST_TRACKED"), 1);
    const std::string ads = ReadWholeFile(data() / "ads.jsonl");
    EXPECT_NE(ads.find("rewarded"), std::string::npos) << ads;
    // The game's clock and store, read in this process.
    engine::Engine clock;
    auto store = std::make_shared<platform::SqlitePreferenceStore>(data() / "prefs.db");
    platform::PlayerPrefs::Scope scope(store);
    const int remaining = SaveGameManager::GetAdBoostRemainingSeconds();
    EXPECT_LE(remaining, 4 * 3600);
    EXPECT_GT(remaining, 4 * 3600 - 120);
}

}  // namespace
