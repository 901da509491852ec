/*
 * Checks how a shop bundle row works out its gem reward, its text, its icons and whether it stays
 * visible. Own writes the player's upgrade levels, Row builds an inactive row with its lines, and
 * SetupBundleRows then reads those levels, so ownership has to be set before that call. Levels the
 * player already owns are paid back in gems on top of the bundle's base gems, and a row with
 * enough owned levels is switched off. The last test covers a timed bundle without lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/PlayerPrefs.h"
#include "shop/BundleItem.h"
#include "support/EconomyWorld.h"

namespace {

using Type = BundleItemData::BundleItemType;

// A perma bundle row with the five upgrade lines and the gem line, each with five icons and
// check marks, over a player who owns what each case says.
class PermaBundle : public ::testing::Test {
protected:
    // The object starts inactive, so a row that ends up active was switched on by SetupBundleRows.
    // Lines are added in the order of the type list, and the tests index bundleItems by it: 1 is
    // AutoTapper, 2 is DailyGemsMult.
    BundleItem& Row(const std::string& storeId) {
        engine::GameObject& object = engine::GameObject::Create(storeId);
        object.SetActive(false);
        BundleItem& row = object.AddComponent<BundleItem>();
        row.storeID = storeId;
        row.gemRewardText = engine::GameObject::Create("Gems", &object).AddComponent<engine::ui::Text>();
        for (const Type type : {Type::RemoveAds, Type::AutoTapper, Type::DailyGemsMult, Type::PermaOfflineLevel,
                                Type::CryptoDoubler, Type::GemReward}) {
            engine::GameObject& lineObject = engine::GameObject::Create("Line", &object);
            PermaBundleItem& line = lineObject.AddComponent<PermaBundleItem>();
            line.bundleType = type;
            line.bundle = row;
            line.boughtColor = {0.2f, 0.9f, 0.3f, 1.0f};
            for (int i = 0; i < PermaBundleItem::MaxIcons; ++i) {
                line.bundleIcons.emplace_back(engine::GameObject::Create("Icon", &lineObject).AddComponent<engine::ui::Image>());
                line.bundleIconCheckmarks.emplace_back(engine::GameObject::Create("Check", &lineObject));
            }
            row.bundleItems.emplace_back(line);
        }
        return row;
    }
    // The cases fill this struct by position, so reordering the fields would silently change what
    // they mean.
    struct Owned {
        int removeAds = 0, autoTapper = 0, dailyGems = 0, offline = 0, crypto = 0;
    };
    // Remove ads and the offline level go into the preferences, the other three into the player
    // data. All five are written each time, so no level carries over from an earlier case.
    void Own(const Owned& owned) {
        platform::PlayerPrefs::SetInt(PlayerPrefKeys::PERMA_REMOVE_ADS, owned.removeAds);
        platform::PlayerPrefs::SetInt(PlayerPrefKeys::PERMA_BOOST_OFFLINE_LEVEL, owned.offline);
        economy.player().permaBoostAutoMiner = owned.autoTapper;
        economy.player().maxFreeGems = owned.dailyGems;
        economy.player().permaBoostCoinWithCash = owned.crypto;
    }

    engine::Engine world;
    testing_support::EconomyWorld economy;
};

TEST_F(PermaBundle, GemRewardsAndTheThreeQuarterHideRule) {
    struct Case {
        const char* name;
        const char* storeId;
        Owned owned;
        int bought;
        int total;
        double reward;
        bool active;
    };
    // The reward is the base gems plus a refund for each owned level inside the tier: the small
    // bundle with one auto tapper and one daily gems level gives 75 + 50 + 125 = 250. A row hides
    // from three quarters owned: 9 of 12 is 0.75 and hides, while 8 of 12 and 2 of 3 stay. Auto
    // tapper level 6 counts as 1 in the small bundle.
    const std::vector<Case> cases = {
        {"medium with auto tapper 2", "PermaBundle2", {0, 2, 0, 0, 0}, 2, 6, 425, true},
        {"small all owned", "PermaBundle1", {0, 1, 1, 1, 0}, 3, 3, 75 + 50 + 125 + 75, false},
        {"small two of three", "PermaBundle1", {0, 1, 1, 0, 0}, 2, 3, 75 + 50 + 125, true},
        {"big nine of twelve", "PermaBundle3", {1, 4, 2, 1, 1}, 9, 12, 1200 + 350 + 450 + 275 + 75 + 150, false},
        {"big eight of twelve", "PermaBundle3", {1, 4, 1, 1, 1}, 8, 12, 1200 + 350 + 450 + 125 + 75 + 150, true},
        {"level above the tier", "PermaBundle1", {0, 6, 0, 0, 0}, 1, 3, 75 + 50, true},
        {"nothing owned", "PermaBundle1", {}, 0, 3, 75, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own(c.owned);
        BundleItem& row = Row(c.storeId);
        row.SetupBundleRows();
        EXPECT_EQ(row.boughtItems, c.bought);
        EXPECT_EQ(row.TotalItems(), c.total);
        EXPECT_DOUBLE_EQ(row.calulatedGemReward, c.reward);
        // The result is also kept in a static map by store id, where a later case for the same
        // bundle replaces the earlier figure.
        EXPECT_DOUBLE_EQ(BundleItem::calculatedGemReward.Get().at(c.storeId), c.reward);
        EXPECT_EQ(row.bundleActive, c.active);
        EXPECT_EQ(row.gameObject().ActiveSelf(), c.active);
    }
}

TEST_F(PermaBundle, OwnedIconsAreTintedWithACheckMarkAndTheRewardTextShowsWhatIsPaidBack) {
    Own({0, 2, 0, 0, 0});
    BundleItem& row = Row("PermaBundle2");
    row.SetupBundleRows();
    // The total is 425: 175 gems back for two auto tapper levels, in small green print, before the
    // base of 250.
    EXPECT_EQ(row.gemRewardText->GetText(), "<size=80%><color=green>175 + </color></size>250");
    const PermaBundleItem& autoTapper = *row.bundleItems[1];
    for (int i = 0; i < PermaBundleItem::MaxIcons; ++i) {
        const bool shown = i < 2;
        EXPECT_EQ(autoTapper.bundleIcons[i]->gameObject().ActiveSelf(), shown) << i;
        if (!shown) continue;
        EXPECT_TRUE(autoTapper.bundleIcons[i]->TintEffectEnabled());
        EXPECT_TRUE(autoTapper.bundleIconCheckmarks[i]->ActiveSelf());
    }
    const PermaBundleItem& dailyGems = *row.bundleItems[2];
    // No level of this line is owned, so its first icon has neither tint nor check mark and its
    // color is fully transparent.
    EXPECT_FALSE(dailyGems.bundleIcons[0]->TintEffectEnabled());
    EXPECT_FALSE(dailyGems.bundleIconCheckmarks[0]->ActiveSelf());
    EXPECT_FLOAT_EQ(dailyGems.bundleIcons[0]->GetColor().a, 0.0f);
}

TEST_F(PermaBundle, ATimedRowHasNoLinesStaysActiveAndReadsTheBaseGems) {
    // No lines are attached, so there is no owned share to hide the row by and no refund to print
    // before the base gems.
    engine::GameObject& object = engine::GameObject::Create("Starter");
    BundleItem& row = object.AddComponent<BundleItem>();
    row.storeID = "StarterBundle";
    row.gemRewardText = engine::GameObject::Create("Gems", &object).AddComponent<engine::ui::Text>();
    row.SetupBundleRows();
    EXPECT_TRUE(row.bundleActive);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(row.gemRewardText->GetText(), "75");
    EXPECT_EQ(BundleItem::FormatGems(1200), "1,200");
    EXPECT_EQ(BundleItem::FormatGems(1234567), "1,234,567");
}

}  // namespace
