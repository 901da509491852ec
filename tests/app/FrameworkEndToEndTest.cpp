// The framework in the built game: the start order against a backend whose geolocation answers
// EU, the consent popup before the ad networks, and the return-to-game schedule written when the
// window is minimised, read back from the log, the stand-ins' files and the store.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DeviceInfo.h"
#include "platform/Keychain.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/HeadlessGame.h"
#include "support/SeparateBackend.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;
using testing_support::SeparateBackend;

constexpr const char* kGeoKey = "framework-e2e-geo-key-0123456789";
constexpr const char* kConsentYes = "Canvas/PopupLayer/ConsentPopup/Holder/Page1/YesButton";

std::vector<nlohmann::json> JsonLines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    return lines;
}

int Count(const std::string& text, const std::string& line) {
    int count = 0;
    std::istringstream lines(text);
    for (std::string each; std::getline(lines, each);) count += each.find(line) != std::string::npos;
    return count;
}

bool HandedAnythingOfThePlayer(const std::vector<nlohmann::json>& adLog) {
    for (const auto& entry : adLog) {
        const std::string call = entry.value("call", "");
        if (call == "setUserId" || call == "setConsent" || call == "init") return true;
    }
    return false;
}

std::string Stored(const fs::path& data, const std::string& key) {
    return platform::SqlitePreferenceStore::OpenInDataDir(data)->GetString(key, "");
}

// Online unless told otherwise, over the embedded backend or the one named.
testing_support::HeadlessGame Connected(const fs::path& work) {
    testing_support::HeadlessGame game(work);
    game.SetOffline(false);
    game.SetSeed(3);
    return game;
}

class FrameworkEndToEnd : public ::testing::Test {
protected:
    void SetUp() override { setenv("GLIMMERFOLD_GEO_ACCESS_KEY", kGeoKey, 1); }
    void TearDown() override { unsetenv("GLIMMERFOLD_GEO_ACCESS_KEY"); }

    // One headless run over the data directory; the log lines of this run.
    std::string Play(const std::vector<std::string>& connection, const std::string& script, const std::string& seconds) {
        const std::string before = ReadWholeFile(data() / "log.txt");
        std::vector<std::string> arguments{"--seconds", seconds};
        arguments.insert(arguments.end(), connection.begin(), connection.end());
        last = game.Run(script, arguments);
        EXPECT_EQ(last.status, 0) << last.err;
        return ReadWholeFile(data() / "log.txt").substr(before.size());
    }
    fs::path data() const { return game.Data(); }
    // The summary line of the last run.
    nlohmann::json Summary() const { return last.Summary(); }

    testing_support::TempDir dir;
    testing_support::HeadlessGame game = Connected(dir.Path());
    testing_support::GameRun last;
};

TEST_F(FrameworkEndToEnd, InTheEuTheAdNetworksWaitForTheConsentPopupsYes) {
    SeparateBackend service(dir.Path(), {"--geo-eu"});
    ASSERT_TRUE(service.Running()) << ReadWholeFile(dir / "backend.out");

    const std::string first = Play({"--backend", service.Url()}, "", "10");
    EXPECT_EQ(Count(first, "Nvk init"), 1) << first;
    EXPECT_EQ(Count(first, "Nvk awake"), 1);
    EXPECT_LT(first.find("Nvk init"), first.find("Init Firebase"));
    EXPECT_EQ(Stored(data(), "PrivacyConsentGiven"), "NotAsked");
    EXPECT_FALSE(HandedAnythingOfThePlayer(JsonLines(data() / "ads.jsonl")));

    // The popup asks again at the next start; pressing its yes (a press on a hidden popup would
    // fail the run) starts the networks with the consent given. The popup waits for the backend's
    // location answer, which a loaded machine gives late in game time: the press awaits it.
    const std::string press = std::string(kConsentYes) + "\n";
    const std::string second = Play({"--backend", service.Url()}, "9 await " + press + "9 press " + press, "22");
    EXPECT_EQ(Stored(data(), "PrivacyConsentGiven"), "ConsentGivenYes");
    const std::vector<nlohmann::json> adLog = JsonLines(data() / "ads.jsonl");
    ASSERT_GE(adLog.size(), 3u);
    EXPECT_EQ(adLog[0]["call"], "setConsent");
    EXPECT_EQ(adLog[0]["consent"], true);
    EXPECT_EQ(adLog[1]["call"], "setUserId");
    // The ad network's user id is no login credential of the backend.
    const platform::Keychain keychain = platform::Keychain::InDataDir(data());
    for (const char* entry : {"deviceID", platform::DeviceInfo::UniqueIdentifierEntry}) {
        EXPECT_NE(adLog[1].value("userId", ""), keychain.Get(entry).value_or("-")) << entry;
    }
    EXPECT_EQ(adLog[2]["call"], "init");
    EXPECT_NE(second.find("VideoAvailabilityChangedEvent: True"), std::string::npos) << second;

    // Events held back until the app analytics were ready arrive, in the order they were logged.
    const std::vector<nlohmann::json> analytics = JsonLines(data() / "analytics.jsonl");
    EXPECT_FALSE(analytics.empty());
    for (const auto& event : analytics) EXPECT_NE(event.value("event", ""), "APP_INSTALL") << "a token, not a name";
}

TEST_F(FrameworkEndToEnd, OutsideTheEuNoPopupShowsAndTheNetworksStart) {
    SeparateBackend service(dir.Path());
    ASSERT_TRUE(service.Running()) << ReadWholeFile(dir / "backend.out");
    Play({"--backend", service.Url()}, "", "9");
    EXPECT_EQ(Stored(data(), "PrivacyConsentGiven"), "NotNeeded");
    EXPECT_EQ(Summary().value("consent", ""), "NotNeeded");
    EXPECT_TRUE(HandedAnythingOfThePlayer(JsonLines(data() / "ads.jsonl")));
}

TEST_F(FrameworkEndToEnd, MinimisingSchedulesTheReturnEntriesAndSwitchingNotificationsOffEmptiesThem) {
    Play({"--offline"}, "7 pause\n8 resume\n", "9");
    const std::vector<nlohmann::json> schedule = JsonLines(data() / "notification-schedule.jsonl");
    std::vector<int> ids;
    for (const auto& entry : schedule) {
        ids.push_back(entry.value("id", 0));
        EXPECT_EQ(entry.value("channel", ""), "0");
        EXPECT_FALSE(entry.value("fireTime", "").empty());
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));
    // The ad service hears of the pause and the return.
    std::vector<bool> pauses;
    for (const auto& entry : JsonLines(data() / "ads.jsonl")) {
        if (entry.value("call", "") == "onApplicationPause") pauses.push_back(entry.value("paused", false));
    }
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    platform::SqlitePreferenceStore::OpenInDataDir(data())->SetInt("Settings_Notifications_Off", 1);
    Play({"--offline"}, "7 pause\n8 resume\n", "9");
    EXPECT_TRUE(JsonLines(data() / "notification-schedule.jsonl").empty());
}

}  // namespace
