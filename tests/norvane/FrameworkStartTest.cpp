/*
 * Covers how the framework finds out where it runs and what it builds on that. The first tests
 * feed runtimes, device models and screen sizes to CurrentPlatform, directly or through
 * DeviceInfo; its answer then picks the platform's text and ad id. The FrameworkStart tests create
 * an NvkConfiguration in a live engine, start it, and look at the shared Nvk services to see which
 * were set up.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "engine/ui/Screen.h"
#include "norvane/CurrentPlatform.h"
#include "norvane/LeaderboardManager.h"
#include "norvane/Nvk.h"
#include "norvane/NvkConfiguration.h"
#include "norvane/NvkDeployment.h"
#include "platform/DeviceInfo.h"
#include "support/LogCapture.h"

namespace {

using Norvane::CurrentPlatform;
using Runtime = CurrentPlatform::Runtime;

// Counts lines equal to the whole text, where Contains would accept a part, so a repeated start
// can be told from a single one.
int CountLines(const testing_support::LogCapture& log, const std::string& text) {
    int count = 0;
    for (const auto& line : log.Lines()) count += line.text == text ? 1 : 0;
    return count;
}

TEST(CurrentPlatform, KnowsThePlatformOfEachRuntime) {
    struct Case {
        Runtime runtime;
        const char* model;
        // A reference is enough, as the cases name the static strings of CurrentPlatform.
        const std::string& platform;
    };
    // For the Android runtime the model decides: one beginning with "Amazon" means FireOS. The
    // comparison minds upper and lower case, so "amazon kftrwi" stays Android. An unknown runtime
    // counts as Android too.
    for (const Case c : {Case{Runtime::Editor, "Desk", CurrentPlatform::EDITOR},
                         Case{Runtime::IPhonePlayer, "iPhone12,1", CurrentPlatform::IOS},
                         Case{Runtime::AndroidPlayer, "Pixel 7", CurrentPlatform::ANDROID},
                         Case{Runtime::AndroidPlayer, "Amazon KFTRWI", CurrentPlatform::FIREOS},
                         Case{Runtime::AndroidPlayer, "amazon kftrwi", CurrentPlatform::ANDROID},
                         Case{Runtime::Other, "Linux box", CurrentPlatform::ANDROID}}) {
        EXPECT_EQ(CurrentPlatform::PlatformOf(c.runtime, c.model), c.platform) << c.model;
    }
}

TEST(CurrentPlatform, AnUnsupportedRuntimeWarnsAndRunsAsAndroid) {
    testing_support::LogCapture log;
    const CurrentPlatform current(Runtime::Other, "Linux box", {});
    EXPECT_EQ(current.platform, CurrentPlatform::ANDROID);
    EXPECT_TRUE(log.Contains("Unsupported platform: Linux box"));
}

TEST(CurrentPlatform, TellsTabletsFromPhonesByTheScreenDiagonal) {
    struct Case {
        int width, height;
        float dpi;
        const std::string& device;
    };
    // The diagonal in inches decides. 1080x1920 at 400 dpi is about 2203 pixels or 5.5 inches, a
    // phone; 1200x1920 at 320 dpi is about 2264 pixels or 7.1 inches, a tablet. 600x0 at 100 dpi
    // gives 6.0, which already counts as a tablet. A dpi of zero has no usable diagonal and means
    // phone.
    for (const Case c : {Case{1080, 1920, 400.0f, CurrentPlatform::PHONE}, Case{1200, 1920, 320.0f, CurrentPlatform::TABLET},
                         Case{1200, 1920, 0.0f, CurrentPlatform::PHONE}, Case{600, 0, 100.0f, CurrentPlatform::TABLET},
                         Case{0, 0, 96.0f, CurrentPlatform::PHONE}}) {
        EXPECT_EQ(CurrentPlatform::DeviceClassOf({c.width, c.height, c.dpi}), c.device) << c.width << "x" << c.height;
    }
    // The iPhone runtime leaves the device class empty, even with a screen of tablet size.
    EXPECT_EQ(CurrentPlatform(Runtime::IPhonePlayer, "iPad", {1200, 1920, 320.0f}).device, "");
}

TEST(CurrentPlatform, WithoutAWindowTheDeviceIsAPhone) {
    const platform::DeviceInfo::Scope device;
    engine::Engine world;
    EXPECT_EQ(CurrentPlatform::DeviceClass(), CurrentPlatform::PHONE);
}

TEST(CurrentPlatform, AWindowOnADisplayWithoutDpiIsAPhone) {
    const platform::DeviceInfo::Scope device;
    engine::Engine world;
    // The same pixels are a tablet at 320 dpi, so it is the missing dpi alone that makes this a
    // phone.
    platform::DeviceInfo::SetScreen(1200, 1920, 0.0f);
    EXPECT_EQ(CurrentPlatform::DeviceClass(), CurrentPlatform::PHONE);
}

TEST(CurrentPlatform, TheCommandLinesPlatformAndTheWindowDecide) {
    const platform::DeviceInfo::Scope device;
    engine::Engine world;
    platform::DeviceInfo::SetPlatform("FireOS");
    platform::DeviceInfo::SetScreen(1200, 1920, 320.0f);
    EXPECT_EQ(CurrentPlatform::Platform(), CurrentPlatform::FIREOS);
    EXPECT_EQ(CurrentPlatform::DeviceClass(), CurrentPlatform::TABLET);
}

TEST(CurrentPlatform, TheWindowReportsItsSizeAndDpi) {
    const platform::DeviceInfo::Scope device;
    engine::Engine world;
    engine::sdl::WindowSettings settings;
    settings.width = 1200;
    settings.height = 1920;
    engine::sdl::SdlWindowBackend window(settings);
    // Without a window the sizes below would mean nothing, so the test ends here.
    ASSERT_TRUE(window.Ok());
    // The display may give the window less than it asked for; the game sees what it got.
    const int width = engine::ui::Screen::Width();
    const int height = engine::ui::Screen::Height();
    EXPECT_GT(width, 0);
    EXPECT_EQ(platform::DeviceInfo::ScreenWidth(), width);
    EXPECT_EQ(platform::DeviceInfo::ScreenHeight(), height);
    const float dpi = platform::DeviceInfo::ScreenDpi();
    // The display's dpi differs between machines, so no fixed class can be expected. The test asks
    // only that both ways agree on the measured values, and prints the dpi if they don't.
    EXPECT_EQ(CurrentPlatform::DeviceClass(), CurrentPlatform::DeviceClassOf({width, height, dpi})) << dpi;
}

TEST(PlatformStrings, KeepTheRunningPlatformsTextAndSurviveADuplicateId) {
    engine::Engine world;
    testing_support::LogCapture log;
    auto& strings = Nvk::platformString.Get();
    // Each row holds an id and then the texts for iOS, Android and Amazon. The second "store" row
    // is reported and ignored; had it replaced the first, the answer would be "y".
    strings.Init({{{"store", "App Store", "Google Play", "Appstore"}, {"store", "x", "y", "z"}, {"games", "GC", "PG", "GCi"}}});
    EXPECT_EQ(strings.GetString("store"), "Google Play");
    EXPECT_EQ(strings.GetString("games"), "PG");
    EXPECT_TRUE(log.Contains("\"store\" is configured twice"));
    try {
        strings.GetString("none");
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "stringID none not found. Check PlatformStringConfiguration.");
    }
    // A new Init replaces the table, so ids from the earlier one must be gone.
    strings.Init({});
    EXPECT_THROW(strings.GetString("store"), std::invalid_argument);
}

class FrameworkStart : public ::testing::Test {
protected:
    // Adding the component to an active object wakes it before this returns, so switches set on
    // the result would come too late for its awake.
    NvkConfiguration& AddConfiguration() { return engine::GameObject::Create("Nvk").AddComponent<NvkConfiguration>(); }
    // Switches set before its start, as the scene data would.
    NvkConfiguration& InactiveConfiguration() {
        engine::GameObject& object = engine::GameObject::Create("Nvk");
        // Must come before the component is added, since an inactive object does not wake it. The
        // test sets its switches and then calls Init itself.
        object.SetActive(false);
        return object.AddComponent<NvkConfiguration>();
    }

    engine::Engine world;
    testing_support::LogCapture log;
};

TEST_F(FrameworkStart, StartsOnceAndASecondConfigurationOnlyAwakes) {
    NvkConfiguration& first = AddConfiguration();
    // The explicit call, the component's own start and the second configuration may together lead
    // to only one "Nvk init" line, while both components log their awake.
    first.Init();
    AddConfiguration();
    EXPECT_EQ(CountLines(log, "Nvk init"), 1);
    EXPECT_EQ(CountLines(log, "Nvk awake"), 2);
    EXPECT_TRUE(NvkConfiguration::IsInitialized());
    EXPECT_TRUE(Nvk::notifications->HasHandler());
    // No platform was set, so the Android id of the deployment is the one in use.
    EXPECT_EQ(Nvk::ads->unskippableVideoAdID, Norvane::NvkDeployment::Current().unskippableVideoAd.androidID);
}

TEST_F(FrameworkStart, WithEveryServiceSwitchedOffOnlyThePlatformStringsAreBuilt) {
    NvkConfiguration& nvk = InactiveConfiguration();
    nvk.Leaderboards = nvk.Ads = nvk.Notifications = nvk.Analytics = false;
    nvk.Init();
    // Platform strings have no switch of their own among those turned off, and other code can read
    // them in any setup.
    EXPECT_FALSE(Nvk::platformString->platformStrings.empty());
    EXPECT_FALSE(Nvk::notifications->HasHandler());
    EXPECT_TRUE(Nvk::ads->unskippableVideoAdID.empty());
    EXPECT_EQ(Nvk::leaderboards->leaderboardHandler, nullptr);
}

TEST_F(FrameworkStart, TheAmazonSwitchMakesAnAndroidPhoneFireOsAndKeepsItsGamesServiceObject) {
    // The reference turns empty when its object is destroyed, which lets the test ask about the
    // object afterwards without touching it.
    const engine::Ref<engine::GameObject> amazon = engine::GameObject::Create(NvkConfiguration::AmazonGameCircleObjectName);
    NvkConfiguration& nvk = InactiveConfiguration();
    nvk.isAmazon = true;
    nvk.Init();
    // Gives a removal the time to take effect; without this frame the object would seem kept in
    // any case.
    world.RunFrame(0.02f);
    EXPECT_EQ(CurrentPlatform::Platform(), CurrentPlatform::FIREOS);
    EXPECT_FALSE(amazon.IsEmpty());
    // The switch must act before the ads are set up, or they would have taken the Android id.
    EXPECT_EQ(Nvk::ads->unskippableVideoAdID, Norvane::NvkDeployment::Current().unskippableVideoAd.kindleFireID);
}

TEST_F(FrameworkStart, OffFireOsTheAmazonGamesServiceObjectGoes) {
    const engine::Ref<engine::GameObject> amazon = engine::GameObject::Create(NvkConfiguration::AmazonGameCircleObjectName);
    AddConfiguration();
    world.RunFrame(0.02f);
    EXPECT_TRUE(amazon.IsEmpty());
}

}  // namespace
