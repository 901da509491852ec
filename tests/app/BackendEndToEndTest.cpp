#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/PlayerPrefKeys.h"
#include "persistence/VyTime.h"
#include "platform/Keychain.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/FinishedTutorial.h"
#include "support/HeadlessGame.h"
#include "support/SeparateBackend.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;
using testing_support::SeparateBackend;

const std::string kSharedDevice = "0123456789abcdef0123456789abcdef";
// Game seconds of a run: enough for the logos, the score upload and the first autosave with its
// upload; and of a short run, enough for the login and the cloud read.
constexpr double kUploadingRun = 128;
constexpr double kShortRun = 8;

// The game of one device over the backend; its files sit in the device's data directory.
testing_support::HeadlessGame Device(const fs::path& dataDir, testing_support::HeadlessGame::Store store) {
    testing_support::HeadlessGame game(dataDir, dataDir, store);
    game.SetOffline(false);
    game.SetSeed(7);
    return game;
}

// One game process over its data directory, to its end; answers the lines it logged this run.
std::string RunGame(const fs::path& dataDir, const std::string& backendUrl, double seconds) {
    testing_support::HeadlessGame game = Device(dataDir, testing_support::HeadlessGame::Store::PastTutorial);
    const std::string before = ReadWholeFile(dataDir / "log.txt");
    game.Play(seconds, "", {"--backend", backendUrl});
    EXPECT_EQ(game.Status(), 0) << game.Stderr();
    return ReadWholeFile(dataDir / "log.txt").substr(before.size());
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
    ASSERT_TRUE(service.Running()) << ReadWholeFile(dir / "backend.out");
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
    ASSERT_TRUE(service.Running()) << ReadWholeFile(dir / "backend.out");
    service.Admin({"set-title", "RequiredVersion", "999.0"}, dir.Path());
    const fs::path data = dir / "phone";
    testing_support::HeadlessGame game = Device(data, testing_support::HeadlessGame::Store::PastTutorial);
    // No desktop opener on the path: the store page is logged instead of opened.
    game.SetEnvironment("PATH", "");
    const nlohmann::json summary =
        game.Play(60, "7.0 press Canvas/PopupLayer/UpdatePrompt/Holder/StoreButton\n", {"--backend", service.Url()});
    EXPECT_EQ(game.Status(), 0) << game.Stderr();
    ASSERT_TRUE(summary.is_object()) << game.Stderr();
    EXPECT_LT(summary["gameSeconds"].get<double>(), 8.0);  // the button ended the run
    const std::string log = ReadWholeFile(data / "log.txt");
    EXPECT_NE(log.find("Update required: 999.0"), std::string::npos) << log;
    EXPECT_NE(log.find("Open URL: https://play.google.com/"), std::string::npos) << log;
    EXPECT_EQ(log.find("cannot press"), std::string::npos) << log;
}

// The game of one data directory with a script, to its end; answers its summary line.
nlohmann::json RunScripted(const fs::path& dataDir, const std::string& backendUrl, const std::string& script,
                           double seconds) {
    testing_support::HeadlessGame game = Device(dataDir, testing_support::HeadlessGame::Store::Untouched);
    const nlohmann::json summary = game.Play(seconds, script, {"--backend", backendUrl});
    EXPECT_EQ(game.Status(), 0) << game.Stderr();
    return summary;
}

// A copy of a data directory on a second device: the same login, its own device identifier,
// its local save a day newer than the cloud's, and gems of its own to tell the copies apart.
void CopyToSecondDevice(const fs::path& from, const fs::path& to, int gems) {
    fs::copy(from, to, fs::copy_options::recursive);
    platform::Keychain::InDataDir(to).Delete("deviceUniqueIdentifier");
    auto store = platform::SqlitePreferenceStore::OpenInDataDir(to);
    const platform::DateTime saved = VyTime::Parse(store->GetString(PlayerPrefKeys::LAST_TIME_SAVED, ""));
    store->SetString(PlayerPrefKeys::LAST_TIME_SAVED, VyTime::Serialize(saved.AddDays(1.0)));
    store->SetInt(PlayerPrefKeys::GEMS, gems);
    store->Save();
}

