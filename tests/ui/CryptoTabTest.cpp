/*
 * Drives the Crypto tab through a full set of main screens: a test sets level, cash and buy
 * amount, opens the tab, presses its buttons and reads back the texts, the player's state and the
 * stored preferences. Coins unlock at multiples of five tap levels, so most expected numbers
 * follow from the distance to the next multiple. The level is set before the price is asked for
 * and before the tab is opened, so that both belong to the same level.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "MainScreensWorld.h"
#include "core/PlayerPrefKeys.h"
#include "core/TapUpgrades.h"
#include "norvane/FirebaseEventCreator.h"
#include "platform/PlayerPrefs.h"
#include "rewards/AchievementManager.h"
#include "ui/BuyButton.h"
#include "ui/NavUI.h"
#include "ui/NewCoinUnlockOverlay.h"

namespace {

using screens_test::MainScreensWorld;

const std::string kTab = "Canvas/TabLayer/CryptoScreen";
const std::string kOverlay = "Canvas/PopupLayer/NewCoinUnlockOverlay";

class CryptoTabTest : public ::testing::Test {
protected:
    // The level is written both to the player's record, which purchases change, and to the hub,
    // which passes it on to the screens.
    void AtTapLevel(int level) {
        world.economy.player().tapLevel = level;
        // Twice, so the level shown before the last change is this one too.
        world.hub->SetTapLevel(level, true, false);
        world.hub->SetTapLevel(level, true, false);
    }
    // Index 0 buys one level, 1 buys five and 2 as many as possible. Clearing the flag makes the
    // refresh read the stored preference again instead of keeping the index it already had.
    void ChooseAmount(int index) {
        platform::PlayerPrefs::SetInt(PlayerPrefKeys::BUY_AMOUNT_TAP, index);
        world.cryptoTab->hasFatchedBuyAmountIndex = false;
        world.cryptoTab->RefreshTapUI();
    }
    // True means the button was pressed, not that a level was bought: a refused payment also gives
    // true.
    bool PressLevelUp() { return world.PressAt(kTab + "/upgradeTapButton"); }
    // A failed ASSERT leaves only this helper, and the test goes on; GoogleTest allows it here
    // because the return type is void.
    void Open() { ASSERT_TRUE(world.OpenTab("TapButton")); }

    MainScreensWorld world;
};

TEST_F(CryptoTabTest, OpeningAtTapLevelZeroWithCashForOneLevelOffersIt) {
    TutorialManager::tutorialCompleted = false;
    world.SetCash(300);
    AtTapLevel(0);
    Open();
    EXPECT_EQ(MainScreensWorld::TextAt(kTab + "/BuyAmountButton/textBuyAmount"), "BUY 1");
    EXPECT_EQ(MainScreensWorld::TextAt(kTab + "/upgradeTapButton/main_holder/buyAmount"), "LEVEL UP");
    EXPECT_EQ(MainScreensWorld::TextAt(kTab + "/upgradeTapButton/main_holder/holder2/price2"), "$300");
    EXPECT_TRUE(world.cryptoTab->upgradeTapButton->button->Interactable());
    EXPECT_TRUE(MainScreensWorld::ActiveAt(kTab + "/tutorialArrow"));
    EXPECT_EQ(MainScreensWorld::TextAt(kTab + "/tapLevelText"), "TAP LEVEL: 0");
    EXPECT_EQ(MainScreensWorld::TextAt(kTab + "/unlockAtText"), "5 TAP LEVELS");
}

TEST_F(CryptoTabTest, BuyingFromThreeToEightUnlocksTheNextCoinAndReportsEachNewLevel) {
    std::vector<std::string> reported;
    FirebaseEventCreator::SetSink([&](const std::string& name, const std::vector<FirebaseEventCreator::Parameter>& p) {
        if (name == "tap_level" && p.size() == 1 && p[0].name == "level") {
            reported.push_back(std::get<std::string>(p[0].value));
        }
    });
    // Levels up to 5 count as already reported, so going from 3 to 8 reports 6, 7 and 8 but not 4
    // and 5.
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::TRACKED_TAP_LEVEL_ID, 5);
    AtTapLevel(3);
    ChooseAmount(1);
    // The cash is the price of five levels to the cent, which is why 0 is left.
    world.SetCash(TapUpgrades::GetCostsForMultiBuyGenerators(5));
    Open();
    ASSERT_TRUE(PressLevelUp());
    EXPECT_EQ(world.economy.player().tapLevel, 8);
    EXPECT_DOUBLE_EQ(world.economy.player().cash, 0.0);
    EXPECT_EQ(reported, (std::vector<std::string>{"6", "7", "8"}));
    EXPECT_EQ(platform::PlayerPrefs::GetInt(PlayerPrefKeys::TRACKED_TAP_LEVEL_ID), 8);
    ASSERT_TRUE(MainScreensWorld::ActiveAt(kOverlay));
    EXPECT_EQ(MainScreensWorld::TextAt(kOverlay + "/holder/coinNameText"), "All-See-Reum");
    // From level 8 the next coin is at 10, so 2 levels remain.
    EXPECT_EQ(MainScreensWorld::TextAt(kTab + "/unlockAtText"), "2 TAP LEVELS");

    world.driver.Frames(30);
    ASSERT_TRUE(world.PressAt(kOverlay + "/holder/CloseButton"));
    EXPECT_FALSE(MainScreensWorld::ActiveAt(kOverlay));
    EXPECT_EQ(world.cryptoTab->lastTapLevel, world.cryptoTab->tapLevel);
}

// Levels 5 and 6 lie in the same group of five, so no multiple is crossed, unlike 3 to 8, which
// passes 5.
TEST_F(CryptoTabTest, BuyingFromFiveToSixUnlocksNoCoin) {
    AtTapLevel(5);
    ChooseAmount(0);
    world.SetCash(TapUpgrades::GetCostsForMultiBuyGenerators(1));
    Open();
    ASSERT_TRUE(PressLevelUp());
    EXPECT_EQ(world.economy.player().tapLevel, 6);
    EXPECT_FALSE(MainScreensWorld::ActiveAt(kOverlay));
}

TEST_F(CryptoTabTest, ARefusedPaymentAddsNoLevel) {
    AtTapLevel(2);
    ChooseAmount(0);
    const double price = TapUpgrades::GetCostsForMultiBuyGenerators(1);
    world.SetCash(price);
    Open();
    // The tab opens with enough cash, then one dollar is taken away without a refresh. The press
    // must therefore be refused by the payment itself, leaving level and cash as they were.
    world.SetCash(price - 1);
    ASSERT_TRUE(PressLevelUp());
    EXPECT_EQ(world.economy.player().tapLevel, 2);
    EXPECT_DOUBLE_EQ(world.economy.player().cash, price - 1);
}

TEST_F(CryptoTabTest, TapLevelsToTheNextCoin) {
    // 10 - 7 = 3 and 25 - 24 = 1. A level that is itself a multiple counts to the following one,
    // so 10 gives 15 - 10 = 5 and not 0.
    const std::vector<std::pair<int, std::string>> cases{{7, "3 TAP LEVELS"}, {10, "5 TAP LEVELS"}, {24, "1 TAP LEVELS"}};
    for (const auto& [level, text] : cases) {
        AtTapLevel(level);
        EXPECT_EQ(MainScreensWorld::TextAt(kTab + "/unlockAtText"), text) << level;
    }
}

TEST_F(CryptoTabTest, StoredBuyAmountsOutsideTheirRangeAreClampedAndTheSwitchCycles) {
    // -2 is raised to index 0 and 7 is lowered to index 2.
    for (const auto& [stored, label] : std::vector<std::pair<int, std::string>>{{-2, "BUY 1"}, {7, "BUY MAX"}}) {
        ChooseAmount(stored);
        EXPECT_EQ(MainScreensWorld::TextAt(kTab + "/BuyAmountButton/textBuyAmount"), label) << stored;
    }
    Open();
    std::vector<std::string> labels;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(world.PressAt(kTab + "/BuyAmountButton"));
        labels.push_back(MainScreensWorld::TextAt(kTab + "/BuyAmountButton/textBuyAmount"));
    }
    // The loop above left the choice at BUY MAX, so the first press wraps round to BUY 1 and the
    // third ends on index 2 again.
    EXPECT_EQ(labels, (std::vector<std::string>{"BUY 1", "BUY 5", "BUY MAX"}));
    EXPECT_EQ(platform::PlayerPrefs::GetInt(PlayerPrefKeys::BUY_AMOUNT_TAP), 2);
}

TEST_F(CryptoTabTest, TheFirstCoinUnlockWithoutMinersMovesTheLimitedGameplayAchievement) {
    world.economy.achievements();
    // One level from here reaches 25, a multiple of five, so this single purchase unlocks a coin.
    AtTapLevel(24);
    ChooseAmount(0);
    world.SetCash(TapUpgrades::GetCostsForMultiBuyGenerators(1));
    Open();
    ASSERT_TRUE(PressLevelUp());
    ASSERT_TRUE(MainScreensWorld::ActiveAt(kOverlay));
    EXPECT_DOUBLE_EQ(world.economy.AchievementProgress("LIMITED_GAMEPLAY_TAP"), 1.0);
}

TEST_F(CryptoTabTest, TheBadgeShowsWhileALevelIsAffordableAndTheTabIsClosed) {
    auto* nav = world.hub->navUI;
    AtTapLevel(0);
    world.SetCash(300);
    world.cryptoTab->RefreshTapUI();
    EXPECT_TRUE(nav->IsNotificationEnabled("TAP"));
    Open();
    EXPECT_FALSE(nav->IsNotificationEnabled("TAP"));
    world.driver.Back();
    EXPECT_FALSE(MainScreensWorld::ActiveAt(kTab));
    // With the tab closed again, only the missing cash can keep the badge off, so this checks the
    // price condition apart from the open tab.
    world.SetCash(0);
    world.cryptoTab->RefreshTapUI();
    EXPECT_FALSE(nav->IsNotificationEnabled("TAP"));
}

}  // namespace
