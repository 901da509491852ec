#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "rewards/MessageManager.h"

namespace {

class MessageBar : public ::testing::Test {
protected:
    engine::Engine world;
};

TEST_F(MessageBar, AVisibleMessageIsNotShownTwice) {
    MessageManager::ShowMessage(HomeMessageType::FreeSpin);
    MessageManager::ShowMessage(HomeMessageType::FreeSpin);
    EXPECT_TRUE(MessageManager::IsMessageVisible(HomeMessageType::FreeSpin));
    MessageManager::HideMessage(HomeMessageType::FreeSpin);
    EXPECT_FALSE(MessageManager::IsMessageVisible(HomeMessageType::FreeSpin));
}

TEST_F(MessageBar, MessagesWaitOnceEachWhileTheBarIsHidden) {
    MessageManager::Hide();
    for (int i = 0; i < 4; ++i) {
        MessageManager::ShowMessage(HomeMessageType::DailyReward);
    }
    MessageManager::ShowMessage(HomeMessageType::Quest);
    EXPECT_EQ(MessageManager::QueuedCount(), 2u);
    EXPECT_FALSE(MessageManager::IsMessageVisible(HomeMessageType::DailyReward));

    MessageManager::HideMessage(HomeMessageType::Quest);
    MessageManager::Show();
    EXPECT_TRUE(MessageManager::IsMessageVisible(HomeMessageType::DailyReward));
    EXPECT_FALSE(MessageManager::IsMessageVisible(HomeMessageType::Quest)) << "hidden while it waited";
    EXPECT_EQ(MessageManager::QueuedCount(), 0u);
}

TEST_F(MessageBar, TheNewItemQueryFollowsItsIcon) {
    EXPECT_FALSE(MessageManager::IsNewMsgItemShowing());
    MessageManager::ShowMessage(HomeMessageType::NewItem);
    EXPECT_TRUE(MessageManager::IsNewMsgItemShowing());
}

}  // namespace
