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
#include "support/TempDir.h"

namespace {

constexpr const char* kMinersTab = "Canvas/NavLayer/Nav/GenButton";
constexpr const char* kOfflineTab = "Canvas/TabLayer/MinersScreen/tabButtons/OfflineTab";
constexpr const char* kMakePermanent = "Canvas/TabLayer/MinersScreen/OfflineMinersButtons/buttonBoostMakePermanent";

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class StoreEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(binary)) << "glimmerfold is not built in " << GF_BINARY_DIR;
        std::filesystem::create_directories(data());
    }

    // Plays headless for SECONDS with SCRIPT; the summary line, or null when there is none.
    nlohmann::json Play(double seconds, const std::string& script = "") {
        std::ofstream(dir / "play.txt") << script;
        // A script ends the run when it runs out, so a run without input plays none.
        const std::string scripted = script.empty() ? "" : " --script " + (dir / "play.txt").string();
        const std::string command = binary.string() + " --offline --seed 1 --headless --seconds " + std::to_string(seconds) +
                                    " --data-dir " + data().string() + scripted + " 2>" + (dir / "stderr.txt").string();
        FILE* pipe = popen(command.c_str(), "r");
        std::string out;
        if (pipe == nullptr) return nullptr;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
        status = WEXITSTATUS(pclose(pipe));
        return nlohmann::json::parse(out, nullptr, false);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream out(data() / name);
        out << text;
    }
    void Settings(const std::string& json) { Write("store-settings.json", json); }
    void Unfinished(const std::string& state) {
        Write("store-transactions.json",
              R"({"nextId": 2, "unfinished": [{"id": "local-1", "key": "Gems4", "state": ")" + state + "\"}]}");
    }
    std::string Transactions() { return ReadFile(data() / "store-transactions.json"); }
    int StoredInt(const std::string& key) { return platform::SqlitePreferenceStore(data() / "prefs.db").GetInt(key); }
    std::filesystem::path data() const { return dir / "data"; }

    const std::filesystem::path binary = std::filesystem::path(GF_BINARY_DIR) / "glimmerfold";
    testing_support::TempDir dir;
    int status = -1;
};

std::string BuyPermanentOfflineLevel() {
    return std::string("6.0 press ") + kMinersTab + "\n6.5 press " + kOfflineTab + "\n7.0 press " + kMakePermanent + "\n";
}

TEST_F(StoreEndToEnd, TheMinersScreensOfferIsBoughtOnSuccessOnly) {
    for (const char* answer : {"succeed", "cancel", "fail"}) {
        SCOPED_TRACE(answer);
        std::filesystem::remove_all(data());
        std::filesystem::create_directories(data());
        Settings(std::string("{\"answer\": \"") + answer + "\", \"reason\": \"card declined\"}");
        ASSERT_TRUE(Play(9, BuyPermanentOfflineLevel()).is_object()) << ReadFile(dir / "stderr.txt");
        const bool succeeded = std::string(answer) == "succeed";
        EXPECT_EQ(StoredInt("PERMA_BOOST_OFFLINE_LEVEL"), succeeded ? 1 : 0);
        const std::string record = ReadFile(data() / "store.jsonl");
        EXPECT_NE(record.find("\"key\":\"PermaOfflineLevels\""), std::string::npos) << record;
        EXPECT_EQ(record.find("\"request\":\"finish\"") != std::string::npos, succeeded) << record;
        EXPECT_EQ(Transactions().find("local-1"), std::string::npos) << "nothing left open";
    }
}

TEST_F(StoreEndToEnd, ASucceededTransactionLeftByAKillBeforeItsGrantIsGrantedOnceAtTheNextStart) {
    Unfinished("succeeded");
    const nlohmann::json first = Play(8);
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["gems"], 10 + 1000);
    EXPECT_EQ(Transactions().find("local-1"), std::string::npos);
    EXPECT_EQ(Play(8)["gems"], 10 + 1000);
}

TEST_F(StoreEndToEnd, ATransactionLeftByAKillAfterItsGrantIsFinishedWithoutASecondGrant) {
    Unfinished("succeeded");
    ASSERT_EQ(Play(8)["gems"], 1010);
    // The kill came after the save but before the store heard of the finish.
    Unfinished("succeeded");
    EXPECT_EQ(Play(8)["gems"], 1010);
    EXPECT_EQ(Transactions().find("local-1"), std::string::npos);
}

TEST_F(StoreEndToEnd, APendingPurchaseCompletedAfterARestartIsGrantedOnce) {
    Unfinished("pending");
    EXPECT_EQ(Play(8)["gems"], 10) << "still pending: nothing granted";
    EXPECT_NE(Transactions().find("local-1"), std::string::npos);
    Settings(R"({"pendingBecomes": "succeed"})");
    EXPECT_EQ(Play(8)["gems"], 1010);
    EXPECT_EQ(Play(8)["gems"], 1010);
}

}  // namespace
