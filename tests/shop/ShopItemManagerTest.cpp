/*
 * Checks what ShopItemManager does with a purchase: taking the gems, granting the item, reporting
 * a purchase event, and refusing when gems are short or a limit is reached. Shop joins an economy
 * with a set number of gems, the manager and a record of the reported purchases, so a test can
 * compare them afterwards. Store id lookup and the daily deal draw are checked as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "norvane/FirebaseEventCreator.h"
#include "persistence/SaveGameManager.h"
#include "platform/PlayerPrefs.h"
#include "shop/ShopItemManager.h"
#include "support/EconomyWorld.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScriptedRandom.h"

namespace {

using ItemType = ShopItemManager::ItemType;
using platform::PlayerPrefs;

// The event sink captures this, so a Shop must stay where it was built: a copy's list would stay
// unfilled while the sink went on writing to the first one.
struct Shop {
    Shop(int gems) {
        world.player().gems = gems;
        world.boosts();
        FirebaseEventCreator::SetSink([this](const std::string& name, const std::vector<FirebaseEventCreator::Parameter>& ps) {
            if (name == "purchase" && !ps.empty()) purchases.push_back(std::get<std::string>(ps[0].value));
        });
    }
    int Gems() { return static_cast<int>(world.player().gems); }

    testing_support::EconomyWorld world;
    ShopItemManager shop;
    std::vector<std::string> purchases;
};

TEST(ShopItemManager, GemPriceItemsTakeThePriceFirstAndGrantNothingWhenShort) {
    struct Case {
        ItemType type;
        int gems;
        bool sold;
        const char* purchase;
    };
    // At a price of 30, 30 gems are just enough, while 29 are refused with the balance, the
    // purchase list and the crypto level unchanged.
    for (const Case& c : {Case{ItemType::InstantCash, 30, true, "insta_money"}, Case{ItemType::InstantCash, 29, false, ""},
                          Case{ItemType::TapBoost, 30, true, "goldfinger"}, Case{ItemType::GenBoost, 29, false, ""},
                          Case{ItemType::GenBoost, 100, true, "miner_overload"},
                          Case{ItemType::PermaCoinBoostWithGems, 30, true, "crypto_boost_1"},
                          Case{ItemType::PermaCoinBoostWithGems, 29, false, ""}}) {
        SCOPED_TRACE(std::string(ShopItemManager::TypeName(c.type)) + " with " + std::to_string(c.gems));
        Shop s(c.gems);
        EXPECT_EQ(s.shop.GetItem(c.type, 1, 30), c.sold);
        EXPECT_EQ(s.Gems(), c.sold ? c.gems - 30 : c.gems);
        EXPECT_EQ(s.purchases, c.sold ? std::vector<std::string>{c.purchase} : std::vector<std::string>{});
        // Buying a boost sets the flag that stops the boost hint; the crypto upgrade leaves it at
        // 0.
        const bool boost = c.type != ItemType::PermaCoinBoostWithGems;
        EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::BUY_BOOST_TUTORIAL_CANT_BE_SHOWN), boost && c.sold ? 1 : 0);
        if (!boost) EXPECT_EQ(s.world.player().permaBoostCoinWithGems, c.sold ? 1 : 0);
    }
}

TEST(ShopItemManager, TheCryptoBoostStopsAtLevelFiveWithoutTakingGems) {
    Shop s(1000);
    // Starts one level below the limit: the first purchase takes 100 gems and reaches 5, the
    // second is refused and the balance stays at 900.
    s.world.player().permaBoostCoinWithGems = 4;
    EXPECT_TRUE(s.shop.GetItem(ItemType::PermaCoinBoostWithGems, 0, 100));
    EXPECT_EQ(s.world.player().permaBoostCoinWithGems, 5);
    EXPECT_FALSE(s.shop.GetItem(ItemType::PermaCoinBoostWithGems, 0, 100));
    EXPECT_EQ(s.world.player().permaBoostCoinWithGems, 5);
    EXPECT_EQ(s.Gems(), 900);
}

TEST(ShopItemManager, PremiumCharactersCostOnceAndAreSelected) {
    struct Case {
        int id;
        bool ownedBefore;
        int gems;
        int gemsAfter;
        bool owned;
        std::vector<std::string> purchases;
    };
    // Character 0 costs gems but reports no purchase. An owned character is selected without
    // paying, even with 0 gems. One gem short, or with id 9, nothing is taken and nothing is
    // selected.
    for (const Case& c : {Case{3, false, 500, 0, true, {"premium_character_3"}}, Case{0, false, 500, 0, true, {}},
                          Case{3, true, 0, 0, true, {}}, Case{3, false, 499, 499, false, {}},
                          Case{9, false, 500, 500, false, {}}}) {
        SCOPED_TRACE(c.id);
        Shop s(c.gems);
        if (c.ownedBefore) PlayerPrefs::SetInt(ShopItemManager::PremiumCharacterKey(c.id), 1);
        // GetItem is not passed the character; it takes it from this field, which has to be set
        // first.
        s.shop.characterID = c.id;
        s.shop.GetItem(ItemType::Character, 0, 500);
        EXPECT_EQ(s.Gems(), c.gemsAfter);
        EXPECT_EQ(ShopItemManager::OwnsPremiumCharacter(c.id), c.owned);
        EXPECT_EQ(s.purchases, c.purchases);
        // Premium characters are stored as selected with an offset of 23, so character 3 becomes
        // 26.
        EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::SelectedCharacterID), c.owned ? 23 + c.id : 0);
    }
}

TEST(ShopItemManager, TheDailyDealIsPaidOnceAndRefusedWhenShort) {
    Shop s(40);
    EXPECT_FALSE(s.shop.StartDailyDealPurchase(ItemType::GenBoost, 41));
    EXPECT_EQ(s.Gems(), 40);
    EXPECT_TRUE(s.purchases.empty());
    // Exactly the price is enough, and the item inside the deal is granted without a second
    // charge: two events, one payment of 40.
    EXPECT_TRUE(s.shop.StartDailyDealPurchase(ItemType::GenBoost, 40));
    EXPECT_EQ(s.Gems(), 0);
    EXPECT_EQ(s.purchases, (std::vector<std::string>{"daily_deal_boost", "miner_overload"}));
}

TEST(ShopItemManager, StoreIdsByType) {
    testing_support::LogCapture log;
    EXPECT_EQ(ShopItemManager::GetStoreID(ItemType::MaxFreeGems), "MaxFreeGems");
    EXPECT_EQ(ShopItemManager::GetItemTypeFromStoreID("PermaRemoveAds"), ItemType::PermaRemoveAds);
    EXPECT_EQ(ShopItemManager::GetStoreID(ItemType::Gems), "missing");
    EXPECT_TRUE(log.Contains("not all storeIDs are set, missing => Gems"));
    // Gems4 comes back as InstantCash, so that result alone does not prove the id belonged to
    // instant cash.
    EXPECT_EQ(ShopItemManager::GetItemTypeFromStoreID("Gems4"), ItemType::InstantCash);
    EXPECT_EQ(ShopItemManager::GetStoreID(ItemType::Character), "missing");
}

TEST(ShopItemManager, ADealBoughtTodayIsNotDrawnAgainTomorrow) {
    for (int drawn : {1, 2, 3}) {
        SCOPED_TRACE(drawn);
        testing_support::ScopedPreferenceStore store;
        // The random source belongs to an engine.
        engine::Engine world;
        auto random = std::make_shared<testing_support::ScriptedRandom>();
        random->PushInts({drawn});
        engine::Random::Install(random);
        // With the current deal cleared to 0, the draw can skip 3 only by looking at the last
        // deal. Draws of 1, 2 and 3 then stand for deals 1, 2 and 4.
        SaveGameManager::SaveDailyDeal(3);
        SaveGameManager::SaveDailyDeal(0);  // bought: the last deal stays 3

        ShopItemManager().CreateDailyDeal();

        EXPECT_NE(SaveGameManager::LoadDailyDeal(), 3);
        EXPECT_GE(SaveGameManager::LoadDailyDeal(), 1);
    }
}

}  // namespace
