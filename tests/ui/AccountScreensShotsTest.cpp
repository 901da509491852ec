// The account, conflict and leaderboard screens as a player sees them, from the game running in
// its offscreen window against the real service; one PNG each under the build's
// screenshots/account_screens. A shot fails when any text on it is laid out larger than its box.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "TextBoxes.h"
#include "app/Scene1.h"
#include "backend/TestIdentityProvider.h"
#include "core/GameCore.h"
#include "core/LargeNumberConverter.h"
#include "core/IntroLogos.h"
#include "engine/Engine.h"
#include "engine/scene/SceneData.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "persistence/CloudConflictRule.h"
#include "persistence/AppleSignInHandler.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/VyNetwork.h"
#include "norvane/UserConsentState.h"
#include "platform/DeviceInfo.h"
#include "platform/LocalSocialClient.h"
#include "support/AudioRecorder.h"
#include "support/BackendClientWorld.h"
#include "support/FinishedTutorial.h"
#include "support/LiveBackend.h"
#include "support/LogCapture.h"
#include "support/PngImage.h"
#include "support/ScopedPreferenceStore.h"
#include "ui/CloudBackupPopup.h"
#include "ui/FameUI.h"
#include "ui/GameUIManager.h"
#include "ui/LeaderboardUI.h"
#include "ui/SyncConflictUI.h"

