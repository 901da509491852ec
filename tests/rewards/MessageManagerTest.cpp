/*
 * Tests the bar of message icons: what is shown at once, what waits while the bar is away, and how
 * icons sound, enter, bounce and react to the network. Messages are requested through static
 * MessageManager calls, which act on the manager owned by the fixture's bar. Animation and queue
 * release depend on engine time, so the tests step it with Seconds() and then look at icons, queue
 * and recorded sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "persistence/VyNetwork.h"
#include "rewards/MessageManager.h"
#include "rewards/MessageUI.h"
#include "support/AudioRecorder.h"
#include "support/EngineFrames.h"
#include "support/MessageBar.h"
#include "util/AudioIDs.h"

namespace {

using Kind = HomeMessageType;

// Members are destroyed in reverse order, so the bar goes first, while the audio recorder and the
// engine still exist. Keep the engine declared first.
class MessageBarTest : public ::testing::Test {
protected:
    void Seconds(double seconds) { testing_support::RunSeconds(world, seconds); }
    bool Visible(Kind kind) { return MessageManager::IsMessageVisible(kind); }
    std::deque<Kind> Queue() { return bar.manager.Queue(); }
    // Counts since the recorder was last cleared, whichever icon caused the sound.
    int Notifications() {
        const auto played = audio->Played();
        return static_cast<int>(std::count(played.begin(), played.end(), AudioIDs::notification));
    }

    engine::Engine world;
    testing_support::ScopedAudioRecorder audio;
    testing_support::MessageBar bar;
};

// Uses TEST and not the fixture, so no bar has been set up. The static calls must then do nothing,
// and a query must answer false.
TEST(MessageBarBeforeSetUp, IgnoresEveryCall) {
    engine::Engine world;
    MessageManager::ShowMessage(Kind::Quest);
    MessageManager::HideMessage(Kind::Quest);
    EXPECT_FALSE(MessageManager::IsMessageVisible(Kind::Quest));
}

// Repeated requests for a quest or the daily reward collapse into one entry, but offers are kept
// separately: 3 + 2 + 8 requests leave four entries, in the order they first came.
TEST_F(MessageBarTest, WhileHiddenAQuestWaitsOnceAndTwoOffersWaitTwice) {
    bar.manager.Hide();
    for (int i = 0; i < 3; ++i) MessageManager::ShowMessage(Kind::Quest);
    MessageManager::ShowMessage(Kind::Offer);
    MessageManager::ShowMessage(Kind::Offer);
    // The game core asks for the daily reward four times a second behind an open tab.
    for (int i = 0; i < 8; ++i) MessageManager::ShowMessage(Kind::DailyReward);
    EXPECT_EQ(Queue(), (std::deque<Kind>{Kind::Quest, Kind::Offer, Kind::Offer, Kind::DailyReward}));
    Seconds(2);
    EXPECT_FALSE(Visible(Kind::Quest)) << "nothing comes in while the bar is away";

    bar.manager.Show();
    // Half a second after Show() the bar is still sliding; after 1.5 seconds in total the whole
    // queue has been released.
    Seconds(0.5);
    EXPECT_FALSE(Visible(Kind::Offer)) << "the queue waits for the slide to end";
    Seconds(1);
    EXPECT_TRUE(Visible(Kind::Quest));
    EXPECT_TRUE(Visible(Kind::Offer));
    EXPECT_TRUE(Visible(Kind::DailyReward));
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(Notifications(), 3) << "the second offer finds its icon shown";
}

TEST_F(MessageBarTest, HidingAKindTakesItOutOfTheQueue) {
    bar.manager.Hide();
    MessageManager::ShowMessage(Kind::Offer);
    MessageManager::ShowMessage(Kind::Event);
    MessageManager::ShowMessage(Kind::Offer);
    // Both offers go, the one before the event and the one after it, and the event keeps its
    // place.
    MessageManager::HideMessage(Kind::Offer);
    EXPECT_EQ(Queue(), (std::deque<Kind>{Kind::Event}));
    bar.manager.Show();
    Seconds(1.5);
    EXPECT_FALSE(Visible(Kind::Offer));
    EXPECT_TRUE(Visible(Kind::Event));
}

TEST_F(MessageBarTest, EveryKindButTheFreeSpinAndOfflineEarningsAnnouncesItself) {
    struct Case {
        Kind kind;
        int sounds;
    };
    for (const Case c : {Case{Kind::Offer, 1}, Case{Kind::Event, 1}, Case{Kind::FreeSpin, 0}, Case{Kind::OfflineCoins, 0},
                         Case{Kind::NewItem, 1}, Case{Kind::Quest, 1}, Case{Kind::DailyReward, 1},
                         Case{Kind::VehicleUprade, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Starts the count afresh for each kind. The two requests that follow must give at most
        // one sound, because the second finds the icon already there.
        audio->Clear();
        MessageManager::ShowMessage(c.kind);
        MessageManager::ShowMessage(c.kind);
        EXPECT_TRUE(Visible(c.kind));
        EXPECT_EQ(Notifications(), c.sounds) << "an icon already shown stays silent";
        MessageManager::HideMessage(c.kind);
        EXPECT_FALSE(Visible(c.kind));
    }
}

// The entrance ends between 0.9 and 1.1 seconds after the icon appears. Until then the button is
// visible but cannot be pressed.
TEST_F(MessageBarTest, ANewIconTakesPressesOnlyAfterItsEntrance) {
    MessageManager::ShowMessage(Kind::Quest);
    const engine::ui::Button& button = *bar.Icon(Kind::Quest).GetComponent<engine::ui::Button>();
    EXPECT_FALSE(button.Interactable());
    Seconds(0.9);
    EXPECT_FALSE(button.Interactable());
    Seconds(0.2);
    EXPECT_TRUE(button.Interactable());
}

// A higher sibling index means further along the row, so position follows the order of the
// requests.
TEST_F(MessageBarTest, TheNewestIconGoesToTheEndOfTheRow) {
    MessageManager::ShowMessage(Kind::DailyReward);
    MessageManager::ShowMessage(Kind::Offer);
    EXPECT_GT(bar.Icon(Kind::Offer).transform().GetSiblingIndex(), bar.Icon(Kind::DailyReward).transform().GetSiblingIndex());
}

TEST_F(MessageBarTest, TheBounceStaggersOnlyTheShownIcons) {
    for (Kind kind : {Kind::Event, Kind::OfflineCoins, Kind::Quest}) MessageManager::ShowMessage(kind);
    // At 0.25 seconds past the idle time the first icon is near its peak of 1.2, the second is
    // 0.05 seconds into its bounce, and the third has 0.15 seconds left to wait. Kinds that are
    // not shown take no turn in the stagger.
    Seconds(bar.manager.idleTime + 0.25);
    const float first = bar.Icon(Kind::Event).transform().LocalScale().x;
    const float second = bar.Icon(Kind::OfflineCoins).transform().LocalScale().x;
    const float third = bar.Icon(Kind::Quest).transform().LocalScale().x;
    EXPECT_NEAR(first, 1.2f, 0.05f) << "the first shown icon starts at once";
    EXPECT_LT(second, first);
    EXPECT_GT(second, third - 1e-4f) << "the second 0.2 s later";
    EXPECT_NEAR(third, 1.0f, 1e-3f) << "the third waits 0.4 s";
}

TEST_F(MessageBarTest, TheNetworkDecidesTheDailyRewardAndTheOfflineMark) {
    VyNetwork::InternetReachable = true;
    MessageManager::ShowMessage(Kind::DailyReward);
    MessageManager::ShowMessage(Kind::OfflineCoins);
    EXPECT_FALSE(bar.Icon(Kind::OfflineCoins).offlineState->ActiveSelf());

    // The flag and the event are separate, so the test changes both to keep them in agreement.
    // Losing the connection removes the daily reward, while the offline coins stay and gain their
    // mark.
    VyNetwork::InternetReachable = false;
    VyNetwork::OnInternetStateChanged.Invoke(false);
    EXPECT_FALSE(Visible(Kind::DailyReward));
    EXPECT_TRUE(Visible(Kind::OfflineCoins));
    EXPECT_TRUE(bar.Icon(Kind::OfflineCoins).offlineState->ActiveSelf());

    // Hiding ends the icon's subscription, so the reconnect that follows cannot switch its mark
    // off.
    MessageManager::HideMessage(Kind::OfflineCoins);
    VyNetwork::OnInternetStateChanged.Invoke(true);
    EXPECT_TRUE(bar.Icon(Kind::OfflineCoins).offlineState->ActiveSelf()) << "a hidden icon no longer listens";
}

// The press itself takes the icon away; the test makes no HideMessage() call of its own.
TEST_F(MessageBarTest, PressingTheNewItemIconHidesIt) {
    MessageManager::ShowMessage(Kind::NewItem);
    ASSERT_TRUE(MessageManager::IsNewMsgItemShowing());
    bar.manager.MessagePressed(Kind::NewItem);
    EXPECT_FALSE(MessageManager::IsNewMsgItemShowing());
}

}  // namespace
