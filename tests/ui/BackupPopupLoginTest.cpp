// The backup popup's login buttons in the shipped scene against the real service: the player
// presses them as on a phone, the desktop stand-ins answer with tokens the service trusts.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/Scene1.h"
#include "backend/TestIdentityProvider.h"
#include "core/GameCore.h"
#include "core/IntroLogos.h"
#include "core/PlayerPrefKeys.h"
#include "core/PlayerPrefKeysNotSync.h"
#include "engine/Engine.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Screen.h"
#include "persistence/AppleSignInHandler.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/VyNetwork.h"
#include "platform/DeviceInfo.h"
#include "platform/LocalSocialClient.h"
#include "platform/PlayerPrefs.h"
#include "support/AudioRecorder.h"
#include "support/BackendClientWorld.h"
#include "support/LiveBackend.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "support/UiDriver.h"
#include "ui/CloudBackupPopup.h"

namespace {

using engine::scene::ResolvePath;
using platform::PlayerPrefs;

const std::string kPopup = "Canvas/PopupLayer/CloudBackupPopup";

std::string Mint(const std::string& kind, const platform::SocialIdentity& identity) {
    const backend::TestIdentityProvider provider(testing_support::LiveBackend::kIdentityKey);
    return provider.Mint(kind == "apple" ? backend::IdentityKind::Apple : backend::IdentityKind::Facebook,
                         {identity.subject, identity.name, identity.friends},
                         std::chrono::system_clock::now() + std::chrono::hours(1));
}

platform::StandInSettings As(const std::string& subject) {
    platform::StandInSettings settings;
    settings.identity = {subject, "Ann Bee", {}, "ann@example.org"};
    return settings;
}

// The game of one device, logged in with its device id, on the platform given.
class BackupPopupLoginTest : public ::testing::Test {
protected:
    // Everything the scene may look at while starting is set before LoadScene: the platform, the
    // network state and both login clients. The body can hand over social and apple because
    // members are built before it runs. By the time a test body starts, the device login has been
    // waited for and popup points into the loaded scene.
    explicit BackupPopupLoginTest(const char* platformName = "Android") {
        platform::DeviceInfo::SetPlatform(platformName);
        VyNetwork::SetReachabilitySource([] { return true; });
        VyNetwork::InternetReachable = true;
        PlayFabHandler::SetSocialClient(social);
        AppleSignInHandler::SetPlatformClient(apple);
        IntroLogos::wasShown = true;
        engine::ui::Screen::SetSize(540, 960);
        world.RegisterScene("scene1", app::BuildScene1);
        world.LoadScene("scene1");
        // The instances are tested for null first, because the condition is polled from the start,
        // when the scene's objects may not have set them yet.
        Pump([] {
            return GameCore::instance != nullptr && GameCore::instance->gameStarted && PlayFabHandler::instance != nullptr &&
                   PlayFabHandler::instance->isLoggedIn;
        });
        popup = ResolvePath(kPopup)->GetComponent<CloudBackupPopup>();
    }
    // The clients are held in static state that outlives this fixture, so they are cleared here
    // and the next test does not inherit them.
    ~BackupPopupLoginTest() override {
        PlayFabHandler::SetSocialClient(nullptr);
        AppleSignInHandler::SetPlatformClient(nullptr);
    }

    // Runs the world until done holds, for up to 20 seconds. The tests assert the result, so a
    // login that never finishes fails at that wait and not at a later label.
    bool Pump(const std::function<bool()>& done) {
        return testing_support::PumpUntil(done, &world, std::chrono::seconds(20));
    }
    // Takes a path below the popup's Holder, so "LoaderOverlay" means
    // Canvas/PopupLayer/CloudBackupPopup/Holder/LoaderOverlay. The object must exist even when
    // hidden, since the result of the lookup is used directly.
    bool Shown(const std::string& child) { return ResolvePath(kPopup + "/Holder/" + child)->ActiveSelf(); }

    const platform::DeviceInfo::Scope device;
    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    testing_support::LiveBackend live;
    std::shared_ptr<platform::LocalSocialClient> social = std::make_shared<platform::LocalSocialClient>(
        As("fb-ann"), Mint, platform::StandInRecord(), platform::StandInRecord());
    std::shared_ptr<platform::LocalAppleSignInClient> apple =
        std::make_shared<platform::LocalAppleSignInClient>(As("apple-ann"), Mint, platform::StandInRecord());
    // Declared after world because it is built from it; being destroyed in reverse order, it also
    // goes first.
    testing_support::UiDriver ui{world};
    CloudBackupPopup* popup = nullptr;
};

TEST_F(BackupPopupLoginTest, AFirstFacebookLoginLinksTheDeviceAccountAndShowsTheFacebookState) {
    ASSERT_NE(popup, nullptr);
    // Read before the button is pressed, so that the later comparison shows whether the login
    // moved the player to another account.
    const std::string account = PlayFabHandler::instance->playFabID;
    popup->Show();
    ui.Frames(60);  // the opening animation
    EXPECT_FALSE(Shown("AppleLoginButton")) << "no Sign in with Apple off iOS";
    ASSERT_TRUE(ui.PressPath(kPopup + "/Holder/FacebookLoginButton"));
    // The login completes over several frames, so the test first waits for the stored flag and
    // then for the overlay to go. The texts and buttons are read only once both have happened.
    ASSERT_TRUE(Pump([] { return PlayerPrefs::GetInt(PlayerPrefKeys::LoggedInWithFacebook) == 1; }));
    ASSERT_TRUE(Pump([&] { return !Shown("LoaderOverlay"); })) << "the busy overlay never cleared";

    EXPECT_EQ(PlayFabHandler::instance->playFabID, account) << "a link keeps the device's account";
    EXPECT_TRUE(PlayFabHandler::instance->forceConflictResolutionAfterMigration);
    EXPECT_TRUE(Shown("LoggedInText"));
    EXPECT_FALSE(Shown("LoginText"));
    EXPECT_TRUE(Shown("FacebookLogOutButton"));
    EXPECT_FALSE(Shown("FacebookLoginButton"));
}

class AppleBackupPopupLoginTest : public BackupPopupLoginTest {
protected:
    // The platform has to go through the base constructor, which loads the scene and logs in.
    // Setting it in this body would come after the popup was already built for Android.
    AppleBackupPopupLoginTest() : BackupPopupLoginTest("iOS") {}
};

TEST_F(AppleBackupPopupLoginTest, SignInWithAppleOnIosLinksTheDeviceAccount) {
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(AppleSignInHandler::instance, nullptr);
    const std::string account = PlayFabHandler::instance->playFabID;
    popup->Show();
    ui.Frames(60);  // the opening animation
    ASSERT_TRUE(ui.PressPath(kPopup + "/Holder/AppleLoginButton"));
    ASSERT_TRUE(Pump([] { return PlayerPrefs::GetInt(PlayerPrefKeys::LoggedInWithApple) == 1; }));
    ASSERT_TRUE(Pump([&] { return !Shown("LoaderOverlay"); })) << "the busy overlay never cleared";

    EXPECT_EQ(PlayFabHandler::instance->playFabID, account);
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefKeysNotSync::APPLE_SIGN_IN_USER_ID), "apple-ann");
    EXPECT_TRUE(Shown("LoggedInText"));
    EXPECT_FALSE(Shown("LoginText"));
    // Here the button is gone because the account is linked, whereas on Android it is hidden from
    // the start.
    EXPECT_FALSE(Shown("AppleLoginButton"));
    EXPECT_TRUE(Shown("FacebookLoginButton")) << "Facebook can still be tied to an Apple account";
}

}  // namespace
