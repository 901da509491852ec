// The built game over the local store: a product bought through a screen's button, answers the
// store's settings file asks for, and transactions left unfinished by an earlier run (a kill
// before or after the grant) delivered at the next start and granted exactly once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/SqlitePreferenceStore.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace {

// Each test puts files into the fixture's data directory, runs the game through Play, then reads
// the outcome from the summary line, the preference database and the store's JSON files. The
// directory outlives a run, so another Play within a test acts as a restart of the same
// installation. Files have to be written before the Play that is meant to see them.
constexpr const char* kMinersTab = "Canvas/NavLayer/Nav/GenButton";
constexpr const char* kOfflineTab = "Canvas/TabLayer/MinersScreen/tabButtons/OfflineTab";
constexpr const char* kMakePermanent = "Canvas/TabLayer/MinersScreen/OfflineMinersButtons/buttonBoostMakePermanent";

using testing_support::ReadWholeFile;

class StoreEndToEnd : public ::testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, so no test plays a game that
    // isn't there.
    void SetUp() override { ASSERT_TRUE(game.Built()) << "glimmerfold is not built in " << GF_BINARY_DIR; }
    // Plays headless for SECONDS with SCRIPT; the summary line, or a discarded value when there is none.
    nlohmann::json Play(double seconds, const std::string& script = "") {
        const nlohmann::json summary = game.Play(seconds, script);
        status = game.Status();
        return summary;
    }
    // Replaces the whole file, and closes it on return so the text is on disk before the next
    // Play. The stream creates no directories: the data directory must already exist.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream out(data() / name);
        out << text;
    }
    void Settings(const std::string& json) { Write("store-settings.json", json); }
    // Leaves exactly one open transaction, local-1, in the given state; nextId is one past the id
    // in use.
    void Unfinished(const std::string& state) {
        Write("store-transactions.json",
              R"({"nextId": 2, "unfinished": [{"id": "local-1", "key": "Gems4", "state": ")" + state + "\"}]}");
    }
    std::string Transactions() { return ReadWholeFile(data() / "store-transactions.json"); }
    // Opens the database afresh for each read, so the value is what the ended run stored.
    int StoredInt(const std::string& key) { return platform::SqlitePreferenceStore(data() / "prefs.db").GetInt(key); }
    std::filesystem::path data() const { return game.Data(); }

    testing_support::TempDir dir;
    // Must stay declared after dir, whose path its initializer uses.
    testing_support::HeadlessGame game{dir.Path()};
    int status = -1;
};

// The order matters: each press opens the screen or sub-tab that holds the next button.
std::string BuyPermanentOfflineLevel() {
    return std::string("6.0 press ") + kMinersTab + "\n6.5 press " + kOfflineTab + "\n7.0 press " + kMakePermanent + "\n";
}

TEST_F(StoreEndToEnd, TheMinersScreensOfferIsBoughtOnSuccessOnly) {
    for (const char* answer : {"succeed", "cancel", "fail"}) {
        SCOPED_TRACE(answer);
        // Without this wipe the level bought under "succeed", which runs first, would still read 1
        // for "cancel" and "fail". The tutorial is finished afterwards because the wipe would
        // remove that too.
        std::filesystem::remove_all(data());
        testing_support::FinishTutorialInDataDir(data());
        Settings(std::string("{\"answer\": \"") + answer + "\", \"reason\": \"card declined\"}");
        ASSERT_TRUE(Play(9, BuyPermanentOfflineLevel()).is_object()) << game.Stderr();
        const bool succeeded = std::string(answer) == "succeed";
        EXPECT_EQ(StoredInt("PERMA_BOOST_OFFLINE_LEVEL"), succeeded ? 1 : 0);
        const std::string record = ReadWholeFile(data() / "store.jsonl");
        EXPECT_NE(record.find("\"key\":\"PermaOfflineLevels\""), std::string::npos) << record;
        EXPECT_EQ(record.find("\"request\":\"finish\"") != std::string::npos, succeeded) << record;
        EXPECT_EQ(Transactions().find("local-1"), std::string::npos) << "nothing left open";
    }
}

TEST_F(StoreEndToEnd, ASucceededTransactionLeftByAKillBeforeItsGrantIsGrantedOnceAtTheNextStart) {
    Unfinished("succeeded");
    const nlohmann::json first = Play(8);
    ASSERT_TRUE(first.is_object());
    // The 10 gems of a new player plus the 1000 of Gems4.
    EXPECT_EQ(first["gems"], 10 + 1000);
    EXPECT_EQ(Transactions().find("local-1"), std::string::npos);
    EXPECT_EQ(Play(8)["gems"], 10 + 1000);
}

TEST_F(StoreEndToEnd, ATransactionLeftByAKillAfterItsGrantIsFinishedWithoutASecondGrant) {
    Unfinished("succeeded");
    ASSERT_EQ(Play(8)["gems"], 1010);
    // The kill came after the save but before the store heard of the finish.
    Unfinished("succeeded");
    // The store's file offers local-1 as succeeded again, so only what the game itself saved can
    // prevent a second grant, which would give 2010.
    EXPECT_EQ(Play(8)["gems"], 1010);
    EXPECT_EQ(Transactions().find("local-1"), std::string::npos);
}

TEST_F(StoreEndToEnd, APendingPurchaseCompletedAfterARestartIsGrantedOnce) {
    Unfinished("pending");
    EXPECT_EQ(Play(8)["gems"], 10) << "still pending: nothing granted";
    // The transaction has to survive this run, as the next one completes it.
    EXPECT_NE(Transactions().find("local-1"), std::string::npos);
    Settings(R"({"pendingBecomes": "succeed"})");
    EXPECT_EQ(Play(8)["gems"], 1010);
    EXPECT_EQ(Play(8)["gems"], 1010);
}

}  // namespace