int StoredGems(const fs::path& dataDir) {
    return platform::SqlitePreferenceStore::OpenInDataDir(dataDir)->GetInt(PlayerPrefKeys::GEMS, -1);
}

// The case that used to hold the game behind its splash for good: a copy of the phone's data on
// a second device, its save newer than the cloud's that the phone uploaded since. The chooser
// comes up before the first start and either choice starts the game with the chosen copy.
TEST(BackendEndToEndTest, ASaveConflictBeforeTheStartReachesTheChooserAndEitherChoiceStartsTheGame) {
    testing_support::TempDir dir;
    SeparateBackend service(dir.Path());
    ASSERT_TRUE(service.Running()) << ReadWholeFile(dir / "backend.out");
    ShareDeviceId(dir / "phone");
    RunGame(dir / "phone", service.Url(), kUploadingRun);
    CopyToSecondDevice(dir / "phone", dir / "keeps_local", 777);
    CopyToSecondDevice(dir / "phone", dir / "takes_cloud", 777);
    RunGame(dir / "phone", service.Url(), kUploadingRun);  // the cloud moves on past the copies
    const int cloudGems = StoredGems(dir / "phone");
    ASSERT_NE(cloudGems, 777);

    const std::string chooser = "Canvas/PopupLayer/SyncConflictUI/Holder/";
    const nlohmann::json local =
        RunScripted(dir / "keeps_local", service.Url(), "6 press " + chooser + "Module1/UseLocalButton\n", 20);
    const std::string localLog = ReadWholeFile(dir / "keeps_local" / "log.txt");
    EXPECT_NE(localLog.find("PlayFab DataLoaded (ResolveConlictUseLocalSave)"), std::string::npos) << localLog;
    EXPECT_EQ(localLog.find("cannot press"), std::string::npos) << localLog;
    ASSERT_TRUE(local.is_object());
    EXPECT_EQ(local["gems"], 777);
    EXPECT_EQ(StoredGems(dir / "keeps_local"), 777);

    const nlohmann::json cloud =
        RunScripted(dir / "takes_cloud", service.Url(), "6 press " + chooser + "Module2/UseCloudButton\n", 20);
    const std::string cloudLog = ReadWholeFile(dir / "takes_cloud" / "log.txt");
    EXPECT_EQ(cloudLog.find("cannot press"), std::string::npos) << cloudLog;
    ASSERT_TRUE(cloud.is_object());
    EXPECT_EQ(cloud["gems"], cloudGems);
    EXPECT_EQ(StoredGems(dir / "takes_cloud"), cloudGems);
}

// The stand-ins' tokens are minted with this key, and the separate backend trusts it.
class ScopedIdentityProviderKey {
public:
    ScopedIdentityProviderKey() { setenv(kVariable, "glimmerfold-end-to-end-identity-provider-key", 1); }
    ~ScopedIdentityProviderKey() { unsetenv(kVariable); }
    ScopedIdentityProviderKey(const ScopedIdentityProviderKey&) = delete;
    ScopedIdentityProviderKey& operator=(const ScopedIdentityProviderKey&) = delete;

private:
    static constexpr const char* kVariable = "GLIMMERFOLD_TEST_IDP_KEY";
};

// One Facebook player, as the stand-in of the data directory answers for it.
void AsFacebookPlayer(const fs::path& dataDir, const std::string& subject) {
    fs::create_directories(dataDir);
    std::ofstream(dataDir / "services.json")
        << nlohmann::json{{"facebook", {{"outcome", "success"}, {"subject", subject}, {"name", "Ann Bee"}}}}.dump();
}

int StoredInt(const fs::path& dataDir, const char* key) {
    return platform::SqlitePreferenceStore::OpenInDataDir(dataDir)->GetInt(key, -1);
}

// The consent question a backend without a country asks, answered at once.
const std::string kConsent = "6 press Canvas/PopupLayer/ConsentPopup/Holder/Page1/YesButton\n";
// Cash that only the phone's game has, to tell its copy from a fresh one.
const std::string kTapsOnTheCoin = "7 tap 270 450\n7.5 tap 270 450\n8 tap 270 450\n";
const std::string kChooser = "Canvas/PopupLayer/SyncConflictUI/Holder/";

