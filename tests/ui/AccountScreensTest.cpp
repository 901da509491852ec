// The account screens in the shipped scene: the backup popup's six states, the save-conflict
// chooser and the display-name refusal.
#include <gtest/gtest.h>

#include <string>

#include "app/Scene1.h"
#include "core/GameCore.h"
#include "core/IntroLogos.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "persistence/CloudConflictRule.h"
#include "persistence/PlayFabHandler.h"
#include "platform/PlayerPrefs.h"
#include "support/AudioRecorder.h"
#include "support/EngineFrames.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "support/UiDriver.h"
#include "ui/CloudBackupPopup.h"
#include "ui/GameUIManager.h"
#include "ui/SubmitNamePopup.h"
#include "ui/SyncConflictUI.h"

namespace {

using State = CloudBackupPopup::State;
using engine::scene::ResolvePath;

// One row of the table below: the facts about the account, the state they must lead to, and what
// the popup must show in that state.
struct StateCase {
    const char* name;
    CloudBackupPopup::Facts facts;
    State state;
    // Shown: backed up, no backup, login text, logged-in text, Facebook login, logout, Apple.
    bool shown[7];
    // Only a pointer is kept, so the text behind it has to live as long as the table.
    const char* idText;
    // Empty where the layout must leave the device login button's setting open, as in the four
    // logged-in rows.
    std::optional<bool> deviceLogin;
};

class BackupStateTest : public ::testing::TestWithParam<StateCase> {};

// Checks the decision in two steps and without a scene: first from facts to state, then from state
// to layout.
TEST_P(BackupStateTest, ShowsItsTextsAndButtons) {
    const StateCase& c = GetParam();
    // Stops here on a wrong state, since everything below is looked up for the state the row
    // expects.
    ASSERT_EQ(CloudBackupPopup::PickState(c.facts), c.state);
    // The player id is passed only when the facts say logged in. With an empty id the layout has
    // to fall back on the device id, which must come out as a fingerprint.
    const CloudBackupPopup::Layout layout = CloudBackupPopup::LayoutFor(c.state, true, c.facts.loggedIn ? "PF42" : "", "secret-device-id");
    // The order has to match the columns of StateCase::shown, as the loop compares by index and
    // reports nothing but that index.
    const bool shown[7] = {layout.backedUp,      layout.noBackup,       layout.login,     layout.loggedIn,
                           layout.facebookLogin, layout.facebookLogout, layout.appleLogin};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(shown[i], c.shown[i]) << "element " << i;
    EXPECT_EQ(layout.idText, c.idText);
    EXPECT_EQ(layout.deviceLoginInteractable, c.deviceLogin);
}

// Lives at namespace scope because two rows keep a pointer into its characters for the whole run.
const std::string kFingerprint = "Device ID: #" + PlayFabHandler::DeviceIdFingerprint("secret-device-id");

// The columns read as flags: the Device row 1, 0, 1, 0, 1, 0, 1 means backed up, login text,
// Facebook login and Apple login. LoggedOut and NoConnection show the same seven elements and
// differ only in whether the device login can be pressed.
INSTANTIATE_TEST_SUITE_P(
    SixStates, BackupStateTest,
    ::testing::Values(
        StateCase{"AppleWithFacebook", {true, true, true, true}, State::AppleWithFacebook, {1, 0, 0, 1, 0, 1, 0}, "User ID: PF42", {}},
        StateCase{"Apple", {true, true, false, true}, State::Apple, {1, 0, 0, 1, 1, 0, 0}, "User ID: PF42", {}},
        StateCase{"Facebook", {true, false, true, false}, State::Facebook, {1, 0, 0, 1, 0, 1, 0}, "User ID: PF42", {}},
        StateCase{"Device", {true, false, false, true}, State::Device, {1, 0, 1, 0, 1, 0, 1}, "User ID: PF42", {}},
        // Logged out: the device id is the login credential, so only its fingerprint shows.
        StateCase{"LoggedOut", {false, true, true, true}, State::LoggedOut, {0, 1, 1, 0, 1, 0, 1}, kFingerprint.c_str(), true},
        StateCase{"NoConnection", {false, false, false, false}, State::NoConnection, {0, 1, 1, 0, 1, 0, 1}, kFingerprint.c_str(), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The second argument switches Apple off: the Device row above shows the Apple login, here it must
// be gone. A logged-out player whose id is known sees it without the "User ID: " in front, and the
// device id is not used.
TEST(BackupStateTest, AndroidHidesAppleAndALoggedOutPlayerWithAnIdSeesIt) {
    EXPECT_FALSE(CloudBackupPopup::LayoutFor(State::Device, false, "PF42", "").appleLogin);
    EXPECT_EQ(CloudBackupPopup::LayoutFor(State::LoggedOut, false, "PF42", "dev").idText, "PF42");
}

// The shipped scene, started as after the logo screen.
class AccountScreensTest : public ::testing::Test {
protected:
    // Logo flag and screen size are set before the scene is built, and one second of frames then
    // lets the game start. Unlike the screenshot tests, this fixture installs no sign-in client
    // and no backend.
    AccountScreensTest() {
        IntroLogos::wasShown = true;
        engine::ui::Screen::SetSize(540, 960);
        world.RegisterScene("scene1", app::BuildScene1);
        world.LoadScene("scene1");
        testing_support::RunSeconds(world, 1.0);
    }
    GameUIManager& hub() { return *GameUIManager::Of(GameCore::instance.Get()); }
    // A path that leads nowhere comes back as a text naming it, so a failed comparison prints the
    // missing path.
    std::string TextAt(const std::string& path) {
        engine::GameObject* object = ResolvePath(path);
        return object != nullptr ? object->GetComponent<engine::ui::Text>()->GetText() : "<missing " + path + ">";
    }

    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    // Bound to the engine above, so it has to be declared after it.
    testing_support::UiDriver ui{world};
};

TEST_F(AccountScreensTest, TheChooserShowsAFreshStoreAndIgnoresTheBackKey) {
    ASSERT_NE(hub().syncConflictPopup, nullptr);
    // No cloud values are passed. The local side is read from the empty preference store, which
    // gives level 1, 10 gems and 0 resets.
    const SyncConflictTexts t = CloudConflictRule::BuildConflictTexts({});
    GameCore::instance->ShowSyncConflictPopup(t.localLevel, t.localResets, t.localGems, t.localDate, t.cloudLevel,
                                              t.cloudResets, t.cloudGems, t.cloudDate);
    const std::string local = "Canvas/PopupLayer/SyncConflictUI/Holder/Module1/";
    EXPECT_EQ(TextAt(local + "LevelText"), "LEVEL 1");
    EXPECT_EQ(TextAt(local + "GemsText"), "10 GEMS");
    EXPECT_EQ(TextAt(local + "HypeText"), "<color=white>RESETS: </color>0");

    // The back key would leave the conflict open for good: the chooser stays.
    ui.Back();
    ui.Frames(2);
    EXPECT_TRUE(hub().syncConflictPopup->IsOpen());
    // The popup was opened by hand, so no login has raised this flag. It is set here to show that
    // choosing the local game clears it.
    PlayFabHandler::instance->hasConflictToResolve = true;
    ASSERT_TRUE(ui.Press("UseLocalButton"));
    ui.Frames(2);
    EXPECT_FALSE(hub().syncConflictPopup->IsOpen());
    EXPECT_FALSE(PlayFabHandler::instance->hasConflictToResolve);
}

TEST_F(AccountScreensTest, TheBackupPopupLoggedOutShowsTheFingerprintNotTheDeviceId) {
    auto* popup = ResolvePath("Canvas/PopupLayer/CloudBackupPopup")->GetComponent<CloudBackupPopup>();
    ASSERT_NE(popup, nullptr);
    // Forces the logged-out branch whatever the handler did while the scene started; Show then
    // picks the state from it.
    PlayFabHandler::instance->isLoggedIn = false;
    popup->Show();
    const std::string id = TextAt("Canvas/PopupLayer/CloudBackupPopup/Holder/PlayFabIdText");
    EXPECT_EQ(id, "Device ID: #" + PlayFabHandler::DeviceIdFingerprint(PlayFabHandler::GetDeviceID()));
    // The raw id must not occur anywhere in the text, not even as part of it.
    EXPECT_EQ(id.find(PlayFabHandler::GetDeviceID()), std::string::npos);
    EXPECT_TRUE(ResolvePath("Canvas/PopupLayer/CloudBackupPopup/Holder/NoBackupText")->ActiveSelf());
    EXPECT_FALSE(ResolvePath("Canvas/PopupLayer/CloudBackupPopup/Holder/BackedUpText")->ActiveSelf());
}

// Nine refusals walk a cycle of eight. The first text fills the first two places, so shown[0]
// equals shown[1], the eighth call gives the last text and the ninth is back at the first.
TEST_F(AccountScreensTest, RefusalTextsCycleThroughEightAndStartOver) {
    auto* popup = ResolvePath("Canvas/PopupLayer/SubmitNamePopup")->GetComponent<SubmitNamePopup>();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> shown;
    for (int i = 0; i < 9; ++i) {
        popup->ShowProfaneState();
        shown.push_back(TextAt("Canvas/PopupLayer/SubmitNamePopup/Holder/InfoText"));
        EXPECT_EQ(TextAt("Canvas/PopupLayer/SubmitNamePopup/Holder/YesButton/ButtonText"), "OK");
    }
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_NE(shown[1], shown[2]);
    EXPECT_EQ(shown[7], "How about a name like Cryptomaniac3000? That could work.");
    EXPECT_EQ(shown[8], shown[0]);
    // The refusal has replaced the popup's text, so the basic state must put its own back before
    // the player sees the popup again.
    popup->ShowBasicState();
    EXPECT_EQ(TextAt("Canvas/PopupLayer/SubmitNamePopup/Holder/InfoText"), SubmitNamePopup::basicText);
    ASSERT_TRUE(ui.Press("YesButton"));
    EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
