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
#include "norvane/AdManager.h"
#include "norvane/LocalAdService.h"
#include "persistence/VyNetwork.h"
#include "persistence/SaveGameManager.h"
#include "platform/PlayerPrefs.h"
#include "rewards/RandomGiftManager.h"
#include "shop/GlobalAdHelper.h"
#include "shop/ShopUi.h"
#include "addons/LootboxesDataAccessor.h"
#include "support/AudioRecorder.h"
#include "support/EngineFrames.h"
#include "support/FinishedTutorial.h"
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

// Boots the whole game scene once per test and drives the three popups through it, partly by
// calling their methods and partly by pressing buttons found by path. The accessors start at the
// global GameCore and go through its GameUIManager to each popup's component, so they work only
// once the scene is loaded. Nothing advances by itself: each animation, video or pause needs
// engine frames run by the test. Results are read back from player data, stored preferences and
// the active state of scene objects.
class PrizePopupsTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the scoped store, the log and the audio
    // recorder are in place before the scene loads. The tutorial and logo flags must also be set
    // before the load, so that the scene already finds them when it wakes.
    PrizePopupsTest() {
        testing_support::FinishTutorial();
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
    // A missing object yields a text that names the path, so a failed comparison shows what was
    // not found. An object that does exist must carry a Text component.
    std::string TextAt(const std::string& path) {
        GameObject* object = ResolvePath(path);
        return object != nullptr ? object->GetComponent<engine::ui::Text>()->GetText() : "<missing " + path + ">";
    }
    // A path that does not resolve counts as inactive. A true result therefore proves that the
    // object exists and that its parents are active as well.
    bool Active(const std::string& path) {
        GameObject* object = ResolvePath(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    void SetAdRemoval(bool owned) { core().playerData->permaRemoveAds = owned ? 1 : 0; }
    // The desktop ad stand-in behind the scene's ad helper, on a connected device: a shown video
    // runs a second and ends as told.
    void UseVideos(Norvane::Ads::LocalAdService::Outcome outcome) {
        Norvane::Ads::LocalAdService::Settings settings;
        settings.outcome = outcome;
        // These times have to fit inside the frame limit of UntilVideoEnds, so keep them short.
        settings.videoSeconds = 1.0f;
        settings.closeAfterSeconds = 0.2f;
        settings.rewardDelaySeconds = 0.2f;
        Norvane::Ads::AdManager& ads = Norvane::Ads::AdManager::instance.Get();
        // Each call installs a fresh service with its own outcome, which lets one test go from an
        // aborted video to a watched one.
        ads.UseService(std::make_shared<Norvane::Ads::LocalAdService>(settings), 120.0f);
        ads.Init({{"is-ios", "is-android", "is-fire"}, {"rv-ios", "rv-android", "rv-fire"}});
        ads.InitAdNetworks();
        // Reachability is polled, so the new source has no effect until time has run. The lambda
        // captures nothing and so keeps no reference to the fixture.
        VyNetwork::SetReachabilitySource([] { return true; });
        testing_support::RunSeconds(world, 1.2);  // the next reachability poll
    }
    // Runs until the shown video has closed and its outcome has reached the helper (an early
    // close counts as aborted only once the helper's grace for a late reward has passed).
    void UntilVideoEnds() {
        // Gives the video time to start. Polling at once could find neither flag set yet and
        // return before anything had played.
        testing_support::RunSeconds(world, 0.5);
        // Two states count as running: the ad itself, and the helper's wait for a reward after it.
        // Checking only the first would end the wait before an aborted video is settled.
        auto running = [] {
            const GlobalAdHelper* helper = GlobalAdHelper::Instance();
            return GlobalAdHelper::IsAdRunning || (helper != nullptr && helper->IsWaitingForReward());
        };
        // The limit keeps a video that never ends from hanging the test; the expectations after
        // the call then decide the result.
        for (int i = 0; i < 1200 && running(); ++i) ui.Frames(1);
        ui.Frames(2);
    }
    // Spins the wheel to its prize, then makes that prize a known gem blast.
    void LandOnGems() {
        // The 3.6 seconds cover the start of the spin and its landing. An ASSERT that fails in
        // here returns from this helper only, not from the calling test.
        wheel().OnShowButtonPressed();
        testing_support::RunSeconds(world, 3.6);
        ASSERT_TRUE(wheel().Model().PrizeReady());
        // Only the pending event is swapped; the wheel's model stays at its landed prize. The
        // amount to be paid is then known, whatever the spin came to.
        core().randomGiftMan->CreateNextEvent(3, 5);  // wheel 3, slot 5: a level-2 gem blast
        ASSERT_EQ(core().randomGiftMan->actEvent->GetRewardType(), "GEMS");
        prizeGems = core().randomGiftMan->actEvent->GetValues().at(0);
        // With a prize of 0, paying twice and paying nothing would leave the same gem count, and
        // the double test could not tell them apart.
        ASSERT_GT(prizeGems, 0);
    }
    // Filled by LandOnGems and valid only after it; the double test multiplies it by the expected
    // number of payments.
    int prizeGems = 0;

    // Members are built from top to bottom and destroyed in reverse. The engine therefore starts
    // and ends while the store, log and audio recorder are still in force, and the driver, which
    // is given the engine, goes first. Keep this order.
    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    testing_support::UiDriver ui{world};
};

// Root paths of the three popups; the tests append the child's path to them.
const std::string W = "Canvas/PopupLayer/PrizeWheelPopup";
const std::string O = "Canvas/PopupLayer/ChatOfferPopup";
const std::string D = "Canvas/PopupLayer/DailyRewardsPopup";

TEST_F(PrizePopupsTest, TheSceneWiresThePopupsWithoutErrors) {
    // The log was already capturing while the constructor loaded the scene, so complaints from the
    // build itself are caught here.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("Scene data:"), std::string::npos) << line.text;
    ASSERT_NE(hub().eventPopupUI, nullptr);
    ASSERT_NE(hub().eventPopupUI->GetComponent<ReceiveEventUI>(), nullptr);
    ASSERT_NE(hub().offerPopupUI->GetComponent<ReceiveOfferUI>(), nullptr);
    ASSERT_NE(hub().dailyRewardsPopup->GetComponent<DailyRewardsPopup>(), nullptr);
    // Later tests index these modules directly, up to entry 4, so the list has to be filled by the
    // scene.
    EXPECT_EQ(calendar().dailyRewardModules.size(), 30u);
    EXPECT_EQ(wheel().prize.size(), 8u);
}

TEST_F(PrizePopupsTest, TheWheelSpinsByItselfAndItsClaimFollowsAdRemoval) {
    struct Case {
        bool adRemoval;
        const char* label;
        bool doubleButtons;
    };
    // Both cases run in the same world. The second gets a spin of its own only because the claim
    // at the end of the first clears the prize.
    for (const Case c : {Case{false, "CLAIM", true}, Case{true, "DOUBLE REWARD", false}}) {
        SCOPED_TRACE(c.label);
        SetAdRemoval(c.adRemoval);
        wheel().OnShowButtonPressed();
        EXPECT_FALSE(Active(W + "/BottomHolder"));
        testing_support::RunSeconds(world, 1.6);
        // Nobody has pressed anything since the wheel was shown. Either state is accepted, because
        // the point is that the spin began by itself, not how far it has come.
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
    // Remembered before closing, to compare after the wheel is opened again.
    const int item = wheel().Model().ItemNumber();
    ASSERT_TRUE(ui.PressPath(W + "/CloseButton"));
    EXPECT_FALSE(hub().eventPopupUI->ActiveSelf());

    wheel().OnShowButtonPressed();
    // Well past the 1.6 seconds by which a fresh wheel is seen spinning or landed, so an unwanted
    // new spin would have had time to show.
    testing_support::RunSeconds(world, 3.0);
    EXPECT_TRUE(wheel().Model().PrizeReady());
    EXPECT_EQ(wheel().Model().ItemNumber(), item) << "no new spin on reopening";

    // With 0 gems against a respin price of 1 the press must be refused: the count stays at 0
    // instead of falling to -1, the prize stays, and the price is still 1 afterwards.
    core().playerData->gems = 0;
    ASSERT_TRUE(ui.PressPath(W + "/RespinButton"));
    ui.Frames(3);
    EXPECT_EQ(core().playerData->gems, 0);
    EXPECT_TRUE(wheel().Model().PrizeReady());
    EXPECT_FALSE(wheel().Model().Spinning());
    EXPECT_EQ(wheel().Model().GemPriceRespin(), 1);
}

// The double button plays a real video through the ad helper: a watched one pays the prize twice
// and resets the wheel, an aborted one pays nothing and leaves the prize to claim.
TEST_F(PrizePopupsTest, TheWheelsVideoDoublePaysTwiceWhenWatchedAndNothingWhenAborted) {
    using Outcome = Norvane::Ads::LocalAdService::Outcome;
    // For a prize of 50 gems, paidTimes 2 expects 100 more and paidTimes 0 expects none. prizeLeft
    // says whether the wheel stays open with its prize still to claim.
    struct Case {
        Outcome outcome;
        int paidTimes;
        bool prizeLeft;
    };
    for (const Case c : {Case{Outcome::RewardThenClose, 2, false}, Case{Outcome::CloseWithoutReward, 0, true}}) {
        SCOPED_TRACE(c.paidTimes);
        UseVideos(c.outcome);
        LandOnGems();
        testing_support::RunSeconds(world, 1.5);  // the double buttons fly in
        // Read after the landing and just before the press, so the difference comes from the video
        // alone.
        const int gems = core().playerData->gems;
        ASSERT_TRUE(Active(W + "/BottomHolder/SubButtons/DoubleWithAdButton"));
        ASSERT_TRUE(ui.PressPath(W + "/BottomHolder/SubButtons/DoubleWithAdButton"));
        EXPECT_TRUE(GlobalAdHelper::IsAdRunning);
        UntilVideoEnds();
        EXPECT_EQ(core().playerData->gems, gems + c.paidTimes * prizeGems);
        EXPECT_EQ(wheel().Model().PrizeReady(), c.prizeLeft);
        EXPECT_EQ(hub().eventPopupUI->ActiveSelf(), c.prizeLeft) << "a paid double closes the wheel";
        // The aborted case still holds its prize. Claiming it here lets the check below, that no
        // event is pending, apply to both cases.
        if (c.prizeLeft) ASSERT_TRUE(ui.PressPath(W + "/BottomHolder/ClaimButton"));
        EXPECT_EQ(core().randomGiftMan->actEvent, nullptr);
    }
}

TEST_F(PrizePopupsTest, AChatOfferShowsItsConversationAndPaysOnceAfterTheVideo) {
    // Stored before Show so that the offer uses this conversation and its text can be compared
    // word for word.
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
    // UseVideos was not called in this test, so the offer has had 100 frames in all to notice that
    // there is no video.
    EXPECT_TRUE(Active(O + "/Holder/ReplyUnavailable"));
    EXPECT_FALSE(ui.PressPath(O + "/Holder/ReplyButton"));
    // The greyed button refuses a press, so the handler is called directly to reach the path where
    // a reply finds no video.
    offer().ReplayButtonPressed();
    UntilVideoEnds();
    EXPECT_TRUE(Active(O + "/Holder/IgnoreButton"));
    EXPECT_TRUE(Active(O + "/Holder/ReplyButton"));
    EXPECT_EQ(PlayerPrefs::GetInt("OFFER_AD_COMPLETED"), 0);

    // Reports the reward without playing a video; the test with real videos covers the full path.
    offer().AdFinished();  // the reply video paid
    EXPECT_EQ(PlayerPrefs::GetInt("OFFER_AD_COMPLETED"), 1);
    EXPECT_TRUE(Active(O + "/Holder/ClaimButton"));
    ASSERT_TRUE(ui.PressPath(O + "/Holder/ClaimButton"));
    EXPECT_FALSE(hub().offerPopupUI->ActiveSelf());
    // Claiming clears both stored values, so the paid offer is not left behind as completed.
    EXPECT_EQ(PlayerPrefs::GetInt("OFFER_AD_COMPLETED"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("CONVERSATION_ID"), -1);
}

TEST_F(PrizePopupsTest, TheCalendarPaysAtThePressAndHoldsTheBackKeyThroughItsPause) {
    SaveGameManager::EnableDailyReward();
    // The stored day counts from 0 while the labels count from 1: a stored 0 shows as "DAY 1".
    PlayerPrefs::SetInt(PlayerPrefKeys::dailyRewardCurrentDay, 0);
    calendar().Show();
    EXPECT_EQ(TextAt(D + "/Holder/CurrentDay"), "DAY 1");
    EXPECT_EQ(TextAt(D + "/Holder/Grid/Day1/Day"), "<color=white>DAY 1</color>");
    const int gems = core().playerData->gems;
    ui.Frames(30);

    ASSERT_TRUE(ui.PressPath(D + "/Holder/CollectButton"));
    // No time is run between the press and these checks, so progress and gems must be settled
    // before the closing pause, not after it.
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::dailyRewardCurrentDay), 1);
    EXPECT_EQ(core().playerData->gems, gems + calendar().dailyRewardModules[0]->gemAmount) << "paid at the press";
    EXPECT_TRUE(Active(D + "/Holder/Grid/Day1/Check"));
    ui.Back();
    EXPECT_TRUE(hub().dailyRewardsPopup->ActiveSelf()) << "the back key waits for the pause";
    testing_support::RunSeconds(world, 1.0);
    EXPECT_FALSE(hub().dailyRewardsPopup->ActiveSelf());

    calendar().Show();
    // The stored day is now 1, which would read as "DAY 2". Until the next reward is enabled, the
    // calendar keeps showing the day just collected, with its check mark and the inactive button.
    EXPECT_EQ(TextAt(D + "/Holder/CurrentDay"), "DAY 1");
    EXPECT_TRUE(Active(D + "/Holder/CollectInactive"));
    EXPECT_TRUE(Active(D + "/Holder/Grid/Day1/Check"));
}

// The reply plays a real video: an aborted one gives the buttons back, a watched one shows the
// answer and the claim, which pays the offer's gift.
TEST_F(PrizePopupsTest, AChatReplyPaysThroughItsVideoAndAnAbortedOneGivesTheButtonsBack) {
    using Outcome = Norvane::Ads::LocalAdService::Outcome;
    // Creates the gift by hand, so there is a pending offer whose disappearance proves the
    // payment.
    core().randomGiftMan->CreateNextOffer();
    ASSERT_TRUE(core().randomGiftMan->actOffer);
    UseVideos(Outcome::CloseWithoutReward);
    offer().Show();
    ui.Frames(30);
    ASSERT_TRUE(ui.PressPath(O + "/Holder/ReplyButton"));
    EXPECT_FALSE(Active(O + "/Holder/IgnoreButton")) << "the buttons wait for the video";
    UntilVideoEnds();
    EXPECT_TRUE(Active(O + "/Holder/ReplyButton"));
    EXPECT_TRUE(Active(O + "/Holder/IgnoreButton"));
    EXPECT_EQ(PlayerPrefs::GetInt("OFFER_AD_COMPLETED"), 0);

    // The offer stays open while the service is swapped, so the second reply uses the very buttons
    // that the aborted video gave back.
    UseVideos(Outcome::RewardThenClose);
    ASSERT_TRUE(ui.PressPath(O + "/Holder/ReplyButton"));
    UntilVideoEnds();
    EXPECT_EQ(PlayerPrefs::GetInt("OFFER_AD_COMPLETED"), 1);
    ui.Frames(30);
    ASSERT_TRUE(ui.PressPath(O + "/Holder/ClaimButton"));
    EXPECT_EQ(core().randomGiftMan->actOffer, nullptr) << "the gift was paid";
    EXPECT_FALSE(hub().offerPopupUI->ActiveSelf());
}

// The promotion banner takes the player to the shop's permanent items; closing the shop brings
// the same exchange back, once.
TEST_F(PrizePopupsTest, TheRemoveAdsBannerOpensTheShopAndTheOfferComesBackWhenItCloses) {
    PlayerPrefs::SetInt("CONVERSATION_ID", 3);
    offer().Show();
    ui.Frames(30);
    // Kept as the mark of this exchange: the same text after the shop closes shows that no new
    // conversation was picked.
    const std::string incoming = TextAt(O + "/Holder/Incoming/Text");
    ASSERT_TRUE(Active(O + "/PromoBanner"));
    ASSERT_TRUE(ui.PressPath(O + "/PromoBanner"));
    ui.Frames(30);
    ASSERT_NE(ShopUi::instance.Get(), nullptr);
    EXPECT_TRUE(ShopUi::instance->IsOpen());
    EXPECT_FALSE(hub().offerPopupUI->ActiveSelf());

    ShopUi::instance->OnHideButtonPressed();
    ui.Frames(30);
    EXPECT_TRUE(hub().offerPopupUI->ActiveSelf());
    EXPECT_EQ(TextAt(O + "/Holder/Incoming/Text"), incoming);
    // The player now dismisses the offer. Opening and closing the shop once more must not bring it
    // back, so the return has to be used up by the first closing.
    offer().OnHideButtonPressed();
    ui.Frames(30);
    ShopUi::instance->Show();
    ShopUi::instance->OnHideButtonPressed();
    ui.Frames(30);
    EXPECT_FALSE(hub().offerPopupUI->ActiveSelf()) << "the shop's next closing does not reopen it";
}

// Opened from the shop's daily-reward button, collecting closes the shop; a box tile adds its box
// to the stock at the press.
TEST_F(PrizePopupsTest, TheCalendarOpensFromTheShopClosesItAndABoxTileStocksItsBox) {
    SaveGameManager::EnableDailyReward();
    PlayerPrefs::SetInt(PlayerPrefKeys::dailyRewardCurrentDay, 4);  // Day 5: a normal box
    // Guards the setup: if the reward at index 4 changes, the test stops here instead of failing
    // later on the box count.
    ASSERT_EQ(calendar().dailyRewardModules[4]->boostType, DailyRewardBoostType::box0);
    const int boxes = Lootboxes::LootboxesDataAccessor::GetAvailableLootboxesAmount(Lootboxes::LootboxType::Normal);
    ShopUi::instance->Show();
    ui.Frames(30);
    ShopUi::instance->DailyRewardButtonPressed();
    ui.Frames(30);
    ASSERT_TRUE(hub().dailyRewardsPopup->ActiveSelf());
    EXPECT_EQ(TextAt(D + "/Holder/CurrentDay"), "DAY 5");

    ASSERT_TRUE(ui.PressPath(D + "/Holder/CollectButton"));
    // The shop closes at the press, while the calendar stays up for its pause and is checked only
    // after another second.
    EXPECT_FALSE(ShopUi::instance->IsOpen());
    EXPECT_EQ(Lootboxes::LootboxesDataAccessor::GetAvailableLootboxesAmount(Lootboxes::LootboxType::Normal), boxes + 1);
    testing_support::RunSeconds(world, 1.0);
    EXPECT_FALSE(hub().dailyRewardsPopup->ActiveSelf());
}

}  // namespace
