// The debug menu in the real game: its bot button, its key, and the wipe at the next start.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/Scene1.h"
#include "core/GameCore.h"
#include "core/PlayerPrefKeys.h"
#include "dev/AutoPlayAI.h"
#include "dev/DebugMenu.h"
#include "dev/DeveloperElements.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/scene/SceneData.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "platform/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::PlayerPrefs;

// The probe resolves this scene path and the scripts use it as the prefix of their button paths,
// so a move or rename in the scene must be followed here. With a stale path the probe finds no
// menu and the results keep their failing defaults.
constexpr const char* kMenu = "Canvas/Developer/DebugMenu";

// Reads the key column straight from the SQLite file instead of asking PlayerPrefs, so it reports
// what reached the disk. A failed open or a missing table gives an empty set, not an error. The
// tests call it only after the application that wrote the file is gone.
std::set<std::string> StoredKeys(const fs::path& dataDir) {
    std::set<std::string> keys;
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_open((dataDir / "prefs.db").c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &select, nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW) keys.insert(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
    }
    // The statement has to be finalized before the close, because sqlite3_close refuses a
    // connection that still has one. Finalizing a null statement does nothing, so the failed paths
    // can share this cleanup.
    sqlite3_finalize(select);
    sqlite3_close(db);
    return keys;
}

// Results the probe hands back to the test, which owns them so that they outlive the scene. The
// defaults are the opposite of what the first test expects, for example a bot still running after
// the first press, so a check that never ran shows up as a failure.
struct MenuSeen {
    bool shown = false;
    std::string labelWhenShown;
    bool botRunningWhenShown = false;
    std::string labelAfterFirstPress;
    bool botRunningAfterFirstPress = true;
    bool menuOpenAfterFirstPress = false;
    bool botRunningAfterSecondPress = false;
    bool menuOpenAfterSecondPress = true;
};

// Notes what the script's key and presses did to the menu.
class MenuProbe : public engine::ComponentOf<MenuProbe> {
public:
    // The three times are game seconds. A time beyond the end of the run, such as 99, switches
    // that check off.
    MenuProbe(MenuSeen* seen, double showAt, double firstCheck, double secondCheck)
        : seen_(seen), showAt_(showAt), firstCheck_(firstCheck), secondCheck_(secondCheck) {}

protected:
    // Looks the menu up again in each frame and does nothing until it resolves. The probe sits on
    // an object of its own, so it goes on sampling while the menu is hidden.
    void Update() override {
        engine::GameObject* object = engine::scene::ResolvePath(kMenu);
        DebugMenu* menu = object != nullptr ? object->GetComponent<DebugMenu>() : nullptr;
        if (menu == nullptr) return;
        const double now = engine::Time::GameTime();
        auto label = [menu] { return menu->autoplayButtonText ? menu->autoplayButtonText->GetText() : "<no label>"; };
        const AutoPlayAI* bot = menu->autoPlayAI.Get();
        // While the menu is still hidden, shown stays false and the next frame overwrites the
        // sample. What remains is the first frame at or after showAt_ in which the menu was open,
        // with the label and bot state of that same frame.
        if (!seen_->shown && now >= showAt_) {
            seen_->shown = menu->gameObject().ActiveSelf();
            seen_->labelWhenShown = label();
            seen_->botRunningWhenShown = bot != nullptr && bot->isRunning;
        }
        // Taken once only. Without the latch, later frames would overwrite it with the state after
        // the second press.
        if (now >= firstCheck_ && !firstChecked_) {
            firstChecked_ = true;
            seen_->labelAfterFirstPress = label();
            seen_->botRunningAfterFirstPress = bot != nullptr && bot->isRunning;
            seen_->menuOpenAfterFirstPress = menu->gameObject().ActiveSelf();
        }
        // Not latched, so later frames overwrite it and the state of the last frame counts. In a 9
        // second run with the check at 8.5, the menu must still be closed at the end.
        if (now >= secondCheck_) {
            seen_->botRunningAfterSecondPress = bot != nullptr && bot->isRunning;
            seen_->menuOpenAfterSecondPress = menu->gameObject().ActiveSelf();
        }
    }

private:
    MenuSeen* seen_;
    double showAt_, firstCheck_, secondCheck_;
    bool firstChecked_ = false;
};

// Stores a key in its first frame, after the game core woke.
class MarkAfterWake : public engine::ComponentOf<MarkAfterWake> {
protected:
    // Writing from Update and not on waking puts the key behind the wipe, which happens while the
    // game core wakes. Later frames merely store the same value again.
    void Update() override { PlayerPrefs::SetString("MadeAfterTheWipe", "kept"); }
};

