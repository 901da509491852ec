/*
 * Plays the fifteen-step tutorial and the later one-off tips against a recording stage, with time
 * moved by hand. Init loads the state from preferences and StartTutorial enters step 1; after
 * that, reports such as CoinTapped or QuestClosed move the script on only at the steps that expect
 * them. Text steps wait for the speaker's event and a further second before the screen button
 * appears, and pressing it continues. The script keeps its progress in PlayerPrefs, so tests share
 * state through the scoped store and clear it when they play several runs. The fixture's helpers
 * wrap this order of calls so that a test can begin at a chosen step.
 */
#include "tutorial/TutorialScript.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"
#include "support/ScopedPreferenceStore.h"

namespace {

using Keys = PlayerPrefKeys;
using platform::PlayerPrefs;

// Records what the script asks of the scene, as short readable lines.
class RecordingStage : public ITutorialStage {
public:
    void Say(const std::string& text, bool label, CharacterEmote face) override {
        said.push_back(text);
        lastLabel = label;
        lastFace = face;
        speakerUp = true;
    }
    // Replaces the words without touching speakerUp, so a test can tell a text change from a new
    // entrance of the speaker.
    void SayInPlace(const std::string& text, bool, CharacterEmote face) override {
        said.push_back(text);
        lastFace = face;
    }
    void ShowFader(float alpha) override { fader = alpha; }
    void HideSpeaker() override { speakerUp = false; }
    void SetScreenButtonActive(bool active) override { screenButton = active; }
    void OpenAvatarPicker() override { calls.push_back("picker"); }
    void OpenQuestWindow() override { calls.push_back("quest"); }
    void OpenNotificationsPopup() override { calls.push_back("notifications"); }
    void OpenOfflineInfoPopup() override { calls.push_back("offlineInfo"); }
    void HideHomeAvatarInstant() override {}
    void SetNavBarVisible(bool visible) override { navBar = visible; }
    void SetCoinVisible(bool visible) override { coin = visible; }
    void GrowCoin() override { coin = true; }
    void SetQuestStripVisible(bool visible) override { questStrip = visible; }
    void SetShopButtonVisible(bool visible) override { shopButton = visible; }
    void ShowNavButtons(NavButtons buttons) override { navButtons = buttons; }
    void ShowNavArrow(NavArrow arrow) override { navArrow = arrow; }
    void ShowHypeNavButton() override { hypeButton = true; }
    void SetNavCloseEnabled(bool enabled) override { navClose = enabled; }
    void SetMinersTabButtons(MinersButtons buttons) override { minersButtons = buttons; }
    void ShowMinersOfflineTab() override { calls.push_back("offlineTab"); }
    void CloseMinersTab() override { calls.push_back("closeMiners"); }
    bool HypeTabOpen() const override { return hypeTabOpen; }
    void ShowCoinWidgetArrow() override { coinWidgetArrow = true; }
    void WipeRun() override { calls.push_back("wipe"); }
    void CreateNextQuest() override { calls.push_back("newQuest"); }
    void UpdateLeaderboard() override { calls.push_back("leaderboard"); }
    // The entry depends on whether completion was already stored when the save was requested, so a
    // save made too soon shows up as save-early.
    void SaveGame() override { calls.push_back(PlayerPrefs::GetInt(Keys::TutorialCompleted) == 1 ? "save" : "save-early"); }
    void TrackTutorialEvent(const std::string& event, const std::string& type) override {
        events.emplace_back(event, type);
    }

    std::vector<std::string> said;
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, std::string>> events;
    bool lastLabel = false;
    CharacterEmote lastFace = CharacterEmote::Neutral;
    bool speakerUp = false;
    // Starts below any valid alpha, so an untouched fader can be told from one set to 0.
    float fader = -1;
    bool screenButton = false;
    bool navBar = true, coin = true, questStrip = true, shopButton = true, navClose = true, hypeButton = false;
    bool hypeTabOpen = false, coinWidgetArrow = false;
    NavButtons navButtons = NavButtons::AllAfterTutorial;
    NavArrow navArrow = NavArrow::None;
    MinersButtons minersButtons = MinersButtons::AllInteractive;
};

class TutorialScriptTest : public ::testing::Test {
protected:
    TutorialScript::Player player;
    // Comes before script, which is therefore built, used and destroyed while the scoped store is
    // active.
    testing_support::ScopedPreferenceStore store;
    RecordingStage stage;
    // The script works on this one stage object for its whole life, so tests reset it by assigning
    // a fresh value and do not replace it.
    TutorialScript script{stage, [this] { return player; }};

