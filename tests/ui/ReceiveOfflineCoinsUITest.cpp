/*
 * Checks the popup that offers a returning player cash for the coins gathered while away, and what
 * each way of taking it pays. The fixture loads no scene: it builds the popup from bare objects,
 * wires its fields by hand and sets it over an EconomyWorld. A test stores coins and seconds with
 * Away, opens the popup, calls a button's handler directly and then reads the player's cash, coins
 * and gems. The coins must be stored before the opening, because that is when the texts and
 * buttons are set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/LargeNumberConverter.h"
#include "core/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "persistence/SaveGameManager.h"
#include "rewards/AchievementKeys.h"
#include "shop/GlobalAdHelper.h"
#include "support/EconomyWorld.h"
#include "support/LogCapture.h"
#include "ui/ReceiveOfflineCoinsUI.h"

namespace {

using testing_support::EconomyWorld;

TEST(WelcomeBackTime, ReadsHoursMinutesAndSecondsWithoutCappingTheHours) {
    const std::vector<std::pair<double, std::string>> cases = {
        {3725.9, "1:02:05"},
        {90000, "25:00:00"},
        {59.99, "0:00:59"},
        {0, "0:00:00"},
        {-5, "0:00:00"},
        {std::numeric_limits<double>::quiet_NaN(), "0:00:00"},
        {360000, "100:00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(ReceiveOfflineCoinsUI::FormatTimeAway(seconds), text) << seconds;
    }
}

// The popup with its texts and buttons, over a player back from a time away with offline coins.
class WelcomeBack : public ::testing::Test {
protected:
    // Runs after the members are built, so the world already exists when the objects are created.
    WelcomeBack() {
        engine::GameObject& object = engine::GameObject::Create("ReceiveOfflineCoinsUI");
        // The popup starts closed, so a test sees it open only through its own show call.
        object.SetActive(false);
        popup = &object.AddComponent<ReceiveOfflineCoinsUI>();
        popup->timeText = &Child(object, "TimeText").AddComponent<engine::ui::Text>();
        popup->coinText1 = &Child(object, "CoinText1").AddComponent<engine::ui::Text>();
        popup->coinText2 = &Child(object, "CoinText2").AddComponent<engine::ui::Text>();
        popup->coinNameText = &Child(object, "CoinNameText").AddComponent<engine::ui::Text>();
        popup->doubleWithAdButton = &Child(object, "DoubleWithAdButton").AddComponent<engine::ui::Button>();
        popup->doubleWithAdButtonUnavailable = &Child(object, "Unavailable");
        popup->tripleWithGemsButton = &Child(object, "TripleWithGemsButton");
        popup->waitTimeHolder = &Child(object, "WaitTimeHolder");
        popup->claimRewardButton = &Child(object, "ClaimRewardButton");
        popup->claimRewardButtonSmall = &Child(object, "ClaimRewardButtonSmall");
        // The label hangs under the large claim button, and the ad-removal test reads its text
        // even while that button is hidden.
        popup->claimButtonLabel = &Child(*popup->claimRewardButton, "Label").AddComponent<engine::ui::Text>();
        popup->removeAdsPromoBanner = &Child(object, "RemoveAdsPromoBanner");
        world.core.gameStarted = true;
        world.achievements();
        // Static state, switched on again for each test so that the one which disables the offers
        // does not affect the others.
        SaveGameManager::EnableDoubleOfflineCoins();
    }

    static engine::GameObject& Child(engine::GameObject& parent, const char* name) {
        return engine::GameObject::Create(name, &parent);
    }

    void Away(double coins, double seconds) {
        world.player().offlineCoins = coins;
        world.player().secondsGone = seconds;
    }
    // Uses the core's own conversion, so the tests check how many coins are paid and not the rate.
    // A tripled 1000, for example, is compared with Worth(3000).
    double Worth(double coins) const { return world.core.GetCashForCoins(coins, -1, true); }
    // Steps counted so far (the achievement reads as missing until its first step).
    double AchievementSteps() { return std::max(0.0, world.AchievementProgress(AchievementKeys::DOUBLE_OFFLINE)); }

    testing_support::LogCapture log;
    EconomyWorld world;
    engine::Ref<ReceiveOfflineCoinsUI> popup;
};

TEST_F(WelcomeBack, OpeningShowsTheTimeAwayAndTheCashTheCoinsAreWorth) {
    Away(1000, 3725.9);
    popup->OnShowButtonPressed();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->timeText->GetText(), "Welcome back!\nYou've been offline for <color=red>1:02:05</color>.");
    EXPECT_EQ(popup->coinText1->GetText(), "$" + LargeNumberConverter::GetValue(Worth(1000), false));
    EXPECT_TRUE(popup->coinText1->gameObject().ActiveSelf()) << "a small amount has no name";
    EXPECT_FALSE(popup->coinNameText->gameObject().ActiveSelf());

    // An amount large enough to have a name moves to the second coin text, with the name beside
    // it. The popup is still open here, so this also shows that a repeated show call refreshes the
    // texts.
    Away(5e15, 10);
    popup->OnShowButtonPressed();
    EXPECT_FALSE(popup->coinText1->gameObject().ActiveSelf());
    EXPECT_TRUE(popup->coinText2->gameObject().ActiveSelf());
    EXPECT_EQ(popup->coinNameText->GetText(), LargeNumberConverter::GetName(Worth(5e15)));
}

TEST_F(WelcomeBack, TheClaimPaysTheStoredOfflineCashExactlyOnce) {
    Away(1000, 7200);
    const double expected = Worth(1000);
    // Without a positive sum, the checks below would also hold for a claim that pays nothing.
    ASSERT_GT(expected, 0.0);
    popup->OnShowButtonPressed();
    popup->GetReward();
    EXPECT_DOUBLE_EQ(world.player().cash, expected);
    // Emptying the stored coins is what keeps the later presses from paying again.
    EXPECT_EQ(world.player().offlineCoins, 0.0);
    EXPECT_FALSE(popup->IsOpen());

    popup->GetReward();  // a second press on the closed popup
    popup->OnShowButtonPressed();
    popup->GetReward();  // and a reopened one with nothing left
    EXPECT_DOUBLE_EQ(world.player().cash, expected);
}

TEST_F(WelcomeBack, TriplingCostsFourGemsAndCountsForTheAchievementOnlyPastFourHours) {
    struct Case {
        double seconds;
        double achievementSteps;
    };
    // Four hours are 4 * 3600 = 14400 seconds. Exactly that does not count for the achievement,
    // one second more does.
    for (const Case c : {Case{14400, 0}, Case{14401, 1}}) {
        // Both rounds share one player, so steps, cash and gems are compared with their values at
        // the start of the round. The two rounds cost eight gems together, which the starting
        // balance has to cover.
        const double before = AchievementSteps();
        const double cashBefore = world.player().cash;
        const int gemsBefore = world.player().gems;
        Away(1000, c.seconds);
        popup->OnShowButtonPressed();
        popup->DoubleWithGems();
        EXPECT_EQ(world.player().gems, gemsBefore - 4) << c.seconds;
        EXPECT_DOUBLE_EQ(world.player().cash - cashBefore, Worth(3000)) << c.seconds;
        EXPECT_EQ(AchievementSteps() - before, c.achievementSteps) << c.seconds;
    }
}

TEST_F(WelcomeBack, TooFewGemsPayNothingAndKeepThePopupOpen) {
    // One gem short of the price of four. The refusal must leave gems, cash and coins as they
    // were, so the player can still take the plain claim.
    world.player().gems = 3;
    Away(1000, 7200);
    popup->OnShowButtonPressed();
    popup->DoubleWithGems();
    EXPECT_EQ(world.player().gems, 3);
    EXPECT_EQ(world.player().cash, 0.0);
    EXPECT_EQ(world.player().offlineCoins, 1000.0);
    EXPECT_TRUE(popup->IsOpen());
}

TEST_F(WelcomeBack, WithoutAnAdServiceTheVideoButtonIsGreyedAndAPressGrantsNothing) {
    Away(1000, 7200);
    popup->OnShowButtonPressed();
    EXPECT_FALSE(popup->doubleWithAdButton->Interactable());
    EXPECT_TRUE(popup->doubleWithAdButtonUnavailable->ActiveSelf());
    // Calls the handler directly although the button is greyed, so the handler itself has to
    // refuse.
    popup->DoubleWithAd();
    EXPECT_TRUE(log.Contains("Rewarded video not available"));
    EXPECT_EQ(world.player().cash, 0.0);
    EXPECT_EQ(world.player().offlineCoins, 1000.0);
    EXPECT_TRUE(popup->IsOpen());
}

TEST_F(WelcomeBack, ClosingForgetsTheVideoCallbackSoNoLaterVideoPaysTheDouble) {
    Away(1000, 7200);
    popup->OnShowButtonPressed();
    // The callback is registered by the opening, before any video is asked for. That is why
    // closing has to clear it.
    EXPECT_TRUE(GlobalAdHelper::HasFinishedCallback());
    popup->OnHideButtonPressed();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(GlobalAdHelper::HasFinishedCallback());
    EXPECT_EQ(world.player().offlineCoins, 1000.0) << "closing keeps the coins for later";
}

TEST_F(WelcomeBack, OwnersOfTheAdRemovalGetTheDoubleFromTheSmallClaimButton) {
    struct Case {
        int permaRemoveAds;
        bool video, promo, large, small;
        const char* label;
        double paidCoins;
    };
    // The same 1000 stored coins pay 1000 without the ad removal and 2000 with it. The owner loses
    // the video button and the promo banner, and the small claim button replaces the large one.
    for (const Case c : {Case{0, true, true, true, false, "GET CASH", 1000}, Case{1, false, false, false, true, "DOUBLE AMOUNT", 2000}}) {
        world.player().permaRemoveAds = c.permaRemoveAds;
        // Reset for each row, so the cash after the claim is exactly what that row paid.
        world.player().cash = 0;
        Away(1000, 7200);
        popup->OnShowButtonPressed();
        EXPECT_EQ(popup->doubleWithAdButton->gameObject().ActiveSelf(), c.video) << c.permaRemoveAds;
        EXPECT_EQ(popup->removeAdsPromoBanner->ActiveSelf(), c.promo) << c.permaRemoveAds;
        EXPECT_EQ(popup->claimRewardButton->ActiveSelf(), c.large) << c.permaRemoveAds;
        EXPECT_EQ(popup->claimRewardButtonSmall->ActiveSelf(), c.small) << c.permaRemoveAds;
        EXPECT_EQ(popup->claimButtonLabel->GetText(), c.label) << c.permaRemoveAds;
        // Both claim buttons are represented by this one call, so the doubling depends on the
        // ownership and not on which button is showing.
        popup->GetReward();
        EXPECT_DOUBLE_EQ(world.player().cash, Worth(c.paidCoins)) << c.permaRemoveAds;
    }
}

TEST_F(WelcomeBack, OnceTheMultipliedOffersAreUsedOnlyTheClaimRemains) {
    // Done before the opening, which decides which offers are shown. The wait-time holder then
    // appears while the gem and video offers are hidden.
    SaveGameManager::DisableDoubleOfflineCoins();
    Away(1000, 7200);
    popup->OnShowButtonPressed();
    EXPECT_TRUE(popup->waitTimeHolder->ActiveSelf());
    EXPECT_FALSE(popup->tripleWithGemsButton->ActiveSelf());
    EXPECT_FALSE(popup->doubleWithAdButton->gameObject().ActiveSelf());
}

}  // namespace