// The outcome of one run. The status stays -1 until Run has returned, so it cannot pass for the
// expected 0.
struct Played {
    int status = -1;
    nlohmann::json summary;
};

// Plays the real scene plus the objects that extra adds, driven by a script of timed keys and
// presses. It returns the exit status and the JSON summary that the run printed.
Played PlayWithScript(const testing_support::LogCapture& log, const testing_support::TempDir& dir, const app::Options& base, const std::string& script,
                      engine::SceneBuilder extra) {
    app::Options options = base;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the application can read it.
    std::ofstream(dir / "play.txt") << script;
    options.script = dir / "play.txt";
    std::ostringstream out;
    Played played;
    {
        // The inner scope destroys the application before the log is searched and before a caller
        // opens its database. The extra builder runs after the scene is built, so it can rely on
        // the game's objects being there.
        app::Application application(options, [extra](engine::Scene& scene) {
            app::BuildScene1(scene);
            extra(scene);
        });
        played.status = application.Run(out);
    }
    // A press that missed its target is only logged, so the log is searched and such lines become
    // test failures. ADD_FAILURE does not return, so the caller still gets its result.
    for (const auto& line : log.Lines()) {
        if (line.text.find("cannot press") != std::string::npos) ADD_FAILURE() << line.text;
    }
    // With exceptions turned off, output that is not valid JSON gives a discarded value instead of
    // throwing here.
    played.summary = nlohmann::json::parse(out.str(), nullptr, false);
    return played;
}

// Fixed seed, no network and no window make the runs repeatable. The data directory depends on the
// temporary directory alone, so two runs given the same one share their stored preferences, which
// the wipe test builds on.
app::Options Headless(const testing_support::TempDir& dir, double seconds, bool autoplay) {
    app::Options options;
    options.headless = true;
    options.offline = true;
    options.seed = 2;
    options.seconds = seconds;
    options.autoplay = autoplay;
    options.dataDir = dir / "data";
    return options;
}

// The game starts about 5.5 game seconds in (after the first start's logos); the bot with it.
TEST(DebugMenu, ShowsStopWhileTheBotRunsStopsItInPlaceAndStartingHidesTheMenu) {
    testing_support::LogCapture log;
    testing_support::TempDir dir;
    MenuSeen seen;
    const std::string button = std::string(kMenu) + "/Holder/AutoplayButton";
    // The steps interleave: key at 6.4, sample from 6.5, press at 7.0, check at 7.5, press at 8.0,
    // check at 8.5, end at 9.0. If a script time moves, the probe's times have to move with it so
    // that each check stays between its press and the next step.
    const Played played = PlayWithScript(log, dir, Headless(dir, 9.0, true),
                                         "6.4 key F9\n7.0 press " + button + "\n8.0 press " + button + "\n",
                                         [&seen](engine::Scene&) {
                                             engine::GameObject::Create("MenuProbe").AddComponent<MenuProbe>(&seen, 6.5, 7.5, 8.5);
                                         });
    ASSERT_EQ(played.status, 0) << "a press of the script missed";
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(seen.botRunningWhenShown);
    EXPECT_EQ(seen.labelWhenShown, "Stop Autoplay");
    EXPECT_FALSE(seen.botRunningAfterFirstPress);
    EXPECT_TRUE(seen.menuOpenAfterFirstPress);
    EXPECT_EQ(seen.labelAfterFirstPress, "Start Autoplay");
    EXPECT_TRUE(seen.botRunningAfterSecondPress);
    EXPECT_FALSE(seen.menuOpenAfterSecondPress);
}

