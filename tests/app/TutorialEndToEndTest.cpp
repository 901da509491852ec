// The first-run tutorial played through in the built game from an empty store, by scripted
// presses in an offscreen window: the picker, the greeting, the tap quest, the first miner, the
// offline level, the notifications question, the cash quest, the tap level and the Crypto tab.
// The store, the analytics file, the summary line and screenshots show what happened; a kill
// in the middle and a restart start the script over from a wiped run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "platform/SqlitePreferenceStore.h"
#include "support/HeadlessGame.h"
#include "support/PngImage.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPopups = "Canvas/PopupLayer/";
constexpr const char* kQuest = "Canvas/PopupLayer/QuestPopup/Holder/";
constexpr const char* kMiners = "Canvas/TabLayer/MinersScreen/";
constexpr const char* kRow0 = "Canvas/TabLayer/MinersScreen/ScrollView/contentHolder/Row0/objectHolder/";
constexpr const char* kCoin = "Canvas/HomeLayer/Home/TapArea";

using testing_support::GameRun;
using testing_support::ReadWholeFile;

std::vector<nlohmann::json> JsonLines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    return lines;
}

// Script lines at growing game times: each line waits `after` seconds past the previous one.
class Script {
public:
    explicit Script(double start) : time_(start) {}
    Script& At(double after, const std::string& line) {
        time_ += after;
        text_ << std::fixed << std::setprecision(2) << time_ << " " << line << "\n";
        return *this;
    }
    // A press waits for its object to take presses, so a slow frame on a loaded machine moves the
    // rest of the script rather than making the press miss.
    Script& Press(double after, const std::string& path) { return At(after, "await " + path).At(0.0, "press " + path); }
    // The first tap `delay` after the previous line, once a closing popup is out of the way.
    Script& Taps(int count, double delay, double spacing) {
        for (int i = 0; i < count; ++i) Press(i == 0 ? delay : spacing, kCoin);
        return *this;
    }
    double Time() const { return time_; }
    std::string Text() const { return text_.str(); }

private:
    double time_;
    std::ostringstream text_;
};

class TutorialEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Built()) << "glimmerfold is not built in " << GF_BINARY_DIR;
        game.SetWindow(true);
    }

    GameRun Play(const std::string& script) { return game.Run(script); }
    fs::path data() const { return game.Data(); }
    fs::path Shot(const std::string& name) const { return shots / (name + ".png"); }

    // Steps 1 to 8: the picker, the greeting, the tap quest, the first miner and its text, up to
    // the Offline sub-tab. The speaker's tap-to-continue surface comes up two seconds after a text.
    static void UpToTheOfflineStep(Script& s, const TutorialEndToEnd& test) {
        s.At(0.0, "screenshot " + test.Shot("picker").string())
            .Press(0.2, std::string(kPopups) + "CharacterSelection/Holder/NextButton")
            .Press(0.2, std::string(kPopups) + "CharacterSelection/Holder/FemaleButton")
            .Press(0.2, std::string(kPopups) + "CharacterSelection/Holder/ConfirmButton")
            .At(1.6, "screenshot " + test.Shot("speaker").string())
            .Press(1.0, std::string(kPopups) + "TutorialScreenButton")
            .Press(1.6, std::string(kQuest) + "GotItButton")
            .Taps(60, 1.0, 0.1)
            .Press(1.5, std::string(kQuest) + "RewardButton")
            .Press(1.5, std::string(kQuest) + "GotItButton")
            .Press(1.0, "Canvas/NavLayer/Nav/GenButton")
            .Press(1.0, std::string(kRow0) + "buyButtonsHolder/buyButton")
            .Press(1.5, std::string(kQuest) + "RewardButton")
            .At(1.0, "screenshot " + test.Shot("miners_text").string())
            .Press(1.5, std::string(kPopups) + "TutorialScreenButton");
    }

    testing_support::TempDir dir;
    // From an empty store: the tutorial is what this plays.
    testing_support::HeadlessGame game{dir.Path(), testing_support::HeadlessGame::Store::Untouched};
    const fs::path shots = fs::path(GF_BINARY_DIR) / "screenshots" / "tutorial";
};