    int Step() const { return script.GetCurrentTutorialStep(); }
    // Init has to come first because it loads the saved state that StartTutorial builds on.
    void Start() {
        script.Init();
        script.StartTutorial();
    }
    // The speaker raises its event a second after the text; the button follows a second later.
    void WaitForScreenButtonAndPress() {
        script.SpeakerAnimatedIn();
        script.Advance(1.0);
        ASSERT_TRUE(stage.screenButton);
        script.ScreenButtonPressed();
    }
    // Stops just after the given step has been entered, with its texts and window requests already
    // recorded but nothing yet done by the player. It relies on Play finishing each step; a step
    // that did not advance would be repeated.
    void PlayUpTo(int step) {
        Start();
        while (Step() < step) Play(Step());
    }
    // Performs whatever the player does to finish one step. The default branch serves the plain
    // text steps 2, 7, 11 and 14, which need only the screen button.
    void Play(int step) {
        switch (step) {
            case 1: script.AvatarConfirmed(); break;
            case 3: script.QuestClosed(); break;
            case 4: script.CoinTapped(); break;
            // The quest reward alone does not finish step 5: the window reopens after 0.7 s and
            // has to be closed as well.
            case 5: script.QuestCompleted(); script.Advance(0.7); script.QuestClosed(); break;
            case 6: case 10: case 13: script.QuestCompleted(); break;
            case 8: script.OfflineLevelPurchased(); break;
            // The button press here only opens the notifications popup, and closing that popup
            // finishes the step.
            case 9: WaitForScreenButtonAndPress(); script.NotificationsPopupClosed(); break;
            case 12: script.QuestClosed(); break;
            case 15: script.CryptoTabClosed(); break;
            default: WaitForScreenButtonAndPress(); break;
        }
    }
};

TEST_F(TutorialScriptTest, FifteenStepsEndWithCompletionTheFirstSaveAndSevenEventsInOrder) {
    // Leaves the last action undone, so the state just before completion can be checked first.
    PlayUpTo(15);
    EXPECT_FALSE(script.IsTutorialCompleted());
    EXPECT_EQ(std::count(stage.calls.begin(), stage.calls.end(), "save-early"), 0);
    script.CryptoTabClosed();
    EXPECT_TRUE(script.IsTutorialCompleted());
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::TutorialCompleted), 1);
    // The plain save entry also proves that the completion key was written before the save was
    // requested.
    EXPECT_EQ(stage.calls.back(), "save");
    EXPECT_TRUE(stage.shopButton);
    EXPECT_EQ(stage.navButtons, ITutorialStage::NavButtons::AllAfterTutorial);
    // Fifteen steps give seven events, because several steps belong to one reported stage.
    // Comparing the whole list also catches duplicates and a changed order.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"TUTORIAL_STEP_CHARACTER_SELECTION", "character_selection"},
        {"TUTORIAL_STEP_TAP_1", "tap_1"},
        {"TUTORIAL_STEP_MINER", "miner"},
        {"TUTORIAL_STEP_OFFLINE", "offline"},
        {"TUTORIAL_STEP_TAP_2", "tap_2"},
        {"TUTORIAL_STEP_CRYPTO", "crypto"},
        {"TUTORIAL_COMPLETE", "complete"}};
    EXPECT_EQ(stage.events, expected);
    EXPECT_EQ(std::count(stage.calls.begin(), stage.calls.end(), "leaderboard"), 1);
}

TEST_F(TutorialScriptTest, ReportsAtOtherStepsAreIgnored) {
    struct Case {
        int step;
        void (TutorialScript::*report)();
    };
    // Each row sends a report that is valid at some other step. CryptoTabClosed, for example,
    // finishes step 15 but must do nothing at 13 or 14.
    const std::vector<Case> cases{{2, &TutorialScript::QuestClosed},       {4, &TutorialScript::QuestCompleted},
                                  {7, &TutorialScript::OfflineLevelPurchased}, {13, &TutorialScript::CryptoTabClosed},
                                  {14, &TutorialScript::CryptoTabClosed},  {2, &TutorialScript::CoinTapped},
                                  {3, &TutorialScript::AvatarConfirmed}};
    for (const Case& c : cases) {
        // One script object serves all rows, so the keys and the recording from the previous row
        // are cleared before PlayUpTo runs Init again.
        store->DeleteAll();
        stage = RecordingStage{};
        PlayUpTo(c.step);
        (script.*c.report)();
        EXPECT_EQ(Step(), c.step) << "step " << c.step;
        EXPECT_FALSE(script.IsTutorialCompleted()) << "step " << c.step;
    }
}

