/*
 * Tests the reward gifts: how dice choose a level, how the level picks a row of values, how those
 * values are described and paid, and how string keys map to gift objects. The roll tests script
 * the random source and count outcomes. The payment tests share a fixture with a started game core
 * and read the result from the player, the boosts or the preferences. A gift needs a level from
 * Init() or SetLevel() before it can pay, and SetValues() must come after that because setting a
 * level loads values again.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameCoreWorld.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "platform/PlayerPrefs.h"
#include "rewards/GiftTypeConverter.h"
#include "rewards/Gifts.h"
#include "rewards/RandomGiftManager.h"
#include "support/LogCapture.h"
#include "support/ScriptedRandom.h"

namespace {

using core_test::GameCoreWorld;
using platform::PlayerPrefs;
using testing_support::ScopedRandom;
using Values = std::vector<int>;

// Share of each level over every equally likely outcome of the gift's draws.
template <typename Gift>
std::map<int, double> LevelShares(const std::vector<std::vector<int>>& outcomes) {
    // Each outcome adds an equal part of 100, so the map holds exact percentages and not a sample.
    // A level that never comes up has no entry, which lets the tests compare whole maps.
    std::map<int, double> shares;
    for (const std::vector<int>& draws : outcomes) {
        const engine::Engine world;  // the random source is the engine's
        // A new script for each outcome keeps a draw that one gift left unused from reaching the
        // next.
        ScopedRandom random;
        random->PushInts(draws);
        Gift gift;
        gift.Init();
        shares[gift.GetLevel()] += 100.0 / static_cast<double>(outcomes.size());
    }
    return shares;
}

// One draw per outcome, so each of the ten faces weighs 10 percent.
std::vector<std::vector<int>> EveryTen() {
    std::vector<std::vector<int>> outcomes;
    for (int r = 1; r <= 10; ++r) outcomes.push_back({r});
    return outcomes;
}

TEST(GiftRolls, CashRollsBothDiceForLevelBandsOf76_8_19_2And4Percent) {
    // There are 10 x 25 = 250 pairs at 0.4 percent each. The first die gives level 0 on eight
    // faces and level 1 on two; the second lifts either to level 2 on one face of 25. That makes
    // 0.8 x 24/25 = 76.8, 0.2 x 24/25 = 19.2 and 1/25 = 4 percent.
    std::vector<std::vector<int>> outcomes;
    for (int r = 1; r <= 10; ++r) {
        for (int s = 1; s <= 25; ++s) outcomes.push_back({r, s});
    }
    const std::map<int, double> shares = LevelShares<GiftCash>(outcomes);
    EXPECT_NEAR(shares.at(0), 76.8, 1e-9);
    EXPECT_NEAR(shares.at(1), 19.2, 1e-9);
    EXPECT_NEAR(shares.at(2), 4.0, 1e-9);

    // Checks the ranges asked for, which the scripted outcomes above cannot show. The upper bound
    // is exclusive, so 11 means 1 to 10 and 26 means 1 to 25.
    const engine::Engine world;
    ScopedRandom random;
    GiftCash gift;
    gift.Init();
    ASSERT_EQ(random->IntCalls().size(), 2u);
    EXPECT_EQ(random->IntCalls()[0].minInclusive, 1);
    EXPECT_EQ(random->IntCalls()[0].maxExclusive, 11);
    EXPECT_EQ(random->IntCalls()[1].maxExclusive, 26);
}

// Whole shares of 10 add up exactly in a double, so the maps can be compared without a tolerance,
// unlike the 0.4 steps for cash. Production and fiesta start at level 1, and components stay at
// level 0.
TEST(GiftRolls, TheOtherKindsRollOneDieOfTen) {
    EXPECT_EQ((LevelShares<GiftGems>(EveryTen())), (std::map<int, double>{{0, 80}, {1, 20}}));
    EXPECT_EQ((LevelShares<GiftTap>(EveryTen())), (std::map<int, double>{{0, 80}, {1, 20}}));
    EXPECT_EQ((LevelShares<GiftProd>(EveryTen())), (std::map<int, double>{{1, 50}, {2, 50}}));
    EXPECT_EQ((LevelShares<GiftGiftFiesta>(EveryTen())), (std::map<int, double>{{1, 50}, {2, 50}}));
    EXPECT_EQ((LevelShares<GiftComponents>(EveryTen())), (std::map<int, double>{{0, 100}}));
}

TEST(GiftValues, InitAndSetLevelTakeTheTableRowExceptForTheFiestaCount) {
    const engine::Engine world;
    ScopedRandom random;
    random->PushInts({10, 1});  // cash: level 1, then the second die makes it 2
    GiftCash cash;
    EXPECT_TRUE(cash.GetValues().empty()) << "a new gift has no level and no values";
    EXPECT_EQ(cash.GetLevel(), -1);
    cash.Init();
    EXPECT_EQ(cash.GetValues(), Values{300});
    cash.SetLevel(3);
    EXPECT_EQ(cash.GetValues(), Values{4000});

    // The fiesta is the exception: neither Init() nor SetLevel() fills in its count. It stays 0
    // until CalcReward() or SetValues() is called, so code that skips both would hand out a fiesta
    // of no gifts.
    GiftGiftFiesta fiesta;
    fiesta.Init();
    EXPECT_EQ(fiesta.GetValues(), Values{0});
    EXPECT_EQ(fiesta.Unbox(), "gift fiesta x0");
    fiesta.SetLevel(3);
    EXPECT_EQ(fiesta.giftBoost, 0);
    fiesta.CalcReward();
    EXPECT_EQ(fiesta.giftBoost, 20);

    GiftProd prod;
    prod.SetLevel(2);
    EXPECT_EQ(prod.GetValues(), (Values{22, 100}));
    EXPECT_EQ(prod.GetRewardType(), "GEN");
}

// No level is set here, since Unbox() words whatever values are held.
TEST(GiftValues, DescriptionsNameTheValuesWithSingularAndPlural) {
    struct Case {
        std::unique_ptr<IGift> gift;
        Values values;
        std::string text;
    };
    // A unique_ptr cannot be copied, so the cases are pushed one by one; a braced initializer list
    // would need copies.
    std::vector<Case> cases;
    cases.push_back({std::make_unique<GiftCash>(), {150}, "cash boost X150"});
    cases.push_back({std::make_unique<GiftGems>(), {1}, "1 Gem"});
    cases.push_back({std::make_unique<GiftGems>(), {3}, "3 Gems"});
    cases.push_back({std::make_unique<GiftProd>(), {22, 50}, "x22 Prod-Boost for 50 seconds"});
    cases.push_back({std::make_unique<GiftTap>(), {80, 10}, "X80 Tap-Boost for 10 seconds"});
    cases.push_back({std::make_unique<GiftGiftFiesta>(), {9}, "gift fiesta x9"});
    cases.push_back({std::make_unique<GiftComponents>(), {1}, "1 Component"});
    cases.push_back({std::make_unique<GiftComponents>(), {10}, "10 Components"});
    for (Case& c : cases) {
        c.gift->SetValues(c.values);
        EXPECT_EQ(c.gift->Unbox(), c.text);
    }
}

// The core is started in the constructor because the payments act on the player, boosts and gift
// manager that the tests then read.
class GiftPayments : public ::testing::Test {
protected:
    GiftPayments() { world.StartedCore(); }

    GameCoreWorld world;
};

// Level 1 holds 3 gems. A double is worked out from the held values and not written back, so the
// second one pays 6 again instead of 12.
TEST_F(GiftPayments, GemsArePaidAndADoubleNeverChangesTheHeldValues) {
    GiftGems gift;
    gift.SetLevel(1);
    const int before = world.player().gems;
    gift.GetReward();
    EXPECT_EQ(world.player().gems, before + 3);
    gift.GetDoubleReward();
    gift.GetDoubleReward();
    EXPECT_EQ(world.player().gems, before + 3 + 6 + 6) << "a repeated double pays 2x each time, never 4x";
    EXPECT_EQ(gift.GetValues(), Values{3});
}

// Which number doubles depends on the kind. Production {22, 100} keeps its factor of 22 and runs
// 200 seconds, while the tap boost reaches 80 by doubling its multiplier.
TEST_F(GiftPayments, ProductionDoublesItsSecondsAndTapItsMultiplier) {
    GiftProd prod;
    prod.SetLevel(2);
    prod.GetDoubleReward();
    ASSERT_TRUE(world.boosts->currentProdBoost);
    EXPECT_EQ(world.boosts->currentProdBoost->GetValue(), 22);
    EXPECT_EQ(world.boosts->currentProdBoost->GetTime(), 200);
    EXPECT_EQ(prod.GetValues(), (Values{22, 100}));

    GiftTap tap;
    tap.SetLevel(0);
    tap.GetDoubleReward();
    ASSERT_TRUE(world.boosts->currentTapValueBoost);
    EXPECT_EQ(world.boosts->currentTapValueBoost->GetValue(), 80);
    EXPECT_EQ(world.boosts->currentTapValueBoost->GetLevel(), 0);
}

// The level 0 row is 30 seconds. The payment is measured as a difference, so the player's starting
// cash does not matter.
TEST_F(GiftPayments, CashPaysSecondsOfProductionAsCoins) {
    GiftCash gift;
    gift.SetLevel(0);
    const double before = world.player().cash;
    gift.GetReward();
    // Without production the instant-cash boost pays the number of seconds itself.
    EXPECT_DOUBLE_EQ(world.player().cash - before, world.core->GetCashForCoins(30));
}

// Starting a fiesta sets the remaining count and does not add to it: after 6, the double leaves 12
// and not 18.
TEST_F(GiftPayments, AFiestaStartsItsCountOrTwiceItAndKeepsIt) {
    GiftGiftFiesta fiesta;
    fiesta.Init();
    fiesta.SetValues({6});
    fiesta.GetReward();
    EXPECT_EQ(world.core->randomGiftMan->remainingGiftsInFiesta, 6);
    fiesta.GetDoubleReward();
    EXPECT_EQ(world.core->randomGiftMan->remainingGiftsInFiesta, 12);
    EXPECT_EQ(fiesta.giftBoost, 6);
}

// Components do add up: 4 + 10 = 14, then 14 + 20 = 34. Init() is enough to get the 10, as this
// kind has a single possible level.
TEST_F(GiftPayments, ComponentsAddToTheStoredCount) {
    PlayerPrefs::SetInt(PlayerPrefKeys::ADDONS_COMPONENTS_COUNT, 4);
    GiftComponents gift;
    gift.Init();
    gift.GetReward();
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::ADDONS_COMPONENTS_COUNT), 14);
    gift.GetDoubleReward();
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::ADDONS_COMPONENTS_COUNT), 34);
    EXPECT_EQ(gift.GetValues(), Values{10});
}

// The level alone must block the payment. SetValues() therefore follows SetLevel() and supplies
// two usable numbers, so a short list cannot be the reason for the refusal.
TEST_F(GiftPayments, AGiftOutsideItsRowPaysNothingAndSaysSo) {
    struct Case {
        const char* name;
        std::unique_ptr<IGift> gift;
        int level;
    };
    std::vector<Case> cases;
    cases.push_back({"cash never rolled", std::make_unique<GiftCash>(), -1});
    cases.push_back({"gems past the row", std::make_unique<GiftGems>(), 5});
    cases.push_back({"fiesta past the row", std::make_unique<GiftGiftFiesta>(), 4});
    cases.push_back({"components past the row", std::make_unique<GiftComponents>(), 4});
    cases.push_back({"production never rolled", std::make_unique<GiftProd>(), -1});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that a message from the previous case cannot satisfy the check below.
        world.log.Clear();
        c.gift->SetLevel(c.level);
        c.gift->SetValues({7, 7});
        const int gems = world.player().gems;
        const int components = PlayerPrefs::GetInt(PlayerPrefKeys::ADDONS_COMPONENTS_COUNT);
        const int fiestas = world.core->randomGiftMan->remainingGiftsInFiesta;
        c.gift->GetReward();
        c.gift->GetDoubleReward();
        EXPECT_EQ(world.player().gems, gems);
        EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::ADDONS_COMPONENTS_COUNT), components);
        EXPECT_EQ(world.core->randomGiftMan->remainingGiftsInFiesta, fiestas);
        EXPECT_FALSE(world.boosts->currentProdBoost);
        EXPECT_TRUE(world.log.Contains("outside the reward table"));
    }
}

// The opposite fault: level 1 is valid, but the list has the factor without the seconds. Nothing
// may start, not even a boost with a default time.
TEST_F(GiftPayments, AListTooShortForItsRewardPaysNothing) {
    GiftProd prod;
    prod.SetLevel(1);
    prod.SetValues({22});
    prod.GetReward();
    EXPECT_FALSE(world.boosts->currentProdBoost);
    EXPECT_TRUE(world.log.Contains("nothing was paid"));
}

// Goes full circle from key to kind, back to the key, and on to a new gift whose reward type is
// that same key. The gift arrives unrolled, at level -1, so the caller still has to give it a
// level.
TEST(GiftTypeConverter, KnowsTheFiveStreetKindsByExactKey) {
    struct Case {
        GiftType type;
        const char* key;
        std::string reward;
    };
    for (const Case& c : {Case{GiftType::Cash, "CASH", "CASH"}, Case{GiftType::Gems, "GEMS", "GEMS"},
                          Case{GiftType::Fiesta, "FIESTA", "FIESTA"}, Case{GiftType::Gen, "GEN", "GEN"},
                          Case{GiftType::Tap, "TAP", "TAP"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(GiftTypeConverter::GetGiftType(c.key), c.type);
        EXPECT_EQ(GiftTypeConverter::GetName(c.type), c.key);
        const std::unique_ptr<IGift> gift = GiftTypeConverter::CreateWithType(c.type);
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->GetRewardType(), c.reward);
        EXPECT_EQ(gift->GetLevel(), -1);
    }
}

TEST(GiftTypeConverter, UnknownKeysAndKindsThrowAndTheTryFormsLogInstead) {
    for (const char* key : {"Tap", "", "Components", "PREMIUMGEMS"}) {
        SCOPED_TRACE(key);
        // EXPECT_THROW would check only the type, and the text has to quote the rejected key.
        // ADD_FAILURE() catches the case where nothing is thrown.
        try {
            GiftTypeConverter::GetGiftType(key);
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "Unknown Gift Name encountered (" + std::string(key) + ")");
        }
        // Opened after the throwing call, so what it holds comes from the Try form.
        testing_support::LogCapture log;
        EXPECT_FALSE(GiftTypeConverter::TryGetGiftType(key).has_value());
        EXPECT_TRUE(log.Contains("Unknown Gift Name encountered"));
    }
    const auto outside = static_cast<GiftType>(5);
    EXPECT_THROW(GiftTypeConverter::GetName(outside), std::invalid_argument);
    EXPECT_THROW(GiftTypeConverter::CreateWithType(outside), std::invalid_argument);
    testing_support::LogCapture log;
    EXPECT_EQ(GiftTypeConverter::TryCreateWithType(outside), nullptr);
    EXPECT_TRUE(log.Contains("Unknown GiftType encountered."));
}

}  // namespace
