// The built game's shop over the local store and the embedded backend (store rows need the
// device online), played headless with scripted presses: a gem pack
// bought from its row, and an operator's grant from a separate backend arriving in the game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/SqlitePreferenceStore.h"
#include "support/HeadlessGame.h"
#include "support/SeparateBackend.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;
using testing_support::SeparateBackend;

const std::string kList = "Canvas/TabLayer/ShopScreen/ScrollView/contentHolder";

// One headless run over DATA, online; its summary line, or a discarded value.
nlohmann::json Play(const fs::path& data, const std::vector<std::string>& more, double seconds) {
    testing_support::HeadlessGame game(data, data);
    game.SetOffline(false);
    game.SetSeed(3);
    const nlohmann::json summary = game.Play(seconds, "", more);
    EXPECT_EQ(game.Status(), 0) << game.Stderr();
    return summary;
}

int StoredInt(const fs::path& data, const std::string& key) {
    return platform::SqlitePreferenceStore(data / platform::SqlitePreferenceStore::DefaultFileName).GetInt(key);
}

TEST(ShopEndToEnd, Gems4BoughtFromItsRowIsPaidOnSuccessOnly) {
    struct Case {
        const char* answer;
        int gems;
    };
    for (const Case& c : {Case{"succeed", 1010}, Case{"cancel", 10}, Case{"fail", 10}}) {
        SCOPED_TRACE(c.answer);
        testing_support::TempDir dir;
        const fs::path data = dir / "data";
        fs::create_directories(data);
        std::ofstream(data / "store-settings.json") << "{\"answer\": \"" << c.answer << "\"}";
        // Only a success has a confirmation to close.
        const bool succeeds = c.gems > 10;
        // A first opening shows the bundles: the gem packs are one section button away.
        std::ofstream(dir / "play.txt") << "6.0 press Canvas/NavLayer/Nav/ShopButton\n"
                                        << "6.5 press Canvas/TabLayer/ShopScreen/NavBar/GemsButton\n"
                                        << "7.0 press " << kList << "/Gems4/buyWithMoneyButton\n"
                                        << (succeeds ? "8.0 press Canvas/PopupLayer/PurchaseCompletePopup/holder/okButton\n" : "");
        const nlohmann::json summary = Play(data, {"--script", (dir / "play.txt").string()}, 9);
        ASSERT_TRUE(summary.is_object()) << ReadWholeFile(data / "stderr.txt");
        EXPECT_EQ(summary["gems"], c.gems);
        EXPECT_EQ(StoredInt(data, "GEMS"), c.gems);
        const std::string record = ReadWholeFile(data / "store.jsonl");
        EXPECT_NE(record.find("\"key\":\"Gems4\""), std::string::npos) << record;
        EXPECT_EQ(record.find("\"request\":\"finish\"") != std::string::npos, succeeds) << record;
        const std::string log = ReadWholeFile(data / "log.txt");
        EXPECT_EQ(log.find("RewardItem: Gems4") != std::string::npos, succeeds) << log;
    }
}

// The operator grants gems and "RemoveAds" on the backend: the next start pays both once, and the
// grant leaves the backend only after it was paid and saved.
TEST(ShopEndToEnd, AnOperatorsGrantOfRemoveAdsArrivesAndRemovesTheAds) {
    testing_support::TempDir dir;
    SeparateBackend service(dir.Path());
    ASSERT_TRUE(service.Running()) << ReadWholeFile(dir / "backend.out");
    const fs::path data = dir / "phone";
    ASSERT_TRUE(Play(data, {"--backend", service.Url()}, 8).is_object());
    const std::vector<std::string> players = service.Players(dir.Path());
    ASSERT_EQ(players.size(), 1u);
    const std::string granted =
        service.Admin({"grant", players[0], R"({"gems":50,"purchaseList":["RemoveAds"]})"}, dir.Path());
    ASSERT_NE(granted.find("granted"), std::string::npos) << granted;
    const int gemsBefore = StoredInt(data, "GEMS");

    const nlohmann::json summary = Play(data, {"--backend", service.Url()}, 10);
    ASSERT_TRUE(summary.is_object());
    EXPECT_EQ(StoredInt(data, "PERMA_REMOVE_ADS"), 1);
    EXPECT_EQ(StoredInt(data, "GEMS"), gemsBefore + 50);
    EXPECT_NE(ReadWholeFile(data / "log.txt").find("RewardItem: RemoveAds"), std::string::npos);
    EXPECT_EQ(service.Admin({"get", players[0]}, dir.Path()).find("purchaseList"), std::string::npos) << "grant left on the backend";

    // A second start finds nothing more to pay.
    ASSERT_TRUE(Play(data, {"--backend", service.Url()}, 8).is_object());
    EXPECT_EQ(StoredInt(data, "GEMS"), gemsBefore + 50);
}

}  // namespace
