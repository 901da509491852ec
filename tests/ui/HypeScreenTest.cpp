// The hype screen, the reset popups, the player level bar and the Fame tab in the game's real
// scene, driven as the player drives them: presses at the buttons' centres, frames of game time.
#include <gtest/gtest.h>

#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "addons/AddonsHolder.h"
#include "app/Scene1.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/IntroLogos.h"
#include "core/PlayerData.h"
#include "core/PrestigeManager.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "platform/PlayerPrefs.h"
#include "support/AudioRecorder.h"
#include "support/EngineFrames.h"
#include "support/LogCapture.h"
#include "support/FinishedTutorial.h"
#include "support/ScopedPreferenceStore.h"
#include "support/UiDriver.h"
#include "ui/BuyButton.h"
#include "ui/FameUI.h"
#include "ui/GameUIManager.h"
#include "ui/NavUI.h"
#include "ui/PlayerLevelUI.h"
#include "ui/PrestigeItemUI.h"
#include "ui/PrestigeUI.h"
#include "ui/ResetPopups.h"
#include "ui/TabUIState.h"
#include "ui/TutorialManager.h"
#include "util/AudioIDs.h"

namespace {

using engine::GameObject;
using engine::scene::ResolvePath;

constexpr const char* kHype = "Canvas/TabLayer/HypeScreen";

class HypeScreenTest : public ::testing::Test {
protected:
    HypeScreenTest() {
        IntroLogos::wasShown = true;
        testing_support::FinishTutorial();
        world.RegisterScene("scene1", app::BuildScene1);
        world.LoadScene("scene1");
        testing_support::RunSeconds(world, 1.0);
    }

    GameCore& core() { return *GameCore::instance; }
    PlayerData& player() { return *core().GetPlayerData(); }
    GameUIManager& hub() { return *GameUIManager::Of(&core()); }
    PrestigeUI& hype() { return *hub().Prestige(); }
    GameObject& Object(const std::string& path) {
        GameObject* found = ResolvePath(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    std::string TextAt(const std::string& path) { return Object(path).GetComponent<engine::ui::Text>()->GetText(); }
    bool Shown(const std::string& path) { return Object(path).ActiveInHierarchy(); }
    void PressAt(const std::string& path) { ui.Tap(testing_support::UiDriver::CentreOf(Object(path))); }
    std::string ItemButton(int item) { return std::string(kHype) + "/Item" + std::to_string(item) + "/buttonHolder/prestigeBuyButton"; }

    // Hype level, owned items, cash and the run's earnings, as a store would have loaded them.
    void SetHypeState(int level, std::array<std::int32_t, 3> owned, double cash, double earned) {
        player().prestigeLevel = level;
        player().SetPitemsOwned(std::make_shared<std::array<std::int32_t, 3>>(owned));
        player().cash = cash;
        player().cashTotalSession = earned;
        core().RefreshPrestige(true);
    }

    void OpenHypeScreen() {
        hub().navUI->OnNavButtonClicked("PRES");
        testing_support::RunSeconds(world, 0.6);
    }

    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    testing_support::UiDriver ui{world};
};

// The first item's exact price is 318,304,777, shown as $318 Million: only a cash above the
// exact price enables its button, and a press on a disabled one buys nothing.
TEST_F(HypeScreenTest, AnItemsBuyButtonFollowsItsExactPriceNotTheShownOne) {
    SetHypeState(0, {0, 0, 0}, 0, 0);
    OpenHypeScreen();
    EXPECT_EQ(TextAt(ItemButton(1) + "/main_holder/holder1/price1"), "$318");
    EXPECT_EQ(TextAt(ItemButton(1) + "/main_holder/holder1/priceName"), "Million");
    const struct {
        double cash;
        bool enabled;
    } cases[] = {{318100000.0, false}, {318304777.0, false}, {318304778.0, true}, {318100000.0, false}};
    for (const auto& c : cases) {
        player().cash = c.cash;
        ui.Frames(2);
        const auto* press = Object(ItemButton(1)).GetComponent<engine::ui::Button>();
        EXPECT_EQ(press->IsInteractable(), c.enabled) << c.cash;
        EXPECT_EQ(Shown(ItemButton(1) + "/main_holder"), c.enabled) << c.cash;
        EXPECT_EQ(Shown(ItemButton(1) + "/inactive_main_holder"), !c.enabled) << c.cash;
    }
    PressAt(ItemButton(1));
    EXPECT_EQ((*player().pItemsOwned)[0], 0);
    EXPECT_EQ(player().cash, 318100000.0);
}

// From 40 % to 75 %: the big line counts 40, 42, 43, 45, 47, ... one value a frame, ends on 75,
// and the small line takes the new bonus; with the goal reached the reset row's cover drops and
// the reset button is on.
TEST_F(HypeScreenTest, TheThirdItemCountsTheBonusUpAndUncoversTheReset) {
    SetHypeState(0, {1, 1, 0}, 1e15, 8e17);
    OpenHypeScreen();
    EXPECT_EQ(TextAt(kHype + std::string("/BonusSmall/hypeLevelText")), "<color=yellow>40%</color> increased income");
    const PrestigeResetItemUI& reset = *hype().pItemReset;
    EXPECT_TRUE(reset.IsCovered());

    PressAt(ItemButton(3));
    ASSERT_EQ((*player().pItemsOwned)[2], 1);
    EXPECT_TRUE(Shown(kHype + std::string("/BonusBig")));
    std::vector<int> shown;
    const std::regex number("<color=yellow>([0-9,]+)%</color>");
    for (int frame = 0; frame < 150; ++frame) {
        std::smatch match;
        const std::string big = TextAt(kHype + std::string("/BonusBig/hypeLevelTextBig"));
        if (std::regex_search(big, match, number)) {
            const int value = std::stoi(match[1]);
            if (shown.empty() || shown.back() != value) shown.push_back(value);
        }
        ui.Frames(1);
    }
    ASSERT_GE(shown.size(), 6u);
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 5), (std::vector<int>{40, 42, 43, 45, 47}));
    EXPECT_EQ(shown.back(), 75);
    EXPECT_EQ(TextAt(kHype + std::string("/BonusSmall/hypeLevelText")), "<color=yellow>75%</color> increased income");

