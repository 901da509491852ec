// Until a store and an ad service exist, buying and watching answer "not available": nothing is
// granted, no callback runs, a line is logged and the screens grey their buttons.
#include <gtest/gtest.h>

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/GlobalAdHelper.h"
#include "shop/GlobalStoreHelper.h"
#include "support/EconomyWorld.h"
#include "support/LogCapture.h"
#include "ui/OfflineIncomeInfoPopup.h"

namespace {

// No store is set up here, so the request is turned down at once: the call returns false and the
// registered callback stays silent.
TEST(StoreLeastForm, APurchaseGrantsNothingAndCallsNoOneBack) {
    testing_support::LogCapture log;
    testing_support::EconomyWorld world;
    int called = 0;
    GlobalStoreHelper::Init([&called](const std::string&) { ++called; });
    EXPECT_FALSE(GlobalStoreHelper::PurchaseItem(GlobalStoreHelper::PermaOfflineLevels));
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(log.Contains("Store not available: \"PermaOfflineLevels\" cannot be bought"));
}

TEST(StoreLeastForm, TheOfflineInfoPopupsOfferIsGreyedAndItsPressGrantsNothing) {
    testing_support::LogCapture log;
    testing_support::EconomyWorld world;
    engine::GameObject& object = engine::GameObject::Create("OfflineIncomeInfoPopup");
    // Inactive while the button and image are added and wired, so that Show is what first brings
    // the popup up.
    object.SetActive(false);
    auto& popup = object.AddComponent<OfflineIncomeInfoPopup>();
    engine::GameObject& buy = engine::GameObject::Create("BuyButton", &object);
    auto& button = buy.AddComponent<engine::ui::Button>();
    auto& image = buy.AddComponent<engine::ui::Image>();
    popup.buyButton = &buy;

    popup.Show();
    EXPECT_TRUE(buy.ActiveSelf());
    // The offer stays visible but cannot be pressed, and its image is partly transparent.
    EXPECT_FALSE(button.Interactable());
    EXPECT_LT(image.GetColor().a, 1.0f);
    // Calling the handler directly bypasses the greyed button, so this checks that the handler
    // grants nothing by itself either.
    popup.OnBuyButtonPressed();
    EXPECT_EQ(world.player().permaBoostOfflineLevel, 0);
    EXPECT_TRUE(log.Contains("Store not available"));
}

// Both callbacks are counted, because a refused request is neither a finished video nor an aborted
// one.
TEST(VideoLeastForm, NoVideoIsReadyAndAskingForOneCallsNeitherCallback) {
    testing_support::LogCapture log;
    testing_support::EconomyWorld world;
    int finished = 0;
    int aborted = 0;
    GlobalAdHelper::Init([&] { ++finished; }, [&] { ++aborted; });
    EXPECT_FALSE(GlobalAdHelper::IsVideoReady());
    EXPECT_FALSE(GlobalAdHelper::ShowVideoAd());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(aborted, 0);
    // The running flag has to stay down, since no callback will come to clear it after a refusal.
    EXPECT_FALSE(GlobalAdHelper::IsAdRunning);
    EXPECT_TRUE(log.Contains("Rewarded video not available"));
}

}  // namespace
