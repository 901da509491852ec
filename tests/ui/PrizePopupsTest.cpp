// The prize wheel, the chat offer and the login calendar in the shipped scene, pressed as the
// player presses them.
#include <gtest/gtest.h>

#include <string>

#include "app/Scene1.h"
#include "core/GameCore.h"
#include "core/IntroLogos.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Text.h"
#include "persistence/SaveGameManager.h"
#include "platform/PlayerPrefs.h"
#include "rewards/RandomGiftManager.h"
#include "support/AudioRecorder.h"
#include "support/EngineFrames.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "support/UiDriver.h"
#include "ui/DailyRewardsPopup.h"
#include "ui/GameUIManager.h"
#include "ui/ReceiveEventUI.h"
#include "ui/ReceiveOfferUI.h"

namespace {

using engine::GameObject;
using engine::scene::ResolvePath;
using platform::PlayerPrefs;

class PrizePopupsTest : public ::testing::Test {
protected:
    PrizePopupsTest() {
        IntroLogos::wasShown = true;
        world.RegisterScene("scene1", app::BuildScene1);
        world.LoadScene("scene1");
        testing_support::RunSeconds(world, 1.0);
    }

    GameCore& core() { return *GameCore::instance; }
    GameUIManager& hub() { return *GameUIManager::Of(&core()); }
    ReceiveEventUI& wheel() { return *hub().eventPopupUI->GetComponent<ReceiveEventUI>(); }
    ReceiveOfferUI& offer() { return *hub().offerPopupUI->GetComponent<ReceiveOfferUI>(); }
    DailyRewardsPopup& calendar() { return *hub().dailyRewardsPopup->GetComponent<DailyRewardsPopup>(); }
    std::string TextAt(const std::string& path) {
        GameObject* object = ResolvePath(path);
        return object != nullptr ? object->GetComponent<engine::ui::Text>()->GetText() : "<missing " + path + ">";
    }
    bool Active(const std::string& path) {
        GameObject* object = ResolvePath(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    void SetAdRemoval(bool owned) { core().playerData->permaRemoveAds = owned ? 1 : 0; }

    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    testing_support::UiDriver ui{world};
};

const std::string W = "Canvas/PopupLayer/PrizeWheelPopup";
const std::string O = "Canvas/PopupLayer/ChatOfferPopup";
const std::string D = "Canvas/PopupLayer/DailyRewardsPopup";

TEST_F(PrizePopupsTest, TheSceneWiresThePopupsWithoutErrors) {
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("Scene data:"), std::string::npos) << line.text;
    ASSERT_NE(hub().eventPopupUI, nullptr);
    ASSERT_NE(hub().eventPopupUI->GetComponent<ReceiveEventUI>(), nullptr);
    ASSERT_NE(hub().offerPopupUI->GetComponent<ReceiveOfferUI>(), nullptr);
    ASSERT_NE(hub().dailyRewardsPopup->GetComponent<DailyRewardsPopup>(), nullptr);
    EXPECT_EQ(calendar().dailyRewardModules.size(), 30u);
    EXPECT_EQ(wheel().prize.size(), 8u);
}

TEST_F(PrizePopupsTest, TheWheelSpinsByItselfAndItsClaimFollowsAdRemoval) {
    struct Case {
        bool adRemoval;
        const char* label;
        bool doubleButtons;
    };
    for (const Case c : {Case{false, "CLAIM", true}, Case{true, "DOUBLE REWARD", false}}) {
        SCOPED_TRACE(c.label);
        SetAdRemoval(c.adRemoval);
        wheel().OnShowButtonPressed();
        EXPECT_FALSE(Active(W + "/BottomHolder"));
        testing_support::RunSeconds(world, 1.6);
        EXPECT_TRUE(wheel().Model().Spinning() || wheel().Model().PrizeReady());
        testing_support::RunSeconds(world, 2.0);
        ASSERT_TRUE(wheel().Model().PrizeReady());
        ASSERT_TRUE(core().randomGiftMan && core().randomGiftMan->actEvent);
        EXPECT_TRUE(Active(W + "/BottomHolder"));
        EXPECT_EQ(TextAt(W + "/BottomHolder/ClaimButton/Label"), c.label);
        EXPECT_EQ(Active(W + "/BottomHolder/SubButtons"), c.doubleButtons);
        EXPECT_FALSE(TextAt(W + "/BottomHolder/RewardPanel/Sentence").empty());

        ASSERT_TRUE(ui.PressPath(W + "/BottomHolder/ClaimButton"));
        EXPECT_FALSE(hub().eventPopupUI->ActiveSelf());
        EXPECT_FALSE(wheel().Model().PrizeReady());
        EXPECT_EQ(core().randomGiftMan->actEvent, nullptr) << "the prize was paid and cleared";
    }
}

TEST_F(PrizePopupsTest, AClosedWheelKeepsItsPrizeAndTooFewGemsChangeNothing) {
    wheel().OnShowButtonPressed();
    testing_support::RunSeconds(world, 3.6);
    ASSERT_TRUE(wheel().Model().PrizeReady());
    const int item = wheel().Model().ItemNumber();
    ASSERT_TRUE(ui.PressPath(W + "/CloseButton"));
    EXPECT_FALSE(hub().eventPopupUI->ActiveSelf());

    wheel().OnShowButtonPressed();
    testing_support::RunSeconds(world, 3.0);
    EXPECT_TRUE(wheel().Model().PrizeReady());
    EXPECT_EQ(wheel().Model().ItemNumber(), item) << "no new spin on reopening";

    core().playerData->gems = 0;
    ASSERT_TRUE(ui.PressPath(W + "/RespinButton"));
    ui.Frames(3);
    EXPECT_EQ(core().playerData->gems, 0);
    EXPECT_TRUE(wheel().Model().PrizeReady());
    EXPECT_FALSE(wheel().Model().Spinning());
    EXPECT_EQ(wheel().Model().GemPriceRespin(), 1);
}

TEST_F(PrizePopupsTest, AChatOfferShowsItsConversationAndPaysOnceAfterTheVideo) {
    PlayerPrefs::SetInt("CONVERSATION_ID", 14);
    offer().Show();
    ui.Frames(30);
    EXPECT_EQ(TextAt(O + "/Holder/Outgoing/Text"), "You messed up... <size=130%><sprite=15></size>");
    EXPECT_TRUE(Active(O + "/Holder/ReplyButton"));
    EXPECT_TRUE(Active(O + "/Holder/ClaimDisabled"));
    EXPECT_FALSE(Active(O + "/Holder/ClaimButton"));

    // No video to show: the reply is greyed with its twin, and a reply that finds none leaves
    // the player free to reply again or ignore.
    ui.Frames(70);
    EXPECT_TRUE(Active(O + "/Holder/ReplyUnavailable"));
    EXPECT_FALSE(ui.PressPath(O + "/Holder/ReplyButton"));
    offer().ReplayButtonPressed();
    EXPECT_TRUE(Active(O + "/Holder/IgnoreButton"));
    EXPECT_TRUE(Active(O + "/Holder/ReplyButton"));
    EXPECT_EQ(PlayerPrefs::GetInt("OFFER_AD_COMPLETED"), 0);

    offer().AdFinished();  // the reply video paid
    EXPECT_EQ(PlayerPrefs::GetInt("OFFER_AD_COMPLETED"), 1);
    EXPECT_TRUE(Active(O + "/Holder/ClaimButton"));
    ASSERT_TRUE(ui.PressPath(O + "/Holder/ClaimButton"));
    EXPECT_FALSE(hub().offerPopupUI->ActiveSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("OFFER_AD_COMPLETED"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("CONVERSATION_ID"), -1);
}

TEST_F(PrizePopupsTest, TheCalendarPaysAtThePressAndHoldsTheBackKeyThroughItsPause) {
    SaveGameManager::EnableDailyReward();
    PlayerPrefs::SetInt(PlayerPrefKeys::dailyRewardCurrentDay, 0);
    calendar().Show();
    EXPECT_EQ(TextAt(D + "/Holder/CurrentDay"), "DAY 1");
    EXPECT_EQ(TextAt(D + "/Holder/Grid/Day1/Day"), "<color=white>DAY 1</color>");
    const int gems = core().playerData->gems;
    ui.Frames(30);

    ASSERT_TRUE(ui.PressPath(D + "/Holder/CollectButton"));
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::dailyRewardCurrentDay), 1);
    EXPECT_EQ(core().playerData->gems, gems + calendar().dailyRewardModules[0]->gemAmount) << "paid at the press";
    EXPECT_TRUE(Active(D + "/Holder/Grid/Day1/Check"));
    ui.Back();
    EXPECT_TRUE(hub().dailyRewardsPopup->ActiveSelf()) << "the back key waits for the pause";
    testing_support::RunSeconds(world, 1.0);
    EXPECT_FALSE(hub().dailyRewardsPopup->ActiveSelf());

    calendar().Show();
    EXPECT_EQ(TextAt(D + "/Holder/CurrentDay"), "DAY 1");
    EXPECT_TRUE(Active(D + "/Holder/CollectInactive"));
    EXPECT_TRUE(Active(D + "/Holder/Grid/Day1/Check"));
}

}  // namespace