    testing_support::RunSeconds(world, 3.0);
    EXPECT_FALSE(Shown(kHype + std::string("/BonusBig")));
    EXPECT_TRUE(Shown(kHype + std::string("/BonusSmall")));
    EXPECT_FALSE(reset.IsCovered());
    EXPECT_TRUE(reset.IsResetButtonActive());
    EXPECT_NEAR(reset.transform().LocalPosition().y, reset.marker2, 0.5f);
    EXPECT_TRUE(Shown(kHype + std::string("/Item3/checkmark")));
    EXPECT_NEAR(Object(kHype + std::string("/Item3/lock/top")).transform().LocalPosition().y, PrestigeItemLock::openTopY, 0.5f);
}

// The speaker's text, while it is up; empty otherwise.
std::string Spoken() {
    GameObject* bubble = ResolvePath("Canvas/PopupLayer/TutorialCharacter/Bubble/Text");
    if (bubble == nullptr || !bubble->ActiveInHierarchy()) return {};
    return bubble->GetComponent<engine::ui::Text>()->GetText();
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The first reset tip comes 4 s after the third item, behind the touch blocker, once ever; the
// second one when a first-run player opens the screen with the reset payable.
TEST_F(HypeScreenTest, TheResetTipsComeOnceAtTheirMoments) {
    SetHypeState(0, {1, 1, 0}, 1e15, 8e17);
    OpenHypeScreen();
    EXPECT_FALSE(StartsWith(Spoken(), "You did it!")) << "not all items owned yet";
    PressAt(ItemButton(3));
    ASSERT_EQ((*player().pItemsOwned)[2], 1);
    EXPECT_TRUE(hype().touchBlocker->ActiveSelf());
    testing_support::RunSeconds(world, 3.8);
    EXPECT_FALSE(StartsWith(Spoken(), "All aboard the hype train!"));
    testing_support::RunSeconds(world, 0.4);
    EXPECT_TRUE(StartsWith(Spoken(), "All aboard the hype train!")) << Spoken();
    EXPECT_EQ(platform::PlayerPrefs::GetInt("HasSeenHypeResetTutorial1"), 1);
    EXPECT_TRUE(hype().touchBlocker->ActiveSelf());
    testing_support::RunSeconds(world, 1.1);
    EXPECT_FALSE(hype().touchBlocker->ActiveSelf());

    const struct Case {
        int level;
        double earned;
        bool tip;
    } cases[] = {{1, 8e17, false}, {0, 0, false}, {0, 8e17, true}, {0, 8e17, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", earned " << c.earned);
        hype().Hide(true);
        if (TutorialManager* tutorial = TutorialManager::Of(&core())) tutorial->HideSpeaker();
        testing_support::RunSeconds(world, 1.5);
        SetHypeState(c.level, {1, 1, 1}, 1e15, c.earned);
        OpenHypeScreen();
        EXPECT_EQ(StartsWith(Spoken(), "You did it!"), c.tip) << Spoken();
    }
    EXPECT_EQ(platform::PlayerPrefs::GetInt("HasSeenHypeResetTutorial2"), 1);
}

// The hype tip that points at the Hype button goes on inside the screen once it opens.
TEST_F(HypeScreenTest, OpeningTheScreenDuringTheHypeTipSaysItsSecondHalf) {
    TutorialManager& tutorial = *TutorialManager::Of(&core());
    platform::PlayerPrefs::SetInt("HasSeenHypeTutorial", 0);
    tutorial.Script().StartHypeTutorial();
    testing_support::RunSeconds(world, 3.0);
    tutorial.HideSpeaker();
    testing_support::RunSeconds(world, 1.5);
    ASSERT_TRUE(tutorial.Script().IsHypeTutorialRunning());
    SetHypeState(0, {0, 0, 0}, 0, 0);
    OpenHypeScreen();
    EXPECT_TRUE(StartsWith(Spoken(), "Fuel the Crypto hype")) << Spoken();
    EXPECT_FALSE(tutorial.Script().IsHypeTutorialRunning());
}

// The road from the reset button: which popup opens, and what the information popup shows.
TEST_F(HypeScreenTest, TheResetButtonLeadsToThePopupThePlayerNeeds) {
    const struct Case {
        const char* name;
        int level;
        bool supercharged;
        bool permanentOffline;
        bool infoFirst;        // the information popup with continue comes first
        bool firstConfirmation;  // the confirmation that offers the offline levels
    } cases[] = {
        {"first reset", 0, false, false, true, false},
        {"first reset, supercharged miner", 0, true, false, true, true},
        {"later reset, supercharged miner", 2, true, false, false, true},
        {"later reset, permanent offline levels", 2, true, true, false, false},
    };
    Generator& miner = *core().GetGeneratorManager()->generators()[0];
    // A player who has had the tip to sell: its speaker would stand in front of the popups.
    platform::PlayerPrefs::SetInt("HasSeenHypeResetTutorial2", 1);
    for (const Case& c : cases) {
        SetHypeState(c.level, {1, 1, 1}, 0, 1e30);
        miner.offlineLevel = c.supercharged ? miner.superchargedValue : 0;
        player().permaBoostOfflineLevel = c.permanentOffline ? 1 : 0;
        OpenHypeScreen();
        testing_support::RunSeconds(world, 1.0);
        hype().BuyReset();
        ui.Frames(30);
        ResetInfoPopup& info = *hub().ResetInfo();
        EXPECT_EQ(info.IsOpen(), c.infoFirst) << c.name;
        if (c.infoFirst) {
            EXPECT_TRUE(Shown("Canvas/PopupLayer/ResetInfoPopup/holder/continueButton")) << c.name;
            EXPECT_FALSE(Shown("Canvas/PopupLayer/ResetInfoPopup/holder/closeButton1")) << c.name;
            EXPECT_EQ(Shown("Canvas/PopupLayer/ResetInfoPopup/holder/offlineNote2"), c.supercharged) << c.name;
            ASSERT_TRUE(ui.Press("continueButton")) << c.name;
            EXPECT_FALSE(info.IsOpen()) << c.name;
        }
        EXPECT_EQ(hub().ResetProgress1()->IsOpen(), c.firstConfirmation) << c.name;
        EXPECT_EQ(hub().ResetProgress2()->IsOpen(), !c.firstConfirmation) << c.name;
        if (c.firstConfirmation) EXPECT_TRUE(Shown("Canvas/PopupLayer/ResetProgress1Popup/holder/buyButton")) << c.name;
        hub().ResetProgress1()->Hide();
        hub().ResetProgress2()->Hide();
        hype().Hide(true);
    }
}

// The info button's popup only informs: one close button, and the notes follow the offline
// levels (the permanent ones hide the warning even with a supercharged miner).
TEST_F(HypeScreenTest, TheInfoButtonShowsTheNextBonusAndTheOfflineNotes) {
    SetHypeState(1, {0, 0, 0}, 0, 0);
    Generator& miner = *core().GetGeneratorManager()->generators()[0];
    miner.offlineLevel = miner.superchargedValue;
    player().permaBoostOfflineLevel = 1;
    OpenHypeScreen();
    hype().InfoButtonPressed();
    ui.Frames(30);
    const std::string popup = "Canvas/PopupLayer/ResetInfoPopup/holder/";
    EXPECT_TRUE(Shown(popup + "closeButton1"));
    EXPECT_FALSE(Shown(popup + "continueButton"));
    EXPECT_TRUE(Shown(popup + "offlineNote1"));
    EXPECT_FALSE(Shown(popup + "offlineNote2"));
    EXPECT_EQ(TextAt(popup + "bonusText"), "With your next reset you will start over with <color=yellow>375%</color> increased income!");
    EXPECT_EQ(ResetInfoPopup::BonusLine(1234.6),
              "With your next reset you will start over with <color=yellow>1,235%</color> increased income!");
}

// Confirming: the next hype level, nothing of the run left, the hype screen closed and its
// locks shut, the add-ons off their miners, and all of it in the store.
TEST_F(HypeScreenTest, ConfirmingTheResetStartsTheNextRunAndSavesIt) {
    AddonsHolder::InitializeFromSave("chip_spark:3;chip_turbo:0;chip_fusion:12");
    SetHypeState(0, {1, 1, 1}, 5e17, 8e17);
    player().level = 9;
    OpenHypeScreen();
    hub().ShowResetProgressPopup();
    ui.Frames(30);
    ASSERT_TRUE(hub().ResetProgress2()->IsOpen());
    PressAt("Canvas/PopupLayer/ResetProgress2Popup/holder/resetButton");
    ui.Frames(2);

    EXPECT_EQ(player().prestigeLevel, 1);
    EXPECT_EQ(player().cash, 0.0);
    EXPECT_EQ(player().cashTotalSession, 0.0);
    EXPECT_EQ(player().level, 0);
    EXPECT_EQ(*player().pItemsOwned, (std::array<std::int32_t, 3>{0, 0, 0}));
    EXPECT_FALSE(hype().IsOpen());
    EXPECT_FALSE(hub().ResetProgress2()->IsOpen());
    EXPECT_EQ(TabUIState::OpenTab(), TabType::None);
    EXPECT_FALSE(hub().navUI->IsNotificationEnabled("PRES"));
    for (int item = 1; item <= 3; ++item) {
        EXPECT_EQ(Object(kHype + std::string("/Item") + std::to_string(item) + "/lock/top").transform().LocalPosition().y, 0.0f);
    }
    EXPECT_EQ(platform::PlayerPrefs::GetInt("PRESTIGE_LEVEL"), 1);
    EXPECT_EQ(platform::PlayerPrefs::GetString("ADDONS_DATA"), "chip_spark:0;chip_turbo:0;chip_fusion:0");
    EXPECT_EQ(core().GetCashForCoins(1, 1), 2.5);  // the new level's 150 %

    // The next open shows the bonus the reset brought and the resets done.
    OpenHypeScreen();
    EXPECT_EQ(TextAt(kHype + std::string("/BonusSmall/hypeLevelText")), "<color=yellow>150%</color> increased income");
    EXPECT_TRUE(Shown(kHype + std::string("/ResetCount")));
    EXPECT_EQ(TextAt(kHype + std::string("/ResetCount/resetCountText")), "1");
    EXPECT_EQ(TextAt(kHype + std::string("/Item1/name")), "Give away Free Face Tattoos");
}

TEST_F(HypeScreenTest, TheHypeBadgeCallsToAnItemThenToAReachedGoal) {
    const struct {
        std::array<std::int32_t, 3> owned;
        double cash;
        double earned;
        bool badge;
    } cases[] = {
        {{0, 0, 0}, 1e9, 0, true},       // item 1 can be bought
        {{0, 0, 0}, 1e8, 0, false},      // nothing affordable
        {{1, 1, 1}, 1e20, 7e17, false},  // all owned, goal 7.96e17 not reached
        {{1, 1, 1}, 0, 8e17, true},      // goal passed
    };
    for (const auto& c : cases) {
        SetHypeState(0, c.owned, c.cash, c.earned);
        EXPECT_EQ(hub().navUI->IsNotificationEnabled("PRES"), c.badge) << c.cash << " " << c.earned;
    }
    OpenHypeScreen();
    core().RefreshPrestige(false);
    EXPECT_FALSE(hub().navUI->IsNotificationEnabled("PRES")) << "no badge while the screen is open";
}

TEST_F(HypeScreenTest, TheBackKeyClosesTheHypeScreenAndSaves) {
    SetHypeState(0, {1, 0, 0}, 0, 0);
    OpenHypeScreen();
    ASSERT_TRUE(hype().IsOpen());
    EXPECT_EQ(TabUIState::OpenTab(), TabType::Hype);
    ui.Back();
    EXPECT_FALSE(hype().IsOpen());
    EXPECT_EQ(platform::PlayerPrefs::GetInt("PRESTIGE_ITEM_1"), 1);
    EXPECT_EQ(TabUIState::OpenTab(), TabType::None);
}

TEST(PlayerLevelProgressTest, ShareOfTheSpanWithinZeroAndOne) {
    const struct {
        double earned, prev, next;
        float progress;
    } cases[] = {
        {250, 0, 500, 0.5f},
        {3000, 500, 3000, 1.0f},
        {100, 500, 3000, 0.0f},                                          // below this level's threshold
        {9e9, 500, 3000, 1.0f},                                          // past the next one
        {10, 500, 500, 1.0f},                                            // an empty span
        {10, 1e308, std::numeric_limits<double>::infinity(), 1.0f},      // thresholds past a double
        {std::numeric_limits<double>::quiet_NaN(), 0, 500, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(PlayerLevelUI::Progress(c.earned, c.prev, c.next), c.progress) << c.earned << " " << c.prev << " " << c.next;
    }
}

// Level 0 with 250 earned shows 1 and half a bar; a level-up celebrates with one sound for two
// levels a second apart and ends 2.5 s after the second.
TEST_F(HypeScreenTest, ThePlayerLevelBarShowsTheLevelAndCelebratesLevelUps) {
    const std::string bar = "Canvas/HomeLayer/PlayerLevelBar/";
    player().level = 0;
    player().cashTotalSession = 250;
    hub().RefreshPlayerLevelBar();
    EXPECT_EQ(TextAt(bar + "Badge/levelText"), "1");
    const float full = engine::ui::RectOf(Object(bar + "Track")).Size().x;
    EXPECT_NEAR(engine::ui::RectOf(Object(bar + "Track/Fill")).Size().x, full / 2, 1.0f);

    audio->Clear();
    hub().LevelUp();
    testing_support::RunSeconds(world, 1.0);
    hub().LevelUp();
    EXPECT_TRUE(Shown(bar + "LevelUpNumber"));
    EXPECT_FALSE(Shown(bar + "Badge/levelText"));
    testing_support::RunSeconds(world, 2.3);
    EXPECT_TRUE(Shown(bar + "LevelUpNumber"));
    testing_support::RunSeconds(world, 0.4);
    EXPECT_FALSE(Shown(bar + "LevelUpNumber"));
    EXPECT_TRUE(Shown(bar + "Badge/levelText"));
    int sounds = 0;
    for (const std::string& played : audio->Played()) sounds += played == AudioIDs::newItem ? 1 : 0;
    EXPECT_EQ(sounds, 1);
}

TEST_F(HypeScreenTest, TheFameTabOpensOnAchievementsAndSwitchesSubTabs) {
    const std::string fame = "Canvas/TabLayer/FameScreen/";
    hub().navUI->OnNavButtonClicked("ACH");
    ui.Frames(2);
    ASSERT_TRUE(hub().Fame()->IsOpen());
    EXPECT_EQ(TabUIState::OpenTab(), TabType::Fame);
    EXPECT_TRUE(Shown("Canvas/NavLayer/Nav/AchButton/ActiveState"));
    EXPECT_TRUE(Shown(fame + "AchievementsTab/AchievementsPanel"));
    EXPECT_FALSE(Shown(fame + "LeaderboardTab"));
    EXPECT_TRUE(Shown(fame + "AchievementsButton/active"));

    ASSERT_TRUE(ui.Press("LeaderboardButton"));
    EXPECT_TRUE(Shown(fame + "LeaderboardTab/LeaderboardPanel"));
    EXPECT_FALSE(Shown(fame + "AchievementsTab"));
    EXPECT_TRUE(Shown(fame + "LeaderboardButton/active"));
    EXPECT_TRUE(Shown(fame + "AchievementsButton/inactive"));

    // It always opens again on the achievements; the back key and the hub close it.
    ui.Back();
    EXPECT_FALSE(hub().Fame()->IsOpen());
    hub().navUI->OnNavButtonClicked("ACH");
    EXPECT_TRUE(Shown(fame + "AchievementsTab"));
    hub().CloseAllPopups();
    EXPECT_FALSE(hub().Fame()->IsOpen());
    EXPECT_EQ(TabUIState::OpenTab(), TabType::None);
}

}  // namespace

namespace {

// From hype level 19 on, the next reset's reward is a premium box instead of a vehicle perk.
TEST_F(HypeScreenTest, TheNextResetsRewardFollowsTheHypeLevel) {
    const std::string area = kHype + std::string("/VehicleReward/");
    for (const int level : {0, 18, 19, 25}) {
        SetHypeState(level, {0, 0, 0}, 0, 0);
        OpenHypeScreen();
        EXPECT_EQ(Shown(area + "premiumBoxReward"), level >= 19) << level;
        EXPECT_EQ(Shown(area + "vehicleUpgradeReward"), level < 19) << level;
        hype().Hide(true);
    }
}

}  // namespace

namespace {

// Once the store grants the permanent offline levels, the first confirmation gives way to the
// plain one four frames later, without its offer.
TEST_F(HypeScreenTest, AGrantedOfflineLevelsPurchaseLeadsToThePlainConfirmation) {
    Generator& miner = *core().GetGeneratorManager()->generators()[0];
    miner.offlineLevel = miner.superchargedValue;
    SetHypeState(1, {1, 1, 1}, 0, 1e30);
    hub().ShowResetProgressPopup();
    ui.Frames(30);
    ResetProgress1Popup& offer = *hub().ResetProgress1();
    ASSERT_TRUE(offer.IsOpen());
    offer.ProductPurchased();
    ui.Frames(3);
    EXPECT_TRUE(offer.IsOpen());
    ui.Frames(2);
    EXPECT_FALSE(offer.IsOpen());
    EXPECT_TRUE(hub().ResetProgress2()->IsOpen());
    EXPECT_FALSE(Object("Canvas/PopupLayer/ResetProgress1Popup/holder/buyButton").ActiveSelf());
}

}  // namespace