// The player's way to the social login from game time `from` on: the Fame tab, its
// leaderboard, the friends board's Facebook button.
std::string FacebookLoginFromTheBoard(int from) {
    const std::string board = "Canvas/TabLayer/FameScreen/LeaderboardTab/LeaderboardUI/";
    return std::to_string(from) + " press Canvas/NavLayer/Nav/AchButton\n" + std::to_string(from + 1) +
           " press Canvas/TabLayer/FameScreen/LeaderboardButton\n" + std::to_string(from + 2) + " press " + board +
           "FriendsButton\n" + std::to_string(from + 3) + " press " + board + "LoginHolderFriends/FacebookLoginButton\n";
}

// A first Facebook login links the device's account (which had no cloud copy yet, and the
// chooser still asks: the player keeps the phone's game); the same identity on a second device
// moves that device to the account (the identity is claimed) and its cloud copy lands in the store.
TEST(BackendEndToEndTest, AFacebookLoginLinksTheAccountAndASecondDeviceTakesItsCloudCopy) {
    testing_support::TempDir dir;
    const ScopedIdentityProviderKey key;
    SeparateBackend service(dir.Path());
    ASSERT_TRUE(service.Running()) << ReadWholeFile(dir / "backend.out");

    testing_support::FinishTutorialInDataDir(dir / "phone");
    AsFacebookPlayer(dir / "phone", "fb-ann");
    const nlohmann::json phone =
        RunScripted(dir / "phone", service.Url(),
                    kConsent + kTapsOnTheCoin + FacebookLoginFromTheBoard(9) + "17 press " + kChooser + "Module1/UseLocalButton\n",
                    kUploadingRun);
    const std::string phoneLog = ReadWholeFile(dir / "phone" / "log.txt");
    EXPECT_NE(phoneLog.find("PlayFab Facebook link success"), std::string::npos) << phoneLog;
    EXPECT_EQ(phoneLog.find("cannot press"), std::string::npos) << phoneLog;
    EXPECT_EQ(StoredInt(dir / "phone", "LoggedInWithFacebook"), 1);
    EXPECT_EQ(StoredInt(dir / "phone", "HAS_CLAIMED_FB_LOGIN_GEMS"), 1);
    EXPECT_NE(ReadWholeFile(dir / "phone" / "social.jsonl").find("fb-ann"), std::string::npos);
    ASSERT_TRUE(phone.is_object());
    ASSERT_GT(phone["cash"].get<double>(), 0.0);
    EXPECT_EQ(phone["gems"], StoredGems(dir / "phone"));
    // The next start logs in through Facebook by itself and uploads the phone's game.
    const std::string nextStart = RunGame(dir / "phone", service.Url(), kUploadingRun);
    EXPECT_NE(nextStart.find("PlayFab LoginWithFacebook"), std::string::npos) << nextStart;
    const int phoneGems = StoredGems(dir / "phone");
    EXPECT_EQ(service.Players(dir.Path()).size(), 1U);

    // The same player past the tutorial on the tablet too, so the Fame tab is open to them.
    testing_support::FinishTutorialInDataDir(dir / "tablet");
    AsFacebookPlayer(dir / "tablet", "fb-ann");
    const nlohmann::json tablet = RunScripted(
        dir / "tablet", service.Url(),
        kConsent + FacebookLoginFromTheBoard(7), 24);
    const std::string tabletLog = ReadWholeFile(dir / "tablet" / "log.txt");
    EXPECT_NE(tabletLog.find("PlayFab LinkedAccountAlreadyClaimed"), std::string::npos) << tabletLog;
    // A device that never synced takes the account's copy without asking.
    EXPECT_NE(tabletLog.find("PlayFab New Game"), std::string::npos) << tabletLog;
    EXPECT_EQ(tabletLog.find("cannot press"), std::string::npos) << tabletLog;
    ASSERT_TRUE(tablet.is_object());
    EXPECT_EQ(tablet["gems"], phoneGems);
    EXPECT_EQ(tablet["cash"], phone["cash"]);
    EXPECT_EQ(StoredGems(dir / "tablet"), phoneGems);
    EXPECT_EQ(StoredInt(dir / "tablet", "LoggedInWithFacebook"), 1);
}

}  // namespace
