/*
 * Drives the miners tab of the loaded scene through buying, amount choice, offline levels,
 * upgrades, scrolling and the offline info popup. The tests set up the economy by writing its
 * fields directly, act through button presses or direct calls on the screen, then check the
 * economy, the stored preferences and the texts the rows show. Because a direct write to cash, a
 * level or a preference does not redraw anything by itself, tests call Init to take in a stored
 * buy amount and RefreshGeneratorUIs to bring the rows up to date. Two tests leave out that
 * refresh on purpose or keep the tab closed, to see what stale or hidden rows do.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainScreensWorld.h"
#include "core/GeneratorManager.h"
#include "core/PlayerPrefKeys.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/TextFormat.h"
#include "ui/OfflineIncomeInfoPopup.h"
#include "ui/OfflineLevelDot.h"
#include "util/AudioIDs.h"
#include "rewards/AchievementManager.h"
#include "ui/BuyButton.h"

namespace {

using screens_test::MainScreensWorld;

// GoogleTest builds a new fixture for each test, so each one starts with its own freshly loaded
// scene and economy and no test sees the purchases of another.
class MinersScreenTest : public ::testing::Test {
protected:
    // A failed ASSERT here only returns from this helper; the calling test is marked as failed but
    // still runs on with its next line.
    void Open() {
        ASSERT_TRUE(world.OpenTab("GenButton"));
        ASSERT_TRUE(world.minersScreen->IsActive());
    }
    // The row's buy button, pressed where a player would press it.
    bool PressBuy(int id) { return world.PressAt(world.RowPath(id) + "/objectHolder/buyButtonsHolder/buyButton"); }
    // Tries the plain gem button first and the supercharge button only if the plain one cannot be
    // pressed. True means that a button took the tap, not that gems were spent: with too few gems
    // the press still counts. False means that neither button was active and interactable.
    bool PressGems(int id) {
        const std::string holder = world.RowPath(id) + "/objectHolder/offlinePanel/buyOfflineHolder/";
        return world.PressAt(holder + "buyOfflineButton") || world.PressAt(holder + "superchargeOfflineButton");
    }
    std::string RowText(int id, const std::string& name) {
        GeneratorUI& row = world.Row(id);
        engine::GameObject* found = row.gameObject().FindChild(name);
        auto* text = found != nullptr ? found->GetComponent<engine::ui::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }

    MainScreensWorld world;
};


TEST_F(MinersScreenTest, TheSceneLoadsWithOneRowPerMinerBoundToItsMiner) {
    // Only load errors that name Miners, Crypto or Boost fail this test; an error about another
    // part of the scene passes here.
    for (const std::string& error : world.report.errors) {
        EXPECT_EQ(error.find("Miners"), std::string::npos) << error;
        EXPECT_EQ(error.find("Crypto"), std::string::npos) << error;
        EXPECT_EQ(error.find("Boost"), std::string::npos) << error;
    }
    ASSERT_NE(world.minersScreen, nullptr);
    // The rows are there from the scene's start, before the tab first opens.
    ASSERT_EQ(world.minersScreen->genUIs.size(), static_cast<std::size_t>(GeneratorManager::GeneratorCount));
    EXPECT_FALSE(world.minersScreen->IsActive());
    Open();
    // The binding is checked both ways: the row points at its miner, and the miner points back at
    // the same row.
    EXPECT_EQ(&world.economy.miner(7), world.Row(7).MyGenerator);
    EXPECT_EQ(world.economy.miner(7).genUI, &world.Row(7));
    EXPECT_EQ(world.Row(0).genName->GetText(), platform::TextFormat::ToUpperInvariant(world.economy.miner(0).name));
    EXPECT_NE(world.Row(0).buyButton, world.Row(1).buyButton);
    // Every row's parts are its own, down to its buy button's texts.
    const auto within = [](const engine::GameObject& part, const engine::GameObject& root) {
        // Climbs from the part through its parents, the part itself included, and stops with false
        // once there is no parent left. A part that still belonged to another row would never meet
        // this row's root.
        for (const engine::GameObject* at = &part; at != nullptr; at = at->Parent()) {
            if (at == &root) return true;
        }
        return false;
    };
    for (int id : {0, 7}) {
        const GeneratorUI& each = world.Row(id);
        ASSERT_NE(each.buyButton, nullptr);
        ASSERT_NE(each.buyButton->price1, nullptr);
        EXPECT_TRUE(within(each.genName->gameObject(), each.gameObject())) << id;
        EXPECT_TRUE(within(*each.objectHolder, each.gameObject())) << id;
        EXPECT_TRUE(within(each.buyButton->price1->gameObject(), each.gameObject())) << id;
    }

    // A price of 0 never makes a row buyable.
    GeneratorUI& row = world.Row(3);
    // Zero cash is the tricky case, since a plain test of cash against price would accept 0 >= 0.
    // The large sum shows that having money does not help either.
    for (const double cash : {0.0, 1e9}) {
        world.SetCash(cash);
        row.SetPrice(0);
        EXPECT_FALSE(row.isBuyable) << cash;
        EXPECT_FALSE(row.buyButton->button->Interactable()) << cash;
    }
}

// The hub's first set-up pushes the coin pictures before the tab was ever opened: every row
// carries them, and the start-up scroll finds the last owned miner.
TEST_F(MinersScreenTest, RowsMadeAtStartTakeTheFirstCoinPictureAndTheStartUpScroll) {
    ASSERT_EQ(world.minersScreen->genUIs.size(), static_cast<std::size_t>(GeneratorManager::GeneratorCount));
    const engine::ui::Sprite small = world.hub->CoinSprite(0, true);
    ASSERT_FALSE(small.id.empty());
    // Samples the start, the middle and the end of the list, so rows far below the first view are
    // covered too.
    for (const int id : {0, 20, 41}) {
        ASSERT_NE(world.Row(id).coinImage1, nullptr) << id;
        EXPECT_EQ(world.Row(id).coinImage1->GetSprite().id, small.id) << id;
    }
    // With miners 0 to 29 owned, the row to reach is 29, well below the top. A positive y means
    // the content has moved up, and this must work although the tab has not been opened in this
    // test.
    for (int id = 0; id < 30; ++id) world.economy.miner(id).generatorsOwned = 1;
    world.minersScreen->Init();
    world.minersScreen->ScrollToLastOwnedGenerator();
    EXPECT_GT(engine::ui::RectOf(*world.minersScreen->contentHolder).AnchoredPosition().y, 0.0f);
}

TEST_F(MinersScreenTest, OpeningCullsRowsOffScreenAndTheBackKeyCloses) {
    Open();
    world.driver.Frames(1);
    EXPECT_TRUE(world.Row(0).objectHolder->ActiveSelf());
    // The far row is culled by switching off its objectHolder, so that is the object to look at,
    // not the row.
    EXPECT_FALSE(world.Row(41).objectHolder->ActiveSelf());
    world.driver.Back();
    EXPECT_FALSE(world.minersScreen->IsActive());
    EXPECT_FALSE(world.ActiveAt("Canvas/TabLayer/MinersScreen"));
}

TEST_F(MinersScreenTest, StoredBuyAmountsAreClampedAndTheSwitchCyclesBackToOne) {
    // The stored value is an index from 0 to 3, not an amount. -4 is raised to 0 and reads BUY 1,
    // while 9 is lowered to 3 and reads BUY MAX.
    const std::vector<std::pair<int, std::string>> cases{{-4, "BUY 1"}, {0, "BUY 1"}, {3, "BUY MAX"}, {9, "BUY MAX"}};
    for (const auto& [stored, label] : cases) {
        platform::PlayerPrefs::SetInt(PlayerPrefKeys::BUY_AMOUNT_MINER, stored);
        world.minersScreen->Init();
        EXPECT_EQ(world.minersScreen->textBuyAmount->GetText(), label) << stored;
        EXPECT_GE(world.minersScreen->BuyAmountIndex, 0);
        EXPECT_LE(world.minersScreen->BuyAmountIndex, 3);
    }
    // The last case above left the index at 3, so it is put back to 0 and read again with Init
    // before the presses are counted.
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::BUY_AMOUNT_MINER, 0);
    world.minersScreen->Init();
    Open();
    const std::string switchPath = "Canvas/TabLayer/MinersScreen/BuyMinersButtons/buttonBuyAmount";
    std::vector<std::string> labels;
    // Starting from index 0, the four presses go to 1, 2, 3 and back to 0, so the last label is
    // BUY 1 and the stored index ends at 0.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(world.PressAt(switchPath));
        labels.push_back(world.minersScreen->textBuyAmount->GetText());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"BUY 10", "BUY 100", "BUY MAX", "BUY 1"}));
    EXPECT_EQ(platform::PlayerPrefs::GetInt(PlayerPrefKeys::BUY_AMOUNT_MINER), 0);
}

TEST_F(MinersScreenTest, TheFirstUnitOfAMinerAsksForTheCharactersReactionUntilTheTabOpensAgain) {
    world.SetCash(1e6);
    Open();
    ASSERT_TRUE(PressBuy(0));
    EXPECT_TRUE(world.minersScreen->PendingCharacterReaction);
    // A second unit and closing the tab must both leave the request standing; only the next
    // opening clears it.
    ASSERT_TRUE(PressBuy(0));
    world.minersScreen->CloseButtonPressed();
    EXPECT_TRUE(world.minersScreen->PendingCharacterReaction);
    Open();
    EXPECT_FALSE(world.minersScreen->PendingCharacterReaction);
}

TEST_F(MinersScreenTest, TheUpgradesTabShowsWithTheLastMinerAndAnUpgradeIsPaidBeforeItIsMade) {
    Open();
    const std::string upgrades = "Canvas/TabLayer/MinersScreen/tabButtons/UpgradesTab";
    EXPECT_FALSE(world.ActiveAt(upgrades));
    world.economy.miner(41).generatorsOwned = 1;
    // Ownership was written straight into the miner, so the tab has to be shown again before its
    // Upgrades button can appear.
    world.minersScreen->ShowMinersTab();
    EXPECT_TRUE(world.ActiveAt(upgrades));
    Generator& last = world.economy.miner(41);
    world.minersScreen->ShowTab(GeneratorUiTabState::Upgrades);
    // The miner is at version 1, so this is the price of its next step, to version 2.
    const double price = last.GetCostsForUpgrade(2);
    ASSERT_GT(price, 0);

    // Half the price must change neither the version nor the cash.
    world.SetCash(price / 2);
    world.minersScreen->BuyButtonPressed(41);
    EXPECT_EQ(last.version, 1);
    EXPECT_DOUBLE_EQ(world.economy.player().cash, price / 2);

    // Cash equal to the price is enough, and the purchase leaves exactly zero.
    world.SetCash(price);
    world.minersScreen->BuyButtonPressed(41);
    EXPECT_EQ(last.version, 2);
    EXPECT_DOUBLE_EQ(world.economy.player().cash, 0.0);

    // At the highest version a press must not take money, however much there is.
    last.Upgrade(GeneratorManager::MaxVersion);
    world.SetCash(1e300);
    world.minersScreen->BuyButtonPressed(41);
    EXPECT_EQ(last.version, GeneratorManager::MaxVersion);
    EXPECT_DOUBLE_EQ(world.economy.player().cash, 1e300);
}

// Each choice buys its amount and pays its price; "MAX" counts what the cash pays for, buys one
// with cash for exactly one and leaves the button inactive with cash for none.
TEST_F(MinersScreenTest, BuysTheChosenAmountAndPaysItsPrice) {
    Generator& miner = world.economy.miner(0);
    // One purchase: storedIndex picks the button's amount (0 for 1, 1 for 10, 2 for 100, 3 for as
    // many as possible), and the cash is the price of cashForUnits units plus change.
    struct Case {
        int storedIndex;
        int cashForUnits;
        double change;  // cash beyond the price of those units
        int expectedOwned;
    };
    // In the case {3, 150, 1, 150} the cash pays for 150 units with 1 left over, which does not
    // cover another unit, so MAX buys 150 and 1 remains. {3, 1, 0, 1} has the exact price of one
    // unit, and {3, 0, 0, 0} has nothing at all.
    const std::vector<Case> cases{{0, 150, 1, 1}, {1, 150, 1, 10}, {2, 150, 1, 100}, {3, 150, 1, 150},
                                  {3, 1, 0, 1},   {3, 0, 0, 0}};
    Open();
    for (const Case& c : cases) {
        miner.generatorsOwned = 0;
        platform::PlayerPrefs::SetInt(PlayerPrefKeys::BUY_AMOUNT_MINER, c.storedIndex);
        world.minersScreen->Init();
        const double cash = (c.cashForUnits > 0 ? miner.GetCostsForMultiBuyGenerators(c.cashForUnits) : 0.0) + c.change;
        world.SetCash(cash);
        // SetCash only writes the field, so without this refresh the button would still reflect
        // the cash left by the previous case.
        world.minersScreen->RefreshGeneratorUIs();
        const bool pressed = PressBuy(0);
        EXPECT_EQ(pressed, c.expectedOwned > 0) << c.storedIndex << "/" << c.cashForUnits;
        EXPECT_EQ(miner.generatorsOwned, c.expectedOwned) << c.storedIndex << "/" << c.cashForUnits;
        // The expected price is asked for with the miner back at zero units, the state in which
        // the purchase was made. Asking with the new units still owned would price the units after
        // them.
        miner.generatorsOwned = 0;
        EXPECT_DOUBLE_EQ(world.economy.player().cash, cash - (c.expectedOwned > 0 ? miner.GetCostsForMultiBuyGenerators(c.expectedOwned) : 0.0))
            << c.storedIndex << "/" << c.cashForUnits;
    }
}

TEST_F(MinersScreenTest, AnAmountNoLongerCoveredAtThePressBuysOneAndARefusedPaymentNothing) {
    // Index 2 stands for BUY 100, so the row becomes buyable on the price of a hundred units.
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::BUY_AMOUNT_MINER, 2);
    world.minersScreen->Init();
    Generator& miner = world.economy.miner(0);
    world.SetCash(miner.GetCostsForMultiBuyGenerators(100));
    Open();
    ASSERT_TRUE(world.Row(0).isBuyable);
    // The cash drops between the row's last refresh and the press.
    world.SetCash(miner.GetCostsForNextGenerator() + 5);
    // The button is still active from the earlier refresh, but the cash now covers one unit and 5
    // more. The press falls back to a single unit and leaves the 5.
    ASSERT_TRUE(PressBuy(0));
    EXPECT_EQ(miner.generatorsOwned, 1);
    EXPECT_DOUBLE_EQ(world.economy.player().cash, 5.0);

    world.SetCash(miner.GetCostsForMultiBuyGenerators(100));
    world.minersScreen->RefreshGeneratorUIs();
    ASSERT_TRUE(world.Row(0).isBuyable);
    // One short of even a single unit, the still active button takes the press, yet neither the
    // count nor the cash may change.
    world.SetCash(miner.GetCostsForNextGenerator() - 1);
    ASSERT_TRUE(PressBuy(0));
    EXPECT_EQ(miner.generatorsOwned, 1);
    EXPECT_DOUBLE_EQ(world.economy.player().cash, miner.GetCostsForNextGenerator() - 1);
}







// Offline panel texts by offline level: the share as stored in single precision, written with
// at most 7 significant digits, and the next level's share and hours.
TEST_F(MinersScreenTest, OfflineTextsShowTheShareAndHoursOfThisAndTheNextLevel) {
    struct Case {
        int level;
        std::string current;
        std::string next;
    };
    // Level n gives n times 10% for n hours, level 0 gives nothing and level 10 has no next level.
    // The rounding matters at level 7: 0.7 in single precision is about 0.69999999, which would
    // not read as 70% if more digits were written.
    const std::vector<Case> cases{{0, "No offline income", "10% income for 1 hour"},
                                  {1, "10% income for 1 hour", "20% income for 2 hours"},
                                  {2, "20% income for 2 hours", "30% income for 3 hours"},
                                  {3, "30% income for 3 hours", "40% income for 4 hours"},
                                  {4, "40% income for 4 hours", "50% income for 5 hours"},
                                  {5, "50% income for 5 hours", "60% income for 6 hours"},
                                  {6, "60% income for 6 hours", "70% income for 7 hours"},
                                  {7, "70% income for 7 hours", "80% income for 8 hours"},
                                  {8, "80% income for 8 hours", "90% income for 9 hours"},
                                  {9, "90% income for 9 hours", "100% income for 10 hours"},
                                  {10, "100% income for 10 hours", "MAXIMUM REACHED!"}};
    Open();
    Generator& miner = world.economy.miner(0);
    miner.generatorsOwned = 1;
    for (const Case& c : cases) {
        miner.offlineLevel = c.level;
        world.minersScreen->RefreshGeneratorUIs();
        EXPECT_EQ(RowText(0, "offlineCoins"), c.current) << c.level;
        EXPECT_EQ(RowText(0, "nextOfflineCoins"), c.next) << c.level;
    }
}

TEST_F(MinersScreenTest, TheHighestOfflineLevelShowsOnlyTheMaximumMarker) {
    Generator& miner = world.economy.miner(0);
    miner.generatorsOwned = 1;
    miner.offlineLevel = Generator::MaxOfflineLevel;
    // Plenty of gems are in hand, so the refused press below comes from the missing buttons and
    // not from a lack of gems.
    world.economy.player().gems = 1000;
    Open();
    ASSERT_TRUE(world.PressAt("Canvas/TabLayer/MinersScreen/tabButtons/OfflineTab"));
    GeneratorUI& row = world.Row(0);
    EXPECT_TRUE(row.maximumOfflineLevel->ActiveInHierarchy());
    EXPECT_FALSE(row.buyOfflineButton->gameObject().ActiveSelf());
    EXPECT_FALSE(row.superchargeOfflineButton->gameObject().ActiveSelf());
    EXPECT_FALSE(PressGems(0));
    EXPECT_EQ(world.economy.player().gems, 1000);
}

TEST_F(MinersScreenTest, AGemPurchaseRaisesTheOfflineLevelAndTooFewGemsChangeNothing) {
    Generator& miner = world.economy.miner(0);
    miner.generatorsOwned = 1;
    // Exactly the price of the first level, so the purchase leaves zero gems and the second press
    // cannot be paid.
    world.economy.player().gems = miner.offlineLevelCosts;
    Open();
    ASSERT_TRUE(world.PressAt("Canvas/TabLayer/MinersScreen/tabButtons/OfflineTab"));
    ASSERT_TRUE(PressGems(0));
    EXPECT_EQ(miner.offlineLevel, 1);
    EXPECT_EQ(world.economy.player().gems, 0);
    EXPECT_EQ(RowText(0, "offlineCoins"), "10% income for 1 hour");
    // The button stays pressable without gems; the refusal happens in the purchase, which leaves
    // level and gems as they were.
    ASSERT_TRUE(PressGems(0));
    EXPECT_EQ(miner.offlineLevel, 1);
    EXPECT_EQ(world.economy.player().gems, 0);
}

TEST_F(MinersScreenTest, TheGemButtonTurnsIntoTheSuperchargeButtonUnlessTheLevelsArePermanent) {
    Generator& miner = world.economy.miner(0);
    miner.generatorsOwned = 1;
    Open();
    ASSERT_TRUE(world.PressAt("Canvas/TabLayer/MinersScreen/tabButtons/OfflineTab"));
    GeneratorUI& row = world.Row(0);
    // These two levels lie on either side of the change: at 3 the plain button shows, at 4 the
    // supercharge button takes its place.
    for (const int level : {3, 4}) {
        miner.offlineLevel = level;
        world.minersScreen->RefreshGeneratorUIs();
        EXPECT_EQ(row.buyOfflineButton->gameObject().ActiveSelf(), level == 3) << level;
        EXPECT_EQ(row.superchargeOfflineButton->gameObject().ActiveSelf(), level == 4) << level;
    }
    // With permanent levels the plain button stays even at level 8, well past the point where it
    // changed above.
    world.economy.player().permaBoostOfflineLevel = 1;
    miner.offlineLevel = 8;
    world.minersScreen->RefreshGeneratorUIs();
    EXPECT_TRUE(row.buyOfflineButton->gameObject().ActiveSelf());
    EXPECT_FALSE(row.superchargeOfflineButton->gameObject().ActiveSelf());
    // Of the sprite list, only entries 0, 2 and 4 may appear on the dots once the levels are
    // permanent.
    for (OfflineLevelDot* dot : row.offlineLevelDots) {
        const auto& sprite = dot->State();
        EXPECT_TRUE(sprite == world.minersScreen->offlineLevelSprites[0] ||
                    sprite == world.minersScreen->offlineLevelSprites[2] ||
                    sprite == world.minersScreen->offlineLevelSprites[4]);
    }
}



TEST_F(MinersScreenTest, ScrollingToTheLastOwnedMinerStaysAtTheTopWhenTheListIsShorterThanItsView) {
    Open();
    // Leaves three active rows, so that the content becomes shorter than its view.
    for (int id = 3; id < GeneratorManager::GeneratorCount; ++id) {
        world.Row(id).gameObject().SetActive(false);
    }
    world.economy.miner(2).generatorsOwned = 1;
    // The layout needs a frame to take in the hidden rows before the sizes below are read.
    world.driver.Frames(1);
    auto* scroll = world.Find("Canvas/TabLayer/MinersScreen/ScrollView")->GetComponent<engine::ui::ScrollRect>();
    // Guards the premise of the test: if the content were taller than the view, a position of 0
    // would not show the clamping.
    ASSERT_LT(scroll->ContentSize().y, scroll->ViewportSize().y);
    world.minersScreen->ScrollToLastOwnedGenerator();
    EXPECT_FLOAT_EQ(engine::ui::RectOf(*world.minersScreen->contentHolder).AnchoredPosition().y, 0.0f);
}

TEST_F(MinersScreenTest, ScrollingToTheLastOwnedMinerMovesALongListDown) {
    for (int id = 0; id <= 20; ++id) world.economy.miner(id).generatorsOwned = 1;
    Open();
    world.driver.Frames(1);
    world.minersScreen->ScrollToLastOwnedGenerator();
    const float y = engine::ui::RectOf(*world.minersScreen->contentHolder).AnchoredPosition().y;
    auto* scroll = world.Find("Canvas/TabLayer/MinersScreen/ScrollView")->GetComponent<engine::ui::ScrollRect>();
    EXPECT_GT(y, 0.0f);
    // Content height minus view height is the furthest the list can scroll; going beyond it would
    // show empty space under the last row.
    EXPECT_LE(y, scroll->ContentSize().y - scroll->ViewportSize().y);
}

}  // namespace

namespace {

const std::string kInfoPopup = "Canvas/PopupLayer/OfflineInfoPopup";

TEST_F(MinersScreenTest, TheOfflineInfoPopupOffersPermanentLevelsOnlyToPlayersWithoutThem) {
    Open();
    ASSERT_TRUE(world.PressAt("Canvas/TabLayer/MinersScreen/tabButtons/OfflineTab"));
    ASSERT_TRUE(world.PressAt("Canvas/TabLayer/MinersScreen/OfflineMinersButtons/infoButton"));
    ASSERT_TRUE(MainScreensWorld::ActiveAt(kInfoPopup));
    EXPECT_TRUE(MainScreensWorld::ActiveAt(kInfoPopup + "/holder/buyButton"));

    // The presses that opened the popup may have played the click sound, so the record is emptied
    // to leave only what the back key causes.
    world.audio->Clear();
    world.driver.Back();
    EXPECT_FALSE(MainScreensWorld::ActiveAt(kInfoPopup));
    EXPECT_TRUE(world.minersScreen->IsActive());  // the back key closed the popup only
    for (const std::string& played : world.audio->Played()) EXPECT_NE(played, AudioIDs::click);

    // The popup is opened again after this change, so the offer is judged on the new state.
    world.economy.player().permaBoostOfflineLevel = 1;
    ASSERT_TRUE(world.PressAt("Canvas/TabLayer/MinersScreen/OfflineMinersButtons/infoButton"));
    EXPECT_FALSE(MainScreensWorld::ActiveAt(kInfoPopup + "/holder/buyButton"));
}

TEST_F(MinersScreenTest, TakingThePermanentLevelsWithTheTabClosedHidesTheOfferAndLeavesTheTab) {
    auto* popup = MainScreensWorld::Find(kInfoPopup)->GetComponent<OfflineIncomeInfoPopup>();
    // The popup is shown directly and not through the tab, which keeps the miners screen closed as
    // this case needs.
    popup->Show();
    popup->ProductPurchased();
    // The offer does not go at once: it is still there after three frames and gone after five, so
    // the frame counts here are part of what is tested.
    world.driver.Frames(3);
    EXPECT_TRUE(MainScreensWorld::ActiveAt(kInfoPopup + "/holder/buyButton"));
    world.driver.Frames(2);
    EXPECT_FALSE(MainScreensWorld::ActiveAt(kInfoPopup + "/holder/buyButton"));
    const std::string confirmation = "Canvas/PopupLayer/PurchaseCompletePopup";
    EXPECT_TRUE(MainScreensWorld::ActiveAt(confirmation));
    EXPECT_EQ(MainScreensWorld::TextAt(confirmation + "/holder/itemNameText"), "PERMANENT OFFLINE LEVELS");
    // Completing the purchase must neither open the tab nor draw the offline overlay on rows that
    // are not on screen.
    EXPECT_FALSE(world.minersScreen->IsActive());
    EXPECT_FALSE(world.Row(0).offlineOverlayVisible);  // not redrawn for the Offline sub-tab
}

}  // namespace