TEST_F(TutorialScriptTest, ScreenButtonComesTwoSecondsAfterATextNotBefore) {
    PlayUpTo(2);
    EXPECT_FALSE(stage.screenButton);
    // This second must not count. If the wait began with the text, the 0.9 s below would already
    // be enough to bring up the button.
    script.Advance(1.0);  // the speaker is still animating in
    script.SpeakerAnimatedIn();
    script.Advance(0.9);
    EXPECT_FALSE(stage.screenButton);
    script.Advance(0.1);
    EXPECT_TRUE(stage.screenButton);
    script.ScreenButtonPressed();
    // Pressing the button also takes it away, so it cannot be pressed again over the next step.
    EXPECT_FALSE(stage.screenButton);
    EXPECT_EQ(Step(), 3);
}

TEST_F(TutorialScriptTest, MinersTabLocksThenOnlyOfflineThenNotificationsPopupAtStepNine) {
    PlayUpTo(7);
    // While the explanation is on screen nothing in the miners tab reacts; pressing the button
    // then frees only the offline tab.
    EXPECT_EQ(stage.minersButtons, ITutorialStage::MinersButtons::NoneInteractive);
    EXPECT_EQ(stage.navButtons, ITutorialStage::NavButtons::MinersOnly);
    EXPECT_FLOAT_EQ(stage.fader, 0.75f);
    WaitForScreenButtonAndPress();
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(stage.minersButtons, ITutorialStage::MinersButtons::OnlyOfflineTab);
    script.OfflineLevelPurchased();
    EXPECT_EQ(Step(), 9);
    EXPECT_TRUE(stage.navClose);
    WaitForScreenButtonAndPress();
    EXPECT_EQ(Step(), 9) << "the press opens the question instead of advancing";
    EXPECT_EQ(stage.calls.back(), "notifications");
    // The speaker leaves when the popup opens, while the step itself stays at 9 until the popup is
    // closed.
    EXPECT_FALSE(stage.speakerUp);
    script.NotificationsPopupClosed();
    EXPECT_EQ(Step(), 10);
}

TEST_F(TutorialScriptTest, QuestWindowReopensAfterTheFirstQuestReward) {
    PlayUpTo(5);
    // Counts the requests so far. Earlier steps may already have opened the quest window, so the
    // checks compare against a starting count and not against zero.
    const auto quests = [&] { return std::count(stage.calls.begin(), stage.calls.end(), "quest"); };
    const auto before = quests();
    script.QuestCompleted();
    // Together with the 0.1 s below this makes the 0.7 s delay, checked from both sides.
    script.Advance(0.6);
    EXPECT_EQ(quests(), before);
    script.Advance(0.1);
    EXPECT_EQ(quests(), before + 1);
    // Reopening the window is not progress; the step changes when the window is closed.
    EXPECT_EQ(Step(), 5);
    script.QuestClosed();
    EXPECT_EQ(Step(), 6);
}

TEST_F(TutorialScriptTest, RestartAtStepEightWipesTheRunAndBeginsAtThePicker) {
    PlayUpTo(8);
    // Moves the quest id away from its first value, so that the return to 1 after the restart can
    // be seen.
    script.SetCurrentTutorialQuestID(3);
    // The process dies here; a new start runs Init and StartTutorial again on the same store.
    stage = RecordingStage{};
    // Only the preferences carry over to this second object, as they would to a new process.
    TutorialScript again{stage, [this] { return player; }};
    again.Init();
    // An unfinished tutorial is not resumed: the stored step 8 is dropped to 0 and StartTutorial
    // then enters step 1.
    EXPECT_EQ(again.GetCurrentTutorialStep(), 0);
    again.StartTutorial();
    EXPECT_EQ(again.GetCurrentTutorialStep(), 1);
    EXPECT_EQ(again.GetCurrentTutorialQuestID(), 1);
    // The exact list also shows that a restart saves nothing and opens the picker only after the
    // run has been wiped.
    const std::vector<std::string> expected{"newQuest", "wipe", "picker"};
    EXPECT_EQ(stage.calls, expected);
    // The event is present before an avatar has been confirmed, so it is sent on entering the step
    // and not on leaving it.
    EXPECT_EQ(stage.events.front().first, "TUTORIAL_STEP_CHARACTER_SELECTION");
}

