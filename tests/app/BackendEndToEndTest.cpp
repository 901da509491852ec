#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Keychain.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/SeparateBackend.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::SeparateBackend;
using testing_support::Spawn;
using testing_support::Wait;
using testing_support::kBinaryDir;

const std::string kSharedDevice = "0123456789abcdef0123456789abcdef";
// Game seconds of a run: enough for the logos, the score upload and the first autosave with its
// upload; and of a short run, enough for the login and the cloud read.
const std::string kUploadingRun = "128";
const std::string kShortRun = "8";

// One game process over its data directory, to its end; answers the lines it logged this run.
std::string RunGame(const fs::path& dataDir, const std::string& backendUrl, const std::string& seconds) {
    fs::create_directories(dataDir);
    const std::string before = ReadFile(dataDir / "log.txt");
    const pid_t pid = Spawn({(kBinaryDir / "glimmerfold").string(), "--headless", "--seed", "7", "--backend", backendUrl,
                             "--data-dir", dataDir.string(), "--seconds", seconds},
                            dataDir / "run.out");
    EXPECT_EQ(Wait(pid), 0) << ReadFile(dataDir / "run.out");
    return ReadFile(dataDir / "log.txt").substr(before.size());
}

// Two installs that log in with one device id, as one player's reinstall or second phone would.
void ShareDeviceId(const fs::path& dataDir) {
    fs::create_directories(dataDir);
    platform::Keychain::InDataDir(dataDir).Set("deviceID", kSharedDevice);
}

// Two installs of one player (a reinstall, a second phone) log in with one device id into one
// separate backend, each with its own data directory.
TEST(BackendEndToEndTest, TwoInstallsOfOnePlayerOverASeparateBackend) {
    testing_support::TempDir dir;
    SeparateBackend service(dir.Path());
    ASSERT_TRUE(service.Running()) << ReadFile(dir / "backend.out");
    ShareDeviceId(dir / "phone");
    ShareDeviceId(dir / "tablet");
    // The phone's player has tapped and claimed the first star of the tap achievement.
    {
        platform::SqlitePreferenceStore store(dir / "phone" / platform::SqlitePreferenceStore::DefaultFileName);
        store.SetString("ACHIEVEMENT_TAP_PROGRESS", "12345");
        store.SetInt("ACHIEVEMENT_TAP_LAST_UNREWARDED", 1);
        store.SetInt("ACHIEVEMENT_TAP_HIGHEST_UNLOCKED", 1);
    }

    // The phone creates the account, submits its score and uploads its copy.
    const std::string phone = RunGame(dir / "phone", service.Url(), kUploadingRun);
    EXPECT_NE(phone.find("PlayFab login success"), std::string::npos) << phone;
    EXPECT_EQ(phone.find("PlayFab Skip"), std::string::npos);
    EXPECT_EQ(phone.find(kSharedDevice), std::string::npos);  // the login credential stays out of the log

    const std::vector<std::string> players = service.Players(dir.Path());
    ASSERT_EQ(players.size(), 1u);
    const nlohmann::json player = nlohmann::json::parse(service.Admin({"get", players[0]}, dir.Path()), nullptr, false);
    ASSERT_TRUE(player.is_object());
    EXPECT_GE(player.value("dataVersion", 0), 1) << player.dump(2);
    EXPECT_TRUE(player["data"].contains("data"));
    EXPECT_TRUE(player["data"].contains("LAST_TIME_SAVED"));
    EXPECT_TRUE(player["data"].contains("DeviceList"));
    EXPECT_TRUE(player["statistics"].contains("LifetimeEarningAndroid")) << player.dump(2);

    // The tablet never synced: it takes the phone's copy without asking.
    const std::string tablet = RunGame(dir / "tablet", service.Url(), kShortRun);
    EXPECT_NE(tablet.find("PlayFab New Game"), std::string::npos) << tablet;
    EXPECT_EQ(service.Players(dir.Path()).size(), 1u);
    {
        // The achievements came with the copy.
        const auto store = platform::SqlitePreferenceStore::OpenInDataDir(dir / "tablet");
        EXPECT_EQ(store->GetString("ACHIEVEMENT_TAP_PROGRESS"), "12345");
        EXPECT_EQ(store->GetInt("ACHIEVEMENT_TAP_LAST_UNREWARDED"), 1);
        EXPECT_EQ(store->GetInt("ACHIEVEMENT_TAP_HIGHEST_UNLOCKED"), 1);
    }

    // The phone uploaded last: its own copy stays.
    const std::string phoneAgain = RunGame(dir / "phone", service.Url(), kShortRun);
    EXPECT_NE(phoneAgain.find("PlayFab Same Device"), std::string::npos) << phoneAgain;
    EXPECT_EQ(phoneAgain.find("PlayFab New Game"), std::string::npos);
}

// An outdated client: the operator asks for a newer version, the game shows the update popup
// and stops there; its button opens the store page (logged, with no desktop opener on the
// path) and ends the run long before its own end.
TEST(BackendEndToEndTest, AnOutdatedClientStopsAtTheUpdatePopupWhoseButtonQuits) {
    testing_support::TempDir dir;
    SeparateBackend service(dir.Path());
    ASSERT_TRUE(service.Running()) << ReadFile(dir / "backend.out");
    service.Admin({"set-title", "RequiredVersion", "999.0"}, dir.Path());
    const fs::path data = dir / "phone";
    fs::create_directories(data);
    std::ofstream(dir / "play.txt") << "7.0 press Canvas/PopupLayer/UpdatePrompt/Holder/StoreButton\n";
    const std::string command = "/usr/bin/env PATH= " + (kBinaryDir / "glimmerfold").string() +
                                " --headless --seed 7 --backend " + service.Url() + " --data-dir " + data.string() +
                                " --seconds 60 --script " + (dir / "play.txt").string() + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 0) << output;
    const nlohmann::json summary = nlohmann::json::parse(output, nullptr, false);
    ASSERT_TRUE(summary.is_object()) << output;
    EXPECT_LT(summary["gameSeconds"].get<double>(), 8.0);  // the button ended the run
    const std::string log = ReadFile(data / "log.txt");
    EXPECT_NE(log.find("Update required: 999.0"), std::string::npos) << log;
    EXPECT_NE(log.find("Open URL: https://play.google.com/"), std::string::npos) << log;
    EXPECT_EQ(log.find("cannot press"), std::string::npos) << log;
}

}  // namespace