namespace {

using engine::scene::ResolvePath;

// Signs a login token for the given identity with the live backend's own key, valid for one hour
// from now. Only subject, name and friends go into it; the identity's fourth field stays out. The
// kind defaults to Facebook, so only the Apple client names its own.
std::string Mint(const platform::SocialIdentity& identity, backend::IdentityKind kind = backend::IdentityKind::Facebook) {
    const backend::TestIdentityProvider provider(testing_support::LiveBackend::kIdentityKey);
    return provider.Mint(kind, {identity.subject, identity.name, identity.friends},
                         std::chrono::system_clock::now() + std::chrono::hours(1));
}

class AccountScreensShotsTest : public ::testing::Test {
protected:
    // The sign-in clients and the reachability answer are in place before the scene loads, because
    // the constructor ends by waiting for a finished login.
    AccountScreensShotsTest() {
        // An iPhone, so that the backup popup shows its Sign in with Apple states too.
        platform::DeviceInfo::SetPlatform("iOS");
        platform::StandInSettings appleAnn;
        appleAnn.identity = {"apple-ann", "Ann Bee", {}, "ann@example.org"};
        apple = std::make_shared<platform::LocalAppleSignInClient>(
            appleAnn,
            [](const std::string&, const platform::SocialIdentity& who) { return Mint(who, backend::IdentityKind::Apple); },
            platform::StandInRecord());
        AppleSignInHandler::SetPlatformClient(apple);
        VyNetwork::SetReachabilitySource([] { return true; });
        VyNetwork::InternetReachable = true;
        platform::StandInSettings ann;
        ann.identity = {"fb-ann", "Ann Bee", {}, ""};
        // The friends fb-0 to fb-8 are the same subjects the rivals below log in with, so the
        // friends board has rows to show.
        for (int i = 0; i < 9; ++i) ann.identity.friends.push_back("fb-" + std::to_string(i));
        social = std::make_shared<platform::LocalSocialClient>(
            ann, [](const std::string&, const platform::SocialIdentity& who) { return Mint(who); }, platform::StandInRecord(),
            platform::StandInRecord());
        PlayFabHandler::SetSocialClient(social);
        // Rivals on both platforms, some with names a row must hold.
        const char* names[] = {"Satoshi's Cousin", "<b>Mega</b> Miner", "Hash Hannah", "Block Bert", "Lena Ledger",
                               "Gigawatt Greta", "Coin Carl", "Mia Mempool", "Ralf Rig"};
        // Each rival goes through the service's own calls: a login that creates the account, then
        // name, avatar and score under the ticket of that login. Every rival also names fb-ann as
        // a friend, so the friendship holds from both sides.
        for (int i = 0; i < 9; ++i) {
            const std::string subject = "fb-" + std::to_string(i);
            const nlohmann::json login = live.Post(
                "/login/facebook", {{"accessToken", Mint({subject, names[i], {"fb-ann"}, ""})}, {"createAccount", true}});
            const std::string ticket = login.value("sessionTicket", "");
            live.Post("/profile/display-name", {{"displayName", names[i]}}, ticket);
            // The avatar is two digits: the first alternates between 1 and 2, the second runs from
            // 1 to 6. Rival 0 gets "11", rival 7 gets "22".
            live.Post("/profile/avatar", {{"avatarUrl", std::to_string(1 + i % 2) + std::to_string(1 + i % 6)}}, ticket);
            // The cash halves from rival to rival, from 9.5e15 for rival 0 to about 3.7e13 for
            // rival 8, before it is converted to the short form. Even rivals post to the Android
            // board and odd ones to the other, five and four in all.
            live.Post("/functions/execute",
                      {{"functionName", "SubmitScoreNew"},
                       {"functionParameter",
                        {{"cash", LargeNumberConverter::ConvertNumberToShortInt(9.5e15 / (1 << i))}, {"leaderboardID", i % 2 == 0 ? "LifetimeEarningAndroid" : "LifetimeEarning2"}}},
                       {"generatePlayStreamEvent", false}},
                      ticket);
        }
        IntroLogos::wasShown = true;
        // A player past the first-run tutorial and the privacy question, either of which would
        // cover every screen.
        testing_support::FinishTutorial();
        UserConsentState::Save(UserConsentStates::ConsentGivenYes);
        world.RegisterScene("scene1", app::BuildScene1);
        world.LoadScene("scene1");
        // The start of the game and the login take an unknown number of frames, so frames are
        // pumped until both flags hold, for 20 seconds at most. The instances are tested for null
        // first because they may not exist in the first frames.
        testing_support::PumpUntil(
            [] {
                return GameCore::instance != nullptr && GameCore::instance->gameStarted && PlayFabHandler::instance != nullptr &&
                       PlayFabHandler::instance->isLoggedIn;
            },
            &world, std::chrono::seconds(20));
        board = ResolvePath("Canvas/TabLayer/FameScreen/LeaderboardTab/LeaderboardUI")->GetComponent<LeaderboardUI>();
    }
    // The clients were handed over through static functions and would outlast this fixture. The
    // body runs before the members are destroyed, so they are let go while the world and the
    // backend still exist.
    ~AccountScreensShotsTest() override {
        PlayFabHandler::SetSocialClient(nullptr);
        AppleSignInHandler::SetPlatformClient(nullptr);
    }

    // Runs game time in steps of a sixtieth of a second: 1.0 gives 60 frames, 2.0 gives 120.
    // Draining the queue in each frame brings in work posted to the main thread, and presenting
    // each frame leaves the window showing the latest one when Shoot saves it.
    void Settle(double seconds = 1.0) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            world.RunFrame(1.0f / 60.0f);
            platform::MainThreadQueue::DrainPending();
            window.Present();
        }
    }
    // Saves the window, reads the file back as a PNG and reports each badly fitting text under the
    // name of the shot. A failed save returns from this helper only, so the test goes on to its
    // next shot.
    void Shoot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(GF_BINARY_DIR) / "screenshots" / "account_screens";
        std::filesystem::create_directories(dir);
        const std::filesystem::path file = dir / (name + ".png");
        ASSERT_TRUE(window.SaveScreenshot(file));
        EXPECT_TRUE(testing_support::PngImage(file).Ok());
        for (const std::string& line : screens_test::TextsOutsideTheirBox(world)) ADD_FAILURE() << name << ": " << line;
    }

    const platform::DeviceInfo::Scope device;
    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    // Members are destroyed in reverse order, so the engine goes before the store, log and audio
    // recorder declared above it.
    engine::Engine world;
    testing_support::LiveBackend live;
    engine::sdl::SdlWindowBackend window;  // 540 x 960
    std::shared_ptr<platform::LocalSocialClient> social;
    std::shared_ptr<platform::LocalAppleSignInClient> apple;
    LeaderboardUI* board = nullptr;
};

