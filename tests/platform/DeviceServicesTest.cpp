/*
 * Covers the services that touch the host system: the Keychain file, the DeviceInfo settings and
 * the UrlOpener. The tests look at real effects, such as file modes, captured log text and a
 * script that is actually started, and keep their files in temporary directories. DeviceInfo is
 * static state, so its tests hold a Scope that starts from default values and restores the earlier
 * ones when it ends. The identifier test links two services: an id made by DeviceInfo outlives its
 * Scope only through the Keychain file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <vector>

#include "platform/DeviceInfo.h"
#include "platform/Keychain.h"
#include "platform/UrlOpener.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using platform::DeviceInfo;
using platform::Keychain;
using platform::UrlOpener;
using testing_support::LogCapture;
using testing_support::TempDir;

mode_t ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    stat(file.c_str(), &info);
    // st_mode also holds the file type, so it is masked down to the permission bits before being
    // compared with 0600.
    return info.st_mode & 0777;
}

TEST(Keychain, FileIsOwnerOnlyAndSecretsAreNeverLogged) {
    LogCapture log;
    TempDir dir;
    // With a mask of 0 the system takes no permissions away, so an owner-only file can only be the
    // Keychain's own doing. The mask belongs to the whole process and is therefore put back below.
    const mode_t oldMask = umask(0);  // the most permissive setting a launcher could leave
    {
        Keychain keychain = Keychain::InDataDir(dir.Path());
        ASSERT_TRUE(keychain.Set("APPLE_SIGN_ID_TOKEN", "secret-token-123"));
    }
    umask(oldMask);
    EXPECT_EQ(ModeOf(dir / "keychain.json"), 0600u);

    // A second Keychain has to read the value from disk, which shows that Set stored it and did
    // not just keep it in memory.
    const Keychain reopened = Keychain::InDataDir(dir.Path());
    EXPECT_EQ(reopened.Get("APPLE_SIGN_ID_TOKEN"), "secret-token-123");
    EXPECT_FALSE(reopened.Get("deviceID").has_value());
    EXPECT_FALSE(log.Contains("secret-token-123"));
}

TEST(Keychain, NarrowsAWiderFileAndSurvivesGarbage) {
    LogCapture log;
    TempDir dir;
    {
        std::ofstream(dir / "keychain.json") << "{ not json";
    }
    chmod((dir / "keychain.json").c_str(), 0644);
    Keychain keychain = Keychain::InDataDir(dir.Path());
    // Checked before any Set, so opening the file is enough to narrow 0644 to 0600.
    EXPECT_EQ(ModeOf(dir / "keychain.json"), 0600u);
    EXPECT_TRUE(log.HasError());
    // Unreadable content is logged as an error, but the Keychain must still accept and store new
    // entries.
    ASSERT_TRUE(keychain.Set("deviceID", "abc"));
    ASSERT_TRUE(keychain.Delete("deviceID"));
    EXPECT_FALSE(Keychain::InDataDir(dir.Path()).Has("deviceID"));
}

class DeviceInfoTest : public ::testing::Test {
protected:
    LogCapture log_;
    // Held in an optional so that a test can replace the Scope partway through; in_place creates
    // the first one before the test body runs.
    std::optional<DeviceInfo::Scope> device_{std::in_place};
};

TEST_F(DeviceInfoTest, UniqueIdentifierIsRandomHexAndStableThroughTheKeychain) {
    TempDir dir;
    DeviceInfo::UseKeychain(std::make_shared<Keychain>(dir / "keychain.json"));
    const std::string id = DeviceInfo::UniqueIdentifier();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), id);

    // emplace ends the old Scope before it builds the new one, so the identifier is no longer in
    // memory and can only come from the Keychain file.
    device_.emplace();  // another run of the game
    DeviceInfo::UseKeychain(std::make_shared<Keychain>(dir / "keychain.json"));
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), id);

    TempDir other;
    DeviceInfo::UseKeychain(std::make_shared<Keychain>(other / "keychain.json"));
    // Switching to an empty Keychain must also drop the identifier already held, or the old one
    // would be returned here.
    EXPECT_NE(DeviceInfo::UniqueIdentifier(), id);
}

TEST_F(DeviceInfoTest, PlatformScreenAndVersion) {
    EXPECT_EQ(DeviceInfo::Platform(), "Android");
    for (const char* platform : {"Editor", "iOS", "FireOS", "Android"}) {
        EXPECT_TRUE(DeviceInfo::SetPlatform(platform));
        EXPECT_EQ(DeviceInfo::Platform(), platform);
    }
    // Names are matched with their exact case, and a refused name leaves the current platform
    // unchanged.
    EXPECT_FALSE(DeviceInfo::SetPlatform("android"));
    EXPECT_EQ(DeviceInfo::Platform(), "Android");

    DeviceInfo::SetScreen(720, 1600, 320.0f);
    DeviceInfo::SetScreen(0, 0, 0.0f);  // ignored
    EXPECT_EQ(DeviceInfo::ScreenWidth(), 720);
    EXPECT_EQ(DeviceInfo::ScreenHeight(), 1600);
    EXPECT_EQ(DeviceInfo::ScreenDpi(), 320.0f);

    EXPECT_EQ(DeviceInfo::AppVersion(), GF_APP_VERSION);
    EXPECT_FALSE(DeviceInfo::ModelName().empty());
    EXPECT_FALSE(DeviceInfo::OperatingSystem().empty());
    DeviceInfo::OverrideModelName("Pixel Test");
    EXPECT_EQ(DeviceInfo::ModelName(), "Pixel Test");
}

TEST_F(DeviceInfoTest, AScopeStartsFromTheDefaultDeviceAndGivesTheOuterOneBack) {
    DeviceInfo::SetPlatform("iOS");
    DeviceInfo::SetScreen(720, 1600, 320.0f);
    DeviceInfo::OverrideModelName("Outer");
    const std::string outerId = DeviceInfo::UniqueIdentifier();
    {
        const DeviceInfo::Scope inner;
        EXPECT_EQ(DeviceInfo::Platform(), "Android");
        EXPECT_EQ(DeviceInfo::ScreenWidth(), 1080);
        EXPECT_NE(DeviceInfo::ModelName(), "Outer");
        // The inner Scope does not see the outer identifier and makes one of its own; the outer
        // one must be back after the block.
        EXPECT_NE(DeviceInfo::UniqueIdentifier(), outerId);
        DeviceInfo::SetPlatform("FireOS");
        DeviceInfo::SetScreen(1200, 1920, 0.0f);
    }
    EXPECT_EQ(DeviceInfo::Platform(), "iOS");
    EXPECT_EQ(DeviceInfo::ScreenWidth(), 720);
    EXPECT_EQ(DeviceInfo::ScreenDpi(), 320.0f);
    EXPECT_EQ(DeviceInfo::ModelName(), "Outer");
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), outerId);
}

TEST(UrlOpener, OnlyWebAndMailAddressesReachTheOpener) {
    LogCapture log;
    std::vector<std::string> launched;
    const UrlOpener opener(
        [&](const std::filesystem::path&, const std::string& url) {
            launched.push_back(url);
            return true;
        },
        "/bin/sh");  // any program that exists; the fake launcher never runs it
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.com/privacy?a=1&b=2", true},
        {"HTTP://example.com", true},
        {"mailto:support@example.com?subject=Glimmerfold%20Feedback", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-https://example.com", false},
        {"https://", false},
        {"https://example.com/\n--help", false},
        {"market://details?id=x", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(opener.Open(c.url), c.opened) << c.url;
    }
    // One launch for each of the three rows marked true; refused addresses never get as far as the
    // launcher.
    EXPECT_EQ(launched.size(), 3u);
    EXPECT_EQ(launched.front(), "https://example.com/privacy?a=1&b=2");
}

TEST(UrlOpener, WithoutAnOpenerTheAddressIsLogged) {
    LogCapture log;
    bool launched = false;
    const UrlOpener opener([&](const std::filesystem::path&, const std::string&) { return launched = true; },
                           "no-such-opener-program");
    // Open still reports success when no opener program is found, because logging the address
    // counts as handling it.
    EXPECT_TRUE(opener.Open("https://example.com"));
    EXPECT_FALSE(launched);
    EXPECT_TRUE(log.Contains("Open URL: https://example.com"));
}

TEST(UrlOpener, SpawnPassesTheAddressAsOneArgument) {
    TempDir dir;
    const std::filesystem::path script = dir / "opener";
    const std::filesystem::path out = dir / "out";
    {
        std::ofstream file(script);
        // The script writes its argument count and first argument to a temporary name and then
        // renames it. The name "out" therefore appears only once the text is complete, and the
        // wait below cannot read half a file.
        file << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out.string() << ".tmp'; mv '" << out.string() << ".tmp' '"
             << out.string() << "'\n";
    }
    // Runs after the stream has closed, since a file still open for writing may be refused for
    // execution; the script also needs the execute bit.
    chmod(script.c_str(), 0700);
    // Holds a blank, a semicolon, a command substitution and quotes. A shell would split or run
    // these, while a direct start passes them on as plain text.
    const std::string url = "https://example.com/a b;$(touch injected)&c='d'";
    ASSERT_TRUE(UrlOpener::SpawnDetached(script, url));
    // SpawnDetached does not wait for the program, so the test polls for the result: 500 rounds of
    // 10 ms, about five seconds at most.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) {
        usleep(10'000);
    }
    std::ifstream result(out);
    std::string text((std::istreambuf_iterator<char>(result)), std::istreambuf_iterator<char>());
    // The leading 1 is the argument count, which shows that the blank in the address did not split
    // it.
    EXPECT_EQ(text, "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "injected"));
}

}  // namespace
