#include "shop/ShopItemManager.h"

#include "engine/Random.h"
#include "persistence/SaveGameManager.h"

void ShopItemManager::CreateDailyDeal() {
    const int previous = SaveGameManager::LoadDailyDeal();
    const bool hadDeal = previous >= 1 && previous <= DailyDealCount;
    if (!hadDeal) {
        SaveGameManager::SaveDailyDeal(engine::Random::Range(1, DailyDealCount + 1));
        return;
    }
    // Draw from the three deals that are not the previous one, so no retry loop is needed.
    int deal = engine::Random::Range(1, DailyDealCount);
    if (deal >= previous) {
        ++deal;
    }
    SaveGameManager::SaveDailyDeal(deal);
}
