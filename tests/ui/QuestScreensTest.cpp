// The quest popup, the home quest strip and the reward panel as the player meets them: the real
// scene data, driven through presses at the buttons' centres.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Scene1.h"
#include "core/GameCore.h"
#include "core/IntroLogos.h"
#include "core/PlayerData.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "rewards/IQuest.h"
#include "rewards/MessageManager.h"
#include "rewards/QuestManager.h"
#include "support/AudioRecorder.h"
#include "support/EngineFrames.h"
#include "support/LogCapture.h"
#include "support/FinishedTutorial.h"
#include "support/ScopedPreferenceStore.h"
#include "support/UiDriver.h"
#include "ui/GameUIManager.h"
#include "ui/QuestProgressUI.h"
#include "ui/QuestUIManager.h"
#include "ui/RewardUI.h"
#include "ui/TutorialManager.h"
#include "util/AudioIDs.h"

namespace {

using engine::GameObject;
using engine::scene::ResolvePath;

// Fixture for the tests that need the live game: each test gets its own engine with scene1 loaded
// and run past start-up. Checks read the scene by object path, while state is changed through the
// quest manager, the core or the UI driver.
class QuestScreensTest : public ::testing::Test {
protected:
    // The order matters. The logo flag and the finished tutorial are static state that start-up
    // looks at, so both are set before LoadScene, and the 1.5 seconds then let start-up run
    // through before a test touches the screens.
    QuestScreensTest() {
        IntroLogos::wasShown = true;
        testing_support::FinishTutorial();
        world.RegisterScene("scene1", app::BuildScene1);
        world.LoadScene("scene1");
        testing_support::RunSeconds(world, 1.5);
    }

