#include "rewards/RandomGiftManager.h"

engine::Coroutine RandomGiftManager::GetGiftReward(std::shared_ptr<IGift> /*gift*/) {
    co_await engine::WaitForSeconds(0.5f);
    ++giftsPaid;
}
