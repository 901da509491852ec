/*
 * Checks the limited-time offers at two levels. LimitedOffers decides from stored starts, purchase
 * flags and the player's levels whether an offer may start, how long it still runs and what the
 * home screen shows; its tests move a manual clock over a preference store of their own.
 * LimitedOfferManager works in the scene, opens the popup when an offer starts and reacts to a
 * bought bundle. An offer has to be activated before it has any time left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PlayerPrefKeys.h"
#include "core/BoostManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "persistence/AntiCheatTime.h"
#include "persistence/VyTime.h"
#include "platform/PlayerPrefs.h"
#include "shop/BundleItem.h"
#include "shop/LimitedOfferManager.h"
#include "shop/LimitedOffers.h"
#include "support/EconomyWorld.h"
#include "support/EngineFrames.h"
#include "support/ManualClock.h"
#include "support/ScopedPreferenceStore.h"

namespace {

using Offer = LimitedOffers::Offer;
using platform::PlayerPrefs;

// Offers over a store of their own and a clock the test moves.
class Offers : public ::testing::Test {
protected:
    // Members are initialized before this body runs, so the manual clock exists by the time it is
    // installed.
    Offers() { VyTime::SetClock(clock); }
    void Pass(double seconds) { clock->AdvanceSeconds(seconds); }

    engine::Engine world;
    testing_support::ScopedPreferenceStore store;
    std::shared_ptr<testing_support::ManualClock> clock = std::make_shared<testing_support::ManualClock>();
    LimitedOffers offers;
    LimitedOffers::Player player;
};

TEST_F(Offers, EachOfferRunsForItsDurationAndCountsDownInWholeSeconds) {
    struct Case {
        Offer offer;
        int duration;
    };
    for (const Case c : {Case{Offer::Starter, 172'800}, Case{Offer::Supercharge, 43'200}, Case{Offer::Expert, 43'200},
                         Case{Offer::Jackpot, 43'200}}) {
        SCOPED_TRACE(LimitedOffers::StoreId(c.offer));
        EXPECT_EQ(offers.RemainingSeconds(c.offer), 0) << "no run yet";
        ASSERT_TRUE(offers.Activate(c.offer, player));
        EXPECT_EQ(offers.RemainingSeconds(c.offer), c.duration);
        Pass(0.6);
        EXPECT_EQ(offers.RemainingSeconds(c.offer), c.duration) << "a part second is not counted";
        // Brings the time since the start to 0.6 + duration − 1.6, one second short of the
        // duration, so exactly one second is left.
        Pass(c.duration - 1.6);
        EXPECT_EQ(offers.RemainingSeconds(c.offer), 1);
        EXPECT_EQ(BundleItem::FormatTime(offers.RemainingSeconds(c.offer)), "00:00:01");
        Pass(1.0);
        EXPECT_EQ(offers.RemainingSeconds(c.offer), 0);
    }
    EXPECT_EQ(BundleItem::FormatTime(172'800), "48:00:00");
}

TEST_F(Offers, TimedOffersStartAgainOnlyAfterTheirCooldown) {
    struct Case {
        Offer offer;
        int cooldown;
    };
    // The cooldown counts from the start of a run, not from its end: Supercharge runs for 12 hours
    // and may start again 604,800 seconds, 7 days, after its last start. Expert needs 14 days.
    for (const Case c : {Case{Offer::Supercharge, 604'800}, Case{Offer::Expert, 1'209'600}, Case{Offer::Jackpot, 604'800}}) {
        SCOPED_TRACE(LimitedOffers::StoreId(c.offer));
        ASSERT_TRUE(offers.Activate(c.offer, player));
        Pass(c.cooldown - 1.0);
        EXPECT_FALSE(offers.Activate(c.offer, player));
        Pass(1.0);
        EXPECT_TRUE(offers.Activate(c.offer, player));
    }
}

TEST_F(Offers, TheStarterRunsOncePerPlayerAndNeverForAnAutoTapperOwner) {
    LimitedOffers::Player owner;
    owner.autoTapper = 1;
    // A refused start uses nothing up: the same store still accepts the starter for the next
    // player.
    EXPECT_FALSE(offers.Activate(Offer::Starter, owner));
    EXPECT_TRUE(offers.Activate(Offer::Starter, player));
    // More than the starter's 172,800 seconds, so the refusal that follows is not due to a run
    // still going.
    Pass(200'000);
    EXPECT_FALSE(offers.Activate(Offer::Starter, player));
    LimitedOffers::Player offline;
    // Owning an offline level is enough to keep Supercharge from starting.
    offline.offlineLevel = 1;
    EXPECT_FALSE(offers.Activate(Offer::Supercharge, offline));
}

// A start stored in the future (a clock wound back) still counts from the old start once, then
// restarts at now, so later readings lie within the duration.
TEST_F(Offers, AStartInTheFutureIsFixedOnceAndLaterReadingsStayWithinTheDuration) {
    ASSERT_TRUE(offers.Activate(Offer::Expert, player));
    clock->SetDeviceUtc(clock->UtcNow() - platform::TimeSpan::FromSeconds(100));
    // The start now lies 100 seconds ahead, so this reading is 43,200 + 100. Reading also moves
    // the stored start to now, which is why the same call then gives 43,200.
    EXPECT_EQ(offers.RemainingSeconds(Offer::Expert), 43'300);
    EXPECT_EQ(offers.RemainingSeconds(Offer::Expert), 43'200);
    Pass(60);
    EXPECT_EQ(offers.RemainingSeconds(Offer::Expert), 43'140);
    // 60 seconds forward and 10 back leave the corrected start 50 seconds in the past: 43,200 − 50
    // = 43,150.
    clock->SetDeviceUtc(clock->UtcNow() - platform::TimeSpan::FromSeconds(10));
    EXPECT_EQ(offers.RemainingSeconds(Offer::Expert), 43'150) << "within the tolerance nothing is rewritten";
    EXPECT_EQ(offers.RemainingSeconds(Offer::Expert), 43'150);
}

// The home countdown shows the smallest time left, a bought offer's included; a bought offer's
// shop row stays hidden.
TEST_F(Offers, TheHomeCountdownShowsTheSmallestTimeLeftAndBoughtRowsStayHidden) {
    ASSERT_TRUE(offers.Activate(Offer::Starter, player));
    Pass(38 * 3600);
    ASSERT_TRUE(offers.Activate(Offer::Expert, player));
    Pass(3600);
    LimitedOffers::MarkPurchased(Offer::Starter);
    // The starter has 48 − 39 = 9 hours left and Expert 12 − 1 = 11, so the bought starter sets
    // the countdown. The arrays are indexed by offer: 0 is Starter, 1 Supercharge, 2 Expert.
    const LimitedOffers::Shown shown = offers.Refresh(player);
    EXPECT_FALSE(shown.offer[0]);
    EXPECT_TRUE(shown.offer[2]);
    EXPECT_TRUE(shown.homeCountdown);
    EXPECT_EQ(shown.homeSeconds, 9 * 3600);
    EXPECT_EQ(shown.remaining[2], 11 * 3600);

    ASSERT_TRUE(offers.Activate(Offer::Supercharge, player));
    LimitedOffers::MarkPurchased(Offer::Expert);
    const LimitedOffers::Shown after = offers.Refresh(player);
    EXPECT_TRUE(after.offer[1]) << "buying Expert leaves Supercharge shown";
    EXPECT_FALSE(after.offer[2]);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::HAS_PURCHASED_EXPERT_BUNDLE), 1);
}

TEST_F(Offers, NothingRunningShowsNoCountdown) {
    const LimitedOffers::Shown shown = offers.Refresh(player);
    EXPECT_FALSE(shown.homeCountdown);
    // The figure left when no offer supplies a smaller one; check homeCountdown before using
    // homeSeconds.
    EXPECT_EQ(shown.homeSeconds, 999'999'999);
}

// The hub's side of the offers: a started offer's popup shows its own row only; a bought bundle's
// flag and the expert bundle's production boost are in place the moment the store's notification
// arrives, before the confirmation's four frames.
TEST(OfferManager, ABoughtOffersFlagAndBoostArriveWithTheNotification) {
    engine::Engine world;
    testing_support::EconomyWorld economy;
    VyTime::SetClock(std::make_shared<testing_support::ManualClock>());
    economy.core.gameStarted = true;
    economy.boosts();
    engine::GameObject& hub = engine::GameObject::Create("LimitedOffers");
    auto& offers = hub.AddComponent<LimitedOfferManager>();
    engine::GameObject& popupObject = engine::GameObject::Create("LimitedOfferPopup");
    popupObject.SetActive(false);
    auto& popup = popupObject.AddComponent<LimitedOfferPopup>();
    for (auto& row : popup.rows) row = engine::GameObject::Create("Row", &popupObject).AddComponent<BundleItem>();
    offers.limitedOfferPopup = popup;

    ASSERT_TRUE(offers.ActivateExpertBundle());
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_FALSE(popup.rows[0]->gameObject().ActiveSelf());
    EXPECT_TRUE(popup.rows[2]->gameObject().ActiveSelf());
    EXPECT_FALSE(offers.ActivateExpertBundle()) << "the cooldown runs";

    offers.BundlePurchased("ExpertBundle");
    // No frame has run since the notification, so the flag and the boost must be set inside
    // BundlePurchased. The popup closes only during the five frames run below.
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::HAS_PURCHASED_EXPERT_BUNDLE), 1);
    EXPECT_NE(economy.boosts().currentProdBoost, nullptr);
    EXPECT_TRUE(popup.IsOpen()) << "the popup waits for the confirmation";
    testing_support::RunFrames(world, 5);
    EXPECT_FALSE(popup.IsOpen());
    // A perma bundle is not one of the limited offers, and its id leaves the starter's flag alone.
    offers.BundlePurchased("PermaBundle1");
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::HAS_PURCHASED_STARTER_BUNDLE), 0);
}

}  // namespace