TEST_F(TutorialScriptTest, CompletedGameNeverEntersTheScript) {
    PlayerPrefs::SetInt(Keys::TutorialCompleted, 1);
    // Step 15 is the one where closing the crypto tab completes the tutorial. Without the
    // completion check, the report below would run the ending a second time.
    PlayerPrefs::SetInt(Keys::CurrentTutorialStep, 15);
    script.Init();
    EXPECT_TRUE(script.IsTutorialCompleted());
    script.CryptoTabClosed();
    EXPECT_TRUE(stage.events.empty());
    EXPECT_TRUE(stage.calls.empty());
}

TEST_F(TutorialScriptTest, SkipAllTutorialsCountsAsCompletedAtTheNextStart) {
    // Writes only preferences, so it must run before Init, which turns them into the state checked
    // below.
    TutorialScript::SkipAllTutorials();
    script.Init();
    EXPECT_TRUE(script.IsTutorialCompleted());
    EXPECT_TRUE(script.playerCanGetGifts);
    EXPECT_TRUE(script.hasSeenAdBoostTutorial);
    for (const char* key : {Keys::HasSeenHypeTutorial, Keys::HasSeenCasinoTutorial, Keys::HasSeenNewItemTutorial,
                            Keys::PlayerHasTappedVehicle, Keys::HasSeenSuperchargeTutorial}) {
        EXPECT_EQ(PlayerPrefs::GetInt(key), 1) << key;
    }
    // This key is left out of the skip and stays unset.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::HasSeenVPTutorial1), 0);
}

TEST_F(TutorialScriptTest, FeatureGates) {
    struct Case {
        int level;
        int prestige;
        bool tapBoost, fiesta, hype, freeSpin, daily;
    };
    // Daily rewards open at level 2, tap boost, fiesta and free spin at 3, and hype at 6. The last
    // row shows that one prestige opens tap boost and fiesta even at level 0, while the other
    // three still depend on the level.
    const std::vector<Case> cases{
        {0, 0, false, false, false, false, false}, {1, 0, false, false, false, false, false},
        {2, 0, false, false, false, false, true},  {3, 0, true, true, false, true, true},
        {5, 0, true, true, false, true, true},     {6, 0, true, true, true, true, true},
        {0, 1, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        // The gates ask for the player on each call, so changing the record is enough and no new
        // Init is needed.
        player = {c.level, c.prestige};
        EXPECT_EQ(script.CanGetTapBoost(), c.tapBoost) << c.level << "/" << c.prestige;
        EXPECT_EQ(script.CanGetGiftFiesta(), c.fiesta) << c.level << "/" << c.prestige;
        EXPECT_EQ(script.CanGetHype(), c.hype) << c.level << "/" << c.prestige;
        EXPECT_EQ(script.CanGetFreeSpinNotification(), c.freeSpin) << c.level << "/" << c.prestige;
        EXPECT_EQ(script.CanGetDailyRewardNotification(), c.daily) << c.level << "/" << c.prestige;
    }
}

TEST_F(TutorialScriptTest, PlacedItemTipsAndTheirDelays) {
    struct Case {
        int level;
        double delay;
        const char* text;  // null: no tip
    };
    const std::vector<Case> cases{
        {1, 0, nullptr},
        {5, 3.0, "Did you know that you can double your Crypto value? \nTap on the upper right corner of the Home "
                 "Screen to learn more."},
        {6, 2.0, "There is a another way to increase your income. Hype! Let's check it out."},
    };
    for (const Case& c : cases) {
        store->DeleteAll();
        stage = RecordingStage{};
        // A new script for each row starts without leftover timers. It captures the row by
        // reference, which holds because the script is destroyed before the loop moves on.
        TutorialScript tips{stage, [&] { return TutorialScript::Player{c.level, 0}; }};
        tips.Init();
        tips.ItemPlaced();
        // Placing an item is recorded and gifts are unlocked at every level tried, whether or not
        // a tip follows.
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::PlayerHasPlacedFirstItem), 1);
        EXPECT_TRUE(tips.playerCanGetGifts);
        if (c.text == nullptr) {
            // Ten seconds outlast both tip delays, so silence here means that no tip was
            // scheduled.
            tips.Advance(10);
            EXPECT_TRUE(stage.said.empty()) << c.level;
            continue;
        }
        // Stops 0.1 s short of the delay, for example at 2.9 s for level 5, to show that the tip
        // does not come early.
        tips.Advance(c.delay - 0.1);
        EXPECT_TRUE(stage.said.empty()) << c.level;
        tips.Advance(0.1);
        ASSERT_EQ(stage.said.size(), 1u) << c.level;
        EXPECT_EQ(stage.said[0], c.text);
    }
}

