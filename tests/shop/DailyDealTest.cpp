/*
 * Checks how ShopItemManager draws a daily deal from scripted random numbers and what
 * SaveGameManager then holds as the current and the last deal.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "persistence/SaveGameManager.h"
#include "shop/ShopItemManager.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScriptedRandom.h"

namespace {

TEST(DailyDeal, ANewDealIsOneToFourAndNeverThePreviousOne) {
    // With 2 as the previous deal, 1, 3 and 4 are left, so a draw of 2 gives deal 3. A previous
    // deal of 0 means none was saved, and all four can be drawn.
    struct Case {
        int previous;
        int drawn;
        int deal;
    };
    // Drawn from the three deals left, the previous one skipped.
    for (const Case& c : {Case{0, 1, 1}, Case{0, 4, 4}, Case{2, 1, 1}, Case{2, 2, 3}, Case{2, 3, 4}, Case{4, 3, 3},
                          Case{1, 1, 2}}) {
        SCOPED_TRACE(c.previous * 10 + c.drawn);
        testing_support::ScopedPreferenceStore store;
        const engine::Engine world;
        testing_support::ScopedRandom random;
        random->PushInts({c.drawn});
        if (c.previous > 0) SaveGameManager::SaveDailyDeal(c.previous);

        ShopItemManager().CreateDailyDeal();

        EXPECT_EQ(SaveGameManager::LoadDailyDeal(), c.deal);
        EXPECT_EQ(SaveGameManager::LoadLastDailyDeal(), c.previous);
    }
}

}  // namespace