// The wipe button ends the run with the flag stored; the next start wipes everything but the
// flag, once: what is stored after that start survives the start after it.
TEST(DebugMenu, WipeAndQuitEndsTheRunAndTheNextStartWipesOnce) {
    testing_support::LogCapture log;
    testing_support::TempDir dir;
    MenuSeen seen;
    // The limit of 30 seconds lies far behind the press at 7.0, so an early end can be put down to
    // the button. Both later checks are set to 99 and never run.
    const Played first = PlayWithScript(log, dir, Headless(dir, 30.0, true),
                                        std::string("6.4 key F9\n7.0 press ") + kMenu + "/Holder/ResetButton\n",
                                        [&seen](engine::Scene&) {
                                            engine::GameObject::Create("MenuProbe").AddComponent<MenuProbe>(&seen, 6.5, 99, 99);
                                        });
    ASSERT_EQ(first.status, 0);
    // The default of 99.0 makes a summary without gameSeconds fail the comparison too.
    EXPECT_LT(first.summary.value("gameSeconds", 99.0), 8.0) << "the wipe button did not end the run";
    std::set<std::string> before = StoredKeys(dir / "data");
    // Shows that there was something to wipe. Without these keys in the file, their absence after
    // the next start would prove nothing.
    EXPECT_TRUE(before.count(AutoPlayAI::LogKey) == 1 && before.count(PlayerPrefKeys::TAP_LEVEL) == 1);
    EXPECT_EQ(before.count(GameCore::DeleteAllAtStartKey), 1u);

    // The next starts hold nothing but a game core, which reads the flag as it wakes.
    std::set<std::string> afterWipe;
    // Makes a scene builder for a bare game core, with or without the marker. The inner lambda
    // copies mark because it is called after this one has returned.
    const auto coreOnly = [&](bool mark) {
        return [mark](engine::Scene&) {
            engine::GameObject::Create("GameCore").AddComponent<GameCore>();
            if (mark) engine::GameObject::Create("Marker").AddComponent<MarkAfterWake>();
        };
    };
    // Uses the same data directory as the first run, so these starts find the flag it stored. A
    // tenth of a second is enough for the core to wake and the marker to update.
    app::Options next = Headless(dir, 0.1, false);
    std::ostringstream out;
    { app::Application(next, coreOnly(true)).Run(out); }
    afterWipe = StoredKeys(dir / "data");
    // Compares the whole set, so one surviving game key is enough to fail. The flag itself stays,
    // with the done key beside it and the marker's key written after the wipe.
    EXPECT_EQ(afterWipe, (std::set<std::string>{GameCore::DeleteAllAtStartKey, GameCore::DeleteAllAtStartDoneKey,
                                                "MadeAfterTheWipe"}));
    { app::Application(next, coreOnly(false)).Run(out); }
    // This start had no marker object, so the key can only be here because it survived from the
    // start before.
    EXPECT_EQ(StoredKeys(dir / "data").count("MadeAfterTheWipe"), 1u) << "the flag wiped a second time";
}

// F9 opens the menu and closes it again; the key object itself stays active.
TEST(DebugMenu, TheDeveloperKeyTogglesTheMenu) {
    engine::Engine world;
    testing_support::ScopedPreferenceStore store;
    engine::GameObject& root = engine::GameObject::Create("Developer");
    engine::GameObject& menuObject = engine::GameObject::Create("DebugMenu", &root);
    // The menu starts closed. The key component sits on the parent, which stays active and can
    // therefore open the menu again; on the menu object it would be switched off together with it.
    menuObject.SetActive(false);
    DebugMenu& menu = menuObject.AddComponent<DebugMenu>();
    root.AddComponent<DebugMenuKey>().debugMenu = menu;
    engine::RawInput f9;
    f9.functionKeysPressed = {DebugMenuKey::FunctionKey};
    engine::RawInput f8;
    // A different function key, to show that the menu reacts to its own key and not to any
    // function key.
    f8.functionKeysPressed = {8};

    world.RunFrame(1.0f / 60, f8);
    EXPECT_FALSE(menuObject.ActiveSelf());
    world.RunFrame(1.0f / 60, f9);
    EXPECT_TRUE(menuObject.ActiveSelf());
    // A frame without input must leave the menu open, so the toggle follows a press and not the
    // passing of frames.
    world.RunFrame(1.0f / 60);
    EXPECT_TRUE(menuObject.ActiveSelf());
    world.RunFrame(1.0f / 60, f9);
    EXPECT_FALSE(menuObject.ActiveSelf());
}

// A developer-only element never shows; the test scene asks for 30 frames per second.
TEST(DeveloperElements, HideThemselvesAndSetTheTestFrameRate) {
    engine::Engine world;
    engine::GameObject& element = engine::GameObject::Create("OnlyForDevelopers");
    element.AddComponent<DebugElement>();
    engine::GameObject::Create("Test").AddComponent<TestScene>();
    world.RunFrame(1.0f / 60);
    EXPECT_FALSE(element.ActiveSelf());
    EXPECT_EQ(engine::Time::TargetFrameRate(), TestScene::FrameRate);
}

// The list is compared as a whole: the tap button must log nothing, and the other three one line
// apiece in the order of the calls.
TEST(DeveloperElements, PlaceholderButtonsNameWhatTheyStandFor) {
    engine::Engine world;
    testing_support::LogCapture log;
    InputManager& input = engine::GameObject::Create("Input").AddComponent<InputManager>();
    input.OnTapButtonClick();
    input.OnShopButtonClick();
    input.OnQuestButtonClick();
    input.OnGemShopButtonClick();
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"ToDo: Implement Shop", "ToDo: Implement Quests", "ToDo: Implement Gem Shop"}));
}

}  // namespace