TEST_F(TutorialScriptTest, HypeTipWithTheHypeTabOpenWaitsForTheNextOpening) {
    player = {6, 0};
    script.Init();
    // Must be set before the delay runs out, because the script then asks the stage whether the
    // tab is open.
    stage.hypeTabOpen = true;
    script.StartHypeTutorial();
    script.Advance(2);
    // The tip is marked as seen when its delay ends, even though its text has not been shown yet.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::HasSeenHypeTutorial), 1);
    EXPECT_TRUE(stage.said.empty());
    // It stays in the running state as a reminder that the text is still owed, and the next
    // opening of the tab delivers it.
    EXPECT_TRUE(script.IsHypeTutorialRunning());
    script.ShowOpenHypeTutorial();
    ASSERT_EQ(stage.said.size(), 1u);
    EXPECT_EQ(stage.lastFace, CharacterEmote::Wink);
    EXPECT_FALSE(script.IsHypeTutorialRunning());
}

TEST_F(TutorialScriptTest, ScreenButtonFollowUpsAfterCompletion) {
    // With the tutorial completed, the screen button no longer drives steps, and a press continues
    // whichever tip is showing.
    TutorialScript::SkipAllTutorials();
    script.Init();
    script.ShowSuperchargeTutorial();
    // No time is advanced before this press: the follow-up depends on the tip being shown, not on
    // the button's timer.
    script.ScreenButtonPressed();
    EXPECT_EQ(stage.said.back(), "Supercharges persist until you reset your progress to start over. Pretty neat!");
    script.ScreenButtonPressed();
    // The second press ends the chain by hiding the speaker and opening the offline popup.
    EXPECT_EQ(stage.calls.back(), "offlineInfo");
    EXPECT_FALSE(stage.speakerUp);

    // A later tip sets up its own follow-up. Its second press just hides the speaker, so nothing
    // is left over from the chain above.
    script.ShowVehiclePerkTutorial2();
    script.ScreenButtonPressed();
    EXPECT_EQ(stage.said.back(), "You can check out your\nvehicles and upgrades\nfrom the Hype tab.");
    script.ScreenButtonPressed();
    EXPECT_FALSE(stage.speakerUp);
}

TEST_F(TutorialScriptTest, NextGenerationTipRepeatsWithItsVersion) {
    script.ShowMinerUpgradeTutorial3ForVersion(2);
    // No seen mark holds this tip back, so a second call shows it again with the new version
    // number in the text.
    script.ShowMinerUpgradeTutorial3ForVersion(3);
    ASSERT_EQ(stage.said.size(), 2u);
    EXPECT_NE(stage.said[0].find("Upgrade to v2 to stay ahead."), std::string::npos);
    EXPECT_NE(stage.said[1].find("Upgrade to v3 to stay ahead."), std::string::npos);
}

}  // namespace

namespace {

// A coin tapped before the tap text's surface came up: the surface must not come up over the
// coin afterwards, or the next tap would skip the tap quest.
TEST_F(TutorialScriptTest, ACoinTappedBeforeTheSurfaceCameUpLeavesNoSurfaceOverTheCoin) {
    PlayUpTo(4);
    script.SpeakerAnimatedIn();
    // Half of the one-second wait has passed, so the surface is still pending when the coin is
    // tapped.
    script.Advance(0.5);
    script.CoinTapped();
    ASSERT_EQ(Step(), 5);
    // Long enough for the old timer to have fired had the tap not dropped it.
    script.Advance(3.0);
    EXPECT_FALSE(stage.screenButton);
    script.QuestCompleted();
    // The reward delay has passed and the quest window is open again, which on its own leaves the
    // step at 5.
    script.Advance(0.7);
    EXPECT_EQ(Step(), 5) << "only closing the next quest's window moves on";
}

}  // namespace