TEST_F(TutorialEndToEnd, AllFifteenStepsEndWithTheFirstSaveAndTheSevenEventsInOrder) {
    fs::create_directories(shots);
    Script s(6.0);
    UpToTheOfflineStep(s, *this);
    s.Press(1.0, std::string(kMiners) + "tabButtons/OfflineTab")
        .Press(0.8, std::string(kRow0) + "offlinePanel/buyOfflineHolder/buyOfflineButton")
        .Press(2.2, std::string(kPopups) + "TutorialScreenButton")
        .At(1.0, "screenshot " + Shot("notifications").string())
        .Press(0.2, std::string(kPopups) + "NotificationsPopup/Holder/YesButton")
        .Press(1.5, std::string(kQuest) + "GotItButton")
        .Taps(40, 1.0, 0.1)
        .Press(1.5, std::string(kQuest) + "RewardButton")
        .Press(2.5, std::string(kPopups) + "TutorialScreenButton")
        .Press(1.0, std::string(kQuest) + "GotItButton")
        .Press(1.0, "Canvas/NavLayer/Nav/TapButton")
        .Press(1.0, "Canvas/TabLayer/CryptoScreen/upgradeTapButton")
        .Press(1.5, std::string(kQuest) + "RewardButton")
        .At(1.0, "screenshot " + Shot("crypto_text").string())
        .Press(1.5, std::string(kPopups) + "TutorialScreenButton")
        .Press(1.0, "Canvas/TabLayer/CryptoScreen/CloseButton")
        .At(1.5, "screenshot " + Shot("done").string())
        .At(0.5, "quit");
    const GameRun run = Play(s.Text());
    ASSERT_EQ(run.status, 0) << run.err << ReadWholeFile(data() / "log.txt");

    const auto store = platform::SqlitePreferenceStore::OpenInDataDir(data());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("TutorialCompleted"), 1);
    EXPECT_EQ(store->GetInt("CurrentTutorialStep"), 15);
    EXPECT_EQ(store->GetInt("SelectedCharacterID"), 2);
    EXPECT_EQ(store->GetInt("SelectedCharacterGender"), 2);
    EXPECT_EQ(store->GetInt("TimesCharacterChanges"), 1);
    EXPECT_EQ(store->GetInt("TAP_LEVEL"), 1);
    EXPECT_FALSE(store->GetString("GENERATOR_DATA").empty()) << "the completion saved the run";
    const nlohmann::json summary = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_TRUE(summary.is_object()) << run.out;
    EXPECT_EQ(summary["miners"], 1);
    EXPECT_EQ(summary["tapLevel"], 1);

    // Each step's pair: the attribution token (never the event's name), then the app event.
    std::vector<std::string> types;
    const std::vector<nlohmann::json> events = JsonLines(data() / "analytics.jsonl");
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].value("event", "") != "tutorial") continue;
        types.push_back(events[i]["parameters"].value("type", ""));
        ASSERT_GT(i, 0u);
        EXPECT_EQ(events[i - 1].value("service", ""), "adjust");
        EXPECT_EQ(events[i - 1].value("event", "").rfind("TUTORIAL", 0), std::string::npos);
    }
    EXPECT_EQ(types, (std::vector<std::string>{"character_selection", "tap_1", "miner", "offline", "tap_2", "crypto",
                                               "complete"}));
    for (const char* name : {"picker", "speaker", "miners_text", "notifications", "crypto_text", "done"}) {
        EXPECT_TRUE(fs::exists(Shot(name))) << name;
    }
}

TEST_F(TutorialEndToEnd, AKillAtTheOfflineStepAndARestartWipeTheRunAndBeginAtThePicker) {
    Script s(6.0);
    UpToTheOfflineStep(s, *this);
    s.At(1.0, "kill");
    const GameRun killed = Play(s.Text());
    EXPECT_EQ(killed.status, 128 + SIGKILL) << killed.err;
    {
        const auto store = platform::SqlitePreferenceStore::OpenInDataDir(data());
        // Whatever step the store kept, a start with the tutorial unfinished begins it again.
        EXPECT_EQ(store->GetInt("TutorialCompleted"), 0);
        EXPECT_EQ(store->GetString("GENERATOR_DATA"), "") << "nothing of the run is saved during the tutorial";
    }
    const GameRun again = Play(Script(6.0).At(0.0, "screenshot " + (dir / "restart.png").string()).At(0.5, "quit").Text());
    ASSERT_EQ(again.status, 0) << again.err;
    const auto store = platform::SqlitePreferenceStore::OpenInDataDir(data());
    EXPECT_EQ(store->GetInt("CurrentTutorialStep"), 1) << "started over at the picker";
    EXPECT_EQ(store->GetInt("CurrentTutorialQuest"), 2) << "a fresh first tutorial quest was made";
    const nlohmann::json summary = nlohmann::json::parse(again.out, nullptr, false);
    ASSERT_TRUE(summary.is_object()) << again.out;
    EXPECT_EQ(summary["miners"], 0);
    EXPECT_EQ(summary["gems"], 10);
    EXPECT_EQ(summary["tapLevel"], 0);
    EXPECT_EQ(summary["playerLevel"], 0);
    EXPECT_DOUBLE_EQ(summary["cash"].get<double>(), 0.0);
}

}  // namespace
