// The catalogue rows' looks, their product keys and the shop's opening scroll, worked out
// without a scene: every tier of every row type in one table.
#include <gtest/gtest.h>

#include <string>

#include "shop/ShopRowLook.h"
#include "shop/ShopUi.h"

namespace {

using ItemType = ShopItemManager::ItemType;

// The four counts share one type, so swapped arguments still compile; keep the order auto tapper,
// crypto doubler, crypto boost, daily gems. Every other field of the result keeps its
// ShopOwnedLevels default.
ShopOwnedLevels Levels(int autoTapper, int cryptoDoubler, int cryptoBoost, int dailyGems) {
    ShopOwnedLevels owned;
    owned.autoTapper = autoTapper;
    owned.cryptoDoubler = cryptoDoubler;
    owned.cryptoBoost = cryptoBoost;
    owned.dailyGems = dailyGems;
    return owned;
}

// The rows below fill this by position, and four bools stand side by side, so adding or moving a
// field means updating every row. The name becomes part of the test's name, so it must be unique
// and free of spaces.
struct LookCase {
    const char* name;
    ItemType type;
    ShopOwnedLevels owned;
    // Asks for the companion row that shows the tier already owned, instead of the row that sells
    // the next one.
    bool twin;
    bool hidden;
    bool enabled;
    bool soldOut;
    const char* title;  // "" when the row keeps its scene title
    // Matched as a substring. The angle brackets pin the whole number between markup tags, so
    // ">50<" does not match a text that says 150. An empty string matches any text.
    const char* textPart;
    int icon;
};

class ShopRowLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(ShopRowLookTest, ShowsTheTierThePlayerCanBuyOrOwns) {
    const LookCase& c = GetParam();
    // The last argument is the character id. No row of the table is a Character row, so it stays 0
    // here.
    const ShopRowLook look = ShopRowLook::For(c.type, c.owned, c.twin, 0);
    EXPECT_EQ(look.hidden, c.hidden);
    // A hidden row promises nothing about its other fields, so the values after the hidden flag in
    // those table rows are only fillers.
    if (c.hidden) return;
    EXPECT_EQ(look.buttonEnabled, c.enabled);
    EXPECT_EQ(look.soldOut, c.soldOut);
    EXPECT_EQ(look.title.value_or(""), c.title);
    EXPECT_NE(look.text.value_or("").find(c.textPart), std::string::npos) << look.text.value_or("");
    EXPECT_EQ(look.icon, c.icon);
}

// Icons count tiers from zero. With crypto boost at level 2 the selling row expects the third
// tier, +60% with icon 2, while the twin expects the second, +40% with icon 1. At the top level
// the selling row stays on the last tier as sold out, and the auto tapper and crypto doubler twins
// are hidden, which keeps one tier from showing twice.
INSTANTIATE_TEST_SUITE_P(
    Rows, ShopRowLookTest,
    ::testing::Values(
        LookCase{"AutoTapperFirst", ItemType::PermaAutoMining, Levels(0, 0, 0, 0), false, false, true, false, "AUTO TAPPER", ">20 times<", 0},
        LookCase{"AutoTapperTwinHiddenAtZero", ItemType::PermaAutoMining, Levels(0, 0, 0, 0), true, true, false, false, "", "", 0},
        LookCase{"AutoTapperSecond", ItemType::PermaAutoMining, Levels(1, 0, 0, 0), false, false, true, false, "MEGA AUTO TAPPER", ">30 times<", 1},
        LookCase{"AutoTapperTwinShowsOwned", ItemType::PermaAutoMining, Levels(2, 0, 0, 0), true, false, false, true, "MEGA AUTO TAPPER", ">30 times<", 1},
        LookCase{"AutoTapperSoldOutAtFour", ItemType::PermaAutoMining, Levels(4, 0, 0, 0), false, false, false, true, "ULTRA AUTO TAPPER", ">50 times<", 3},
        LookCase{"AutoTapperTwinHiddenAtFour", ItemType::PermaAutoMining, Levels(4, 0, 0, 0), true, true, false, false, "", "", 0},
        LookCase{"CryptoDoublerOffer", ItemType::PermaCoinBoostWithCash, Levels(0, 0, 0, 0), false, false, true, false, "CRYPTO DOUBLER", ">doubled<", 0},
        LookCase{"CryptoDoublerSoldOut", ItemType::PermaCoinBoostWithCash, Levels(0, 1, 0, 0), false, false, false, true, "CRYPTO DOUBLER", ">doubled<", 0},
        LookCase{"CryptoDoublerTwinHiddenAtOne", ItemType::PermaCoinBoostWithCash, Levels(0, 1, 0, 0), true, true, false, false, "", "", 0},
        LookCase{"CryptoBoostAtTwoOffersSixty", ItemType::PermaCoinBoostWithGems, Levels(0, 0, 2, 0), false, false, true, false, "CRYPTO BOOST +60%", "+60%<", 2},
        LookCase{"CryptoBoostTwinAtTwoShowsForty", ItemType::PermaCoinBoostWithGems, Levels(0, 0, 2, 0), true, false, false, true, "CRYPTO BOOST +40%", "+40%<", 1},
        LookCase{"CryptoBoostMax", ItemType::PermaCoinBoostWithGems, Levels(0, 0, 5, 0), false, false, false, true, "CRYPTO BOOST +100% (MAX)", "+100%<", 4},
        LookCase{"DailyGemsFirst", ItemType::MaxFreeGems, Levels(0, 0, 0, 0), false, false, true, false, "DAILY GEMS DOUBLER", ">50<", 0},
        LookCase{"DailyGemsTwinAtThree", ItemType::MaxFreeGems, Levels(0, 0, 0, 3), true, false, false, true, "DAILY GEMS QUADRUPLER", ">100<", 2},
        LookCase{"DailyGemsAtFive", ItemType::MaxFreeGems, Levels(0, 0, 0, 5), false, false, false, true, "DAILY GEMS OCTUPLER", ">200<", 4}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

TEST(ShopRowLook, OneTimeProductsSellOutOnceOwnedAndOwnedCharactersAreSelectedForFree) {
    // Nothing is set yet, so both one-time products must start out buyable.
    ShopOwnedLevels owned;
    EXPECT_TRUE(ShopRowLook::For(ItemType::PermaOfflineLevel, owned, false, 0).buttonEnabled);
    EXPECT_TRUE(ShopRowLook::For(ItemType::PermaRemoveAds, owned, false, 0).buttonEnabled);
    owned.offlineLevel = 1;
    owned.removeAds = 1;
    for (ItemType type : {ItemType::PermaOfflineLevel, ItemType::PermaRemoveAds}) {
        const ShopRowLook look = ShopRowLook::For(type, owned, false, 0);
        EXPECT_FALSE(look.buttonEnabled);
        EXPECT_TRUE(look.soldOut);
    }

    // The index is the same id that is passed to For below. Unlike the one-time products, an owned
    // character keeps its button enabled, because pressing it now selects instead of buying.
    owned.characters[6] = true;
    const ShopRowLook ownedLook = ShopRowLook::For(ItemType::Character, owned, false, 6);
    EXPECT_TRUE(ownedLook.select);
    EXPECT_TRUE(ownedLook.buttonEnabled);
    EXPECT_EQ(ownedLook.title.value_or(""), "EL CRYPTO LOCO");
    // Only this flag changes between the two title checks, so the same id must pick its title by
    // it.
    owned.female = true;
    EXPECT_EQ(ShopRowLook::For(ItemType::Character, owned, false, 6).title.value_or(""), "LA CRYPTO LOCA");
    EXPECT_FALSE(ShopRowLook::For(ItemType::Character, owned, false, 5).select);
    // An id outside 0..8 counts as not owned and keeps the scene's title.
    const ShopRowLook outside = ShopRowLook::For(ItemType::Character, owned, false, 12);
    EXPECT_FALSE(outside.select);
    EXPECT_FALSE(outside.title.has_value());
}

// The key names the tier after the owned level: pack 7 at level 3 gives AutoTapper4. At the top
// level there is no next tier, so the previous key comes back, as it does for an empty pack or one
// without levels such as 3. The case with both levels at 4 shows that pack 10 follows the daily
// gems and not the auto tapper, which is already at its top.
TEST(ShopRowLook, ProductKeysFollowThePackAndTheLevel) {
    struct Case {
        const char* pack;
        int autoTapper;
        int dailyGems;
        const char* previous;
        const char* key;
    };
    for (const Case& c : {Case{"7", 0, 0, "", "AutoTapper1"}, Case{"7", 3, 0, "", "AutoTapper4"},
                          Case{"7", 4, 0, "AutoTapper4", "AutoTapper4"}, Case{"8", 0, 0, "", "PermaOfflineLevels"},
                          Case{"9", 0, 0, "", "CryptoDoubler"}, Case{"10", 0, 0, "", "DailyGemsDoubler"},
                          Case{"10", 4, 4, "", "DailyGemsOctupler"}, Case{"10", 0, 5, "DailyGemsOctupler", "DailyGemsOctupler"},
                          Case{"11", 0, 0, "", "RemoveAds"}, Case{"", 0, 0, "Gems4", "Gems4"}, Case{"3", 0, 0, "Gems2", "Gems2"}}) {
        SCOPED_TRACE(std::string("pack ") + c.pack);
        EXPECT_EQ(StoreIdForPack(c.pack, Levels(c.autoTapper, 0, 0, c.dailyGems), c.previous), c.key);
    }
}

// A factor of 1.2 turned into a percentage gain must read as 20. Whole values carry no decimal
// point, while 1.5 keeps its fraction.
TEST(ShopRowLook, NumbersReadWithoutFloatNoise) {
    EXPECT_EQ(ShopNumberText(1.2 * 100 - 100), "20");
    EXPECT_EQ(ShopNumberText(200), "200");
    EXPECT_EQ(ShopNumberText(1.5), "1.5");
}

// A bundle on offer now that was not there at the last close wins, even on a first opening.
// Otherwise a first opening goes to the gems, and a later one gets no value, meaning no scroll. So
// false, false, true gives Bundle, but false, true, true gives nothing because that bundle was
// already on offer.
TEST(ShopUi, TheFirstOpeningScrollsToBundlesWhenOneIsOnOfferElseToGems) {
    struct Case {
        bool firstOpen;
        bool activeOnHide;
        bool activeNow;
        std::optional<ShopScrollPosition> scroll;
    };
    for (const Case& c : {Case{true, false, false, ShopScrollPosition::Gems}, Case{true, false, true, ShopScrollPosition::Bundle},
                          Case{false, true, true, std::nullopt}, Case{false, false, false, std::nullopt},
                          Case{false, false, true, ShopScrollPosition::Bundle}, Case{false, true, false, std::nullopt}}) {
        // Labels a failure with the three inputs run together in this order, since the cases have
        // no names.
        SCOPED_TRACE(testing::Message() << c.firstOpen << c.activeOnHide << c.activeNow);
        EXPECT_EQ(ShopUi::OpeningScroll(c.firstOpen, c.activeOnHide, c.activeNow), c.scroll);
    }
}

}  // namespace