    // These accessors look the objects up again on each call and do not check for null, so they
    // are valid only once the scene has loaded.
    GameCore& core() { return *GameCore::instance; }
    QuestManager& quests() { return *core().questMan; }
    QuestUIManager& popup() { return *GameUIManager::Of(&core())->questUI; }
    // A path that leads nowhere gives a marker string instead of a crash, so the failed comparison
    // prints the path. An object that is found must carry a Text component itself.
    std::string Text(const std::string& path) {
        GameObject* object = ResolvePath(path);
        return object != nullptr ? object->GetComponent<engine::ui::Text>()->GetText() : "<none at " + path + ">";
    }
    std::string StripText() { return Text("Canvas/HomeLayer/Home/QuestProgress/Holder/ProgressText"); }
    std::string Headline() { return Text("Canvas/PopupLayer/QuestPopup/Holder/Headline"); }
    // A missing object counts as not shown, so a false answer does not tell hidden from absent.
    bool Shown(const std::string& path) {
        GameObject* object = ResolvePath(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // A tap quest of that many taps, just made.
    void NewTapQuest(int taps) {
        // The goal is an absolute tap total: with 5 taps already made, a quest of 3 runs from 5 to
        // 8.
        const double now = core().GetTimesTapped();
        quests().CreateCurrQuest(now, now + taps, "TAP", false);
        quests().questDone = false;
        // Fixed before the reward is created, so that each test gets the same one. The tests below
        // rely on it being a gem blast that pays one gem.
        quests().nextRewardType = 97;
        quests().CreateCurrReward(0);
    }
    // The taps go straight to the core, without a pointer on the coin. The frame after them lets
    // the screens catch up before the checks.
    void Tap(int times) {
        core().AddTaps(times);
        ui.Frames(1);
    }
    int Played(const std::string& item) {
        const auto played = audio->Played();
        return static_cast<int>(std::count(played.begin(), played.end(), item));
    }

    // Members are destroyed in reverse order, so the driver goes before the engine it refers to,
    // and the store, log and audio recorder outlive the scene that uses them.
    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    testing_support::UiDriver ui{world};
};

TEST_F(QuestScreensTest, TheStripShowsWhatIsLeftAndOpensTheNewQuest) {
    NewTapQuest(100);
    EXPECT_EQ(StripText(), "Tap 100 times.");
    ASSERT_TRUE(ui.Press("Holder"));  // the strip's hit area
    ASSERT_TRUE(popup().IsOpen());
    EXPECT_EQ(Headline(), "<color=yellow>NEW</color> QUEST!");
    EXPECT_TRUE(Shown("Canvas/PopupLayer/QuestPopup/Holder/GotItButton"));
    EXPECT_FALSE(Shown("Canvas/PopupLayer/QuestPopup/Holder/CloseButton"));
    EXPECT_EQ(Text("Canvas/PopupLayer/QuestPopup/Holder/QuestHolderNew/TaskText1"), "Tap 100 times.");
    // Searched for as a part of the text because the headline also carries colour markup.
    EXPECT_NE(Text("Canvas/PopupLayer/QuestPopup/Holder/RewardPanel/Headline").find("GEM BLAST"), std::string::npos);

    testing_support::RunSeconds(world, 0.5);
    ASSERT_TRUE(ui.Press("GotItButton"));
    EXPECT_FALSE(popup().IsOpen());
    // The second opening is of the same quest, so the greeting is used up and the close button
    // takes the place of the one pressed above.
    popup().Show();
    EXPECT_EQ(Headline(), "QUEST") << "the greeting comes once per quest";
    EXPECT_TRUE(Shown("Canvas/PopupLayer/QuestPopup/Holder/CloseButton"));
}

TEST_F(QuestScreensTest, ADoneQuestRaisesTheIconAndPaysFromThePopup) {
    NewTapQuest(3);
    Tap(3);
    EXPECT_EQ(StripText(), "Complete!");
    ui.Frames(2);
    EXPECT_TRUE(MessageManager::IsMessageVisible(HomeMessageType::Quest));

    testing_support::RunSeconds(world, 1.0);  // the icon's entrance
    ASSERT_TRUE(ui.Press("MsgQuest"));
    ASSERT_TRUE(popup().IsOpen()) << "the bar's quest icon opens the popup";
    EXPECT_EQ(Headline(), "QUEST") << "a quest done before its first opening has no greeting";
    EXPECT_TRUE(Shown("Canvas/PopupLayer/QuestPopup/Holder/QuestHolderCompleted"));
    EXPECT_EQ(Played(AudioIDs::questComplete), 1);
    popup().Hide(true);
    popup().Show();
    EXPECT_EQ(Played(AudioIDs::questComplete), 1) << "no new refresh, no second sound";
    EXPECT_TRUE(Shown("Canvas/PopupLayer/QuestPopup/Holder/QuestHolderCompleted"));

    // Read just before the press, so the check measures the payment and does not depend on the
    // starting balance.
    const int gems = core().GetPlayerData()->gems;
    testing_support::RunSeconds(world, 0.5);
    ASSERT_TRUE(ui.Press("RewardButton"));
    EXPECT_FALSE(popup().IsOpen());
    EXPECT_EQ(core().GetPlayerData()->gems, gems + 1);
    EXPECT_FALSE(quests().questDone) << "a new quest";
    EXPECT_NE(StripText(), "Complete!");
    EXPECT_FALSE(MessageManager::IsMessageVisible(HomeMessageType::Quest));
}

TEST_F(QuestScreensTest, DuringTheTutorialTheDoneQuestOpensItselfOnceAndClosingPays) {
    // Puts the game back into the tutorial after the constructor finished it. The scene has
    // already started by then, so the quest screens must read the flag when they act.
    TutorialManager::tutorialCompleted = false;
    NewTapQuest(2);
    // The press itself succeeds while the popup stays closed, which shows that the strip refuses
    // it and that the button was not simply missed.
    ASSERT_TRUE(ui.Press("Holder"));
    EXPECT_FALSE(popup().IsOpen()) << "the strip takes no taps during the tutorial";

    Tap(2);
    Tap(1);  // a second refresh within the half second starts no second opening
    EXPECT_FALSE(popup().IsOpen());
    EXPECT_FALSE(MessageManager::IsMessageVisible(HomeMessageType::Quest));
    // The second tap finished the quest and started the half-second wait, so 0.6 seconds is enough
    // for the popup to open by itself.
    testing_support::RunSeconds(world, 0.6);
    ASSERT_TRUE(popup().IsOpen());

    const int gems = core().GetPlayerData()->gems;
    popup().CloseButtonPressed();
    EXPECT_EQ(core().GetPlayerData()->gems, gems + 1) << "closing a done quest pays it";
    EXPECT_FALSE(popup().IsOpen());
}

// Hidden with the home screen (as during a gift fiesta), the strip leaves the screen whole,
// and shown again it comes back to where it started.
TEST_F(QuestScreensTest, TheHiddenStripLeavesTheScreenWhole) {
    GameObject* holder = ResolvePath("Canvas/HomeLayer/Home/QuestProgress/Holder");
    GameObject* strip = ResolvePath("Canvas/HomeLayer/Home/QuestProgress");
    GameObject* canvas = ResolvePath("Canvas");
    ASSERT_TRUE(holder != nullptr && strip != nullptr && canvas != nullptr);
    // Takes the smallest and largest x of the corners, so the result does not depend on their
    // order.
    auto edges = [](GameObject& object) {
        const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
        float left = corners[0].x, right = corners[0].x;
        for (const auto& corner : corners) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
        }
        return std::pair{left, right};
    };
    const auto shown = edges(*holder);
    // The strip must start inside the canvas, otherwise the check after hiding would pass without
    // any movement.
    ASSERT_GT(shown.second, edges(*canvas).first);

    strip->GetComponent<QuestProgressUI>()->Hide();
    testing_support::RunSeconds(world, 1.0);
    // The strip's component is told to hide, but the holder is what gets measured. Its right edge
    // must end at or beyond the canvas's left edge: with that edge at 0, up to 0.5 is accepted.
    EXPECT_LE(edges(*holder).second, edges(*canvas).first + 0.5f);

    strip->GetComponent<QuestProgressUI>()->Show();
    testing_support::RunSeconds(world, 1.0);
    EXPECT_NEAR(edges(*holder).first, shown.first, 0.5f);
}

TEST_F(QuestScreensTest, TheBackKeyClosesThePopup) {
    popup().Show();
    ui.Back();
    EXPECT_FALSE(popup().IsOpen());
}

// Needs no scene, since the texts come from a static function of key, values and level. The
// headline colour goes with the kind, while the amounts are #FFFF00 at level 1 and #FDFFBA at
// level 0.
TEST(RewardPanel, WritesTheKindInItsColourAndTheAmountsInTheLevelsColour) {
    struct Case {
        const char* key;
        // Amounts in the order the sentence uses them: for TAP, 80 becomes "x80" and 10 becomes
        // "10 seconds".
        std::vector<int> values;
        int level;
        const char* headline;
        const char* sentence;
    };
    for (const Case& c :
         {Case{"FIESTA", {6}, 1, "<color=#FF3210>GIFT FIESTA</color>",
               "<color=#FFFF00><b>6 cars </b></color> in a row. Automatic delivery!"},
          Case{"TAP", {80, 10}, 1, "<color=#FFFF00>TAP BOOST</color>",
               "Receive a <color=#FFFF00><b>x80</b></color> Tap Boost for <color=#FFFF00><b>10 seconds</b></color>."},
          Case{"GEMS", {1}, 0, "<color=#FF00FF>GEM BLAST</color>", "Receive <color=#FDFFBA><b>1 Gem</b></color>."},
          Case{"Components", {10}, 0, "<color=#00FFDA>COMPONENTS</color>",
               "Receive <color=#FDFFBA><b>10 Components</b></color>."},
          Case{"PUZZLE", {1}, 0, "</color>", ""}}) {
        SCOPED_TRACE(c.key);
        const RewardUI::Texts texts = RewardUI::TextsFor(c.key, c.values, c.level);
        EXPECT_EQ(texts.headline, c.headline);
        EXPECT_EQ(texts.sentence, c.sentence);
    }
}

}  // namespace