// The shots build on each other and cannot be reordered: device login, Facebook linked, Apple
// added, logged out, no connection, then Apple alone. Each popup state is reached from the account
// state the step before left behind.
TEST_F(AccountScreensShotsTest, TheChooserTheBackupPopupsSixStatesAndTheThreeBoards) {
    ASSERT_TRUE(window.Ok());
    ASSERT_NE(board, nullptr);
    ASSERT_NE(AppleSignInHandler::instance, nullptr);
    auto* backup = ResolvePath("Canvas/PopupLayer/CloudBackupPopup")->GetComponent<CloudBackupPopup>();
    auto* chooser = GameUIManager::Of(GameCore::instance.Get())->syncConflictPopup.Get();
    ASSERT_NE(chooser, nullptr);
    // The link of an account without a cloud copy still asks; the player keeps this game.
    const auto keepLocalWhenAsked = [&] {
        // The press happens only if the link raised the chooser, but the frames run either way, so
        // a caller can always take its next shot from a settled screen.
        if (chooser->IsOpen()) chooser->OnUseLocalButtonPressed();
        Settle();
    };
    backup->Show();
    Settle();
    Shoot("backup_device");
    backup->Hide();
    // The link needs answers from the service, hence the two seconds. An open chooser would stand
    // in front of the board shots, so it is answered first.
    PlayFabHandler::instance->LoginWithFacebook(nullptr, true);
    Settle(2.0);
    keepLocalWhenAsked();

    // Through the Fame tab, as the player opens it.
    auto* fame = ResolvePath("Canvas/TabLayer/FameScreen")->GetComponent<FameUI>();
    ASSERT_NE(fame, nullptr);
    fame->Show();
    fame->ShowLeaderboardsTab();
    Settle(2.0);
    Shoot("board_top");
    board->OnShowGlobalButtonPressed();
    Settle(2.0);
    Shoot("board_around");
    board->OnShowFriendsButtonPressed();
    Settle(2.0);
    Shoot("board_friends");
    fame->Hide(true);

    backup->Show();
    Settle();
    Shoot("backup_facebook");
    backup->AppleLoginPressed();
    Settle(2.0);
    keepLocalWhenAsked();
    // The popup stayed open during the login, so InitState picks its state again before the shot.
    backup->InitState();
    Settle();
    Shoot("backup_apple_facebook");
    backup->DisablePressed();
    Settle();
    Shoot("backup_logged_out");
    // The player is already logged out, so dropping this flag alone turns the logged-out state
    // into the one without a connection. It is raised again before the next login, which needs the
    // service.
    VyNetwork::InternetReachable = false;
    backup->InitState();
    Settle();
    Shoot("backup_no_connection");
    VyNetwork::InternetReachable = true;
    // Starting from logged out, this login brings Apple without Facebook, the one state not shot
    // yet.
    backup->AppleLoginPressed();
    Settle(2.0);
    keepLocalWhenAsked();
    backup->InitState();
    Settle();
    Shoot("backup_apple");
    backup->Hide();

    const SyncConflictTexts t = CloudConflictRule::BuildConflictTexts(
        {{"LAST_TIME_SAVED", "12/24/2026 18:30:00"}});
    // The arguments are level, resets, gems and date of the local game, then the same four of the
    // cloud copy. Level and dates come from the rule; the other numbers are written out so that
    // both sides differ.
    GameCore::instance->ShowSyncConflictPopup(t.localLevel, "2", "1,250", t.localDate, "14", "3", "480", t.cloudDate);
    Settle();
    Shoot("conflict_chooser");
}

}  // namespace
