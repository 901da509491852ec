// The game's scene, started as a player starts it (without a window): the top bar shows what the
// game core books and spends as it happens, and once a second the tap rate and the income.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/Scene1.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/IntroLogos.h"
#include "core/LargeNumberConverter.h"
#include "core/PlayerData.h"
#include "core/TapUpgrades.h"
#include "engine/Engine.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/VyTime.h"
#include "rewards/MessageManager.h"
#include "support/AudioRecorder.h"
#include "support/LogCapture.h"
#include "support/FinishedTutorial.h"
#include "support/ScopedPreferenceStore.h"
#include "support/UiDriver.h"
#include "support/StartedScene.h"
#include "ui/GameUIManager.h"
#include "ui/TopUIManager.h"
#include "ui/TutorialManager.h"

namespace {

// Lookups go through these scene paths each time, so no object pointer is kept here. kTopBar has
// to stay above the others: namespace-scope strings in one file are initialised in the order they
// are written, and four of them are built from it.
const std::string kTopBar = "Canvas/HomeLayer/TopBar";
const std::string kCashText = kTopBar + "/CashHolder1/CashAmountText1";
const std::string kIncomeText = kTopBar + "/IncomePerHolder1/IncomePerSecText1";
const std::string kCoinValueText = kTopBar + "/CryptoValueHolder/CoinValueText";
const std::string kTapsText = "Canvas/HomeLayer/Home/TapsPerSecondText";
const std::string kGemText = kTopBar + "/GemCounter/GemAmountText";
const std::string kDailyGemsText = kTopBar + "/DailyFreeGemsText";

// A missing object or component gives back a placeholder that carries the path, so a failed
// comparison names what was not found. An empty result therefore means the text exists and holds
// nothing, which the income check before the first measurement relies on.
std::string TextAt(const std::string& path) {
    engine::GameObject* object = engine::scene::ResolvePath(path);
    auto* text = object != nullptr ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "<no text at " + path + ">";
}

// Builds expectations with the game's own converter, so these comparisons check which amount is on
// the bar and not how numbers are written.
std::string Dollars(double amount) { return "$" + LargeNumberConverter::GetValue(amount, true); }

class TopBarFollowsTheGame : public ::testing::Test {
protected:
    // The tutorial is marked finished before the scene starts, and the callback lets the starter
    // step one frame at a time. The fatal checks run before the tests follow these pointers; when
    // one fails, the test body is not run.
    void SetUp() override {
        testing_support::FinishTutorial();
        testing_support::StartGameScene(world, [&] { ui.Frames(1); });
        ASSERT_NE(GameCore::instance, nullptr);
        ASSERT_TRUE(GameCore::instance->gameStarted);
        core = GameCore::instance;
        ASSERT_NE(GameUIManager::Of(core), nullptr);
        ASSERT_NE(GameUIManager::Of(core)->topUI, nullptr);
    }
    void TearDown() override {
        world.DestroyAll();
    }

    PlayerData& player() { return *core->GetPlayerData(); }
    void TapCoin(int times) {
        engine::GameObject* coin = engine::scene::ResolvePath("Canvas/HomeLayer/Home/TapArea/Coin");
        ASSERT_NE(coin, nullptr);
        const engine::Vector2 centre = testing_support::UiDriver::CentreOf(*coin);
        for (int i = 0; i < times; ++i) ui.Tap(centre);
    }
    // True says only that a tap was sent to the centre of a button that could take it, so the
    // tests go on to check what the press changed.
    bool Press(const std::string& path) {
        engine::GameObject* object = engine::scene::ResolvePath(path);
        auto* button = object != nullptr ? object->GetComponent<engine::ui::Button>() : nullptr;
        if (button == nullptr || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
        ui.Tap(testing_support::UiDriver::CentreOf(*object));
        return true;
    }
    // Runs frames until the taps-per-second window has just been measured.
    void UntilTheRateIsMeasured() {
        // The counter climbs from frame to frame and drops back when a window is measured, so a
        // value below the previous frame's marks that moment. The limit of 120 frames is two
        // seconds at sixty a second, enough for one whole window from any starting point.
        float before = core->tapPerSecTimeCounter;
        for (int i = 0; i < 2 * 60; ++i) {
            ui.Frames(1);
            if (core->tapPerSecTimeCounter < before) return;
            before = core->tapPerSecTimeCounter;
        }
        FAIL() << "the taps per second were never measured";
    }

    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    testing_support::UiDriver ui{world};
    GameCore* core = nullptr;
};

TEST_F(TopBarFollowsTheGame, CashShowsAfterTapsAPayoutAndEachPurchase) {
    EXPECT_EQ(TextAt(kCashText), "$0");
    TapCoin(10);
    // Without cash above zero the next comparison could pass on a bar that never moved from its
    // starting text.
    ASSERT_GT(player().cash, 0);
    EXPECT_EQ(TextAt(kCashText), Dollars(player().cash));

    // Booked cash, as a boost's payout books it.
    core->AddCash(1000);
    EXPECT_EQ(TextAt(kCashText), Dollars(player().cash));

    // A tap level while no miner produces: only the purchase itself can refresh the bar.
    const double beforeTapLevel = player().cash;
    ASSERT_TRUE(Press("Canvas/NavLayer/Nav/TapButton"));
    ASSERT_TRUE(Press("Canvas/TabLayer/CryptoScreen/upgradeTapButton"));
    ASSERT_EQ(core->GetTapLevel(), 1);
    ASSERT_EQ(core->GetGeneratorManager()->GetProduction(), 0);
    EXPECT_LT(player().cash, beforeTapLevel);
    EXPECT_EQ(TextAt(kCashText), Dollars(player().cash));

    const double beforeMiner = player().cash;
    ASSERT_TRUE(Press("Canvas/NavLayer/Nav/GenButton"));
    ASSERT_TRUE(Press("Canvas/TabLayer/MinersScreen/ScrollView/contentHolder/Row0/objectHolder/buyButtonsHolder/buyButton"));
    ASSERT_EQ(core->GetGeneratorManager()->GetGeneratorById(0)->generatorsOwned, 1);
    EXPECT_LT(player().cash, beforeMiner);
    EXPECT_EQ(TextAt(kCashText), Dollars(player().cash));
}

TEST_F(TopBarFollowsTheGame, EachSecondShowsTheTapRateTheIncomeAndTheCoinValue) {
    core->AddCash(1000);
    ASSERT_TRUE(Press("Canvas/NavLayer/Nav/GenButton"));
    ASSERT_TRUE(Press("Canvas/TabLayer/MinersScreen/ScrollView/contentHolder/Row0/objectHolder/buyButtonsHolder/buyButton"));
    ASSERT_TRUE(Press("Canvas/NavLayer/Nav/GenButton"));  // closes the tab again
    const double production = core->GetGeneratorManager()->GetProduction();
    ASSERT_GT(production, 0);
    // Production is already above zero, yet the line is blank: the purchase does not write it, the
    // once-a-second measurement does.
    EXPECT_EQ(TextAt(kIncomeText), "");

    // Waiting here puts the taps at the start of a fresh window. Twelve taps at two frames each
    // take 24 frames, so they are all counted together; begun mid-window, they could be split over
    // two measurements.
    UntilTheRateIsMeasured();
    const double perTap = core->GetCashForCoins(TapUpgrades::GetCoinsPerTap());
    TapCoin(12);  // two frames a tap: well inside one second
    UntilTheRateIsMeasured();

    EXPECT_EQ(core->tapsPerSecond, 12);
    EXPECT_EQ(TextAt(kTapsText), "<color=#FFFFFF>12</color>");
    const double income = GameUIManager::Of(core)->topUI->currentIncomePerSecond;
    // Both parts are money per second: twelve taps at the cash value of one tap, plus the miners'
    // coins converted at the same rate.
    EXPECT_NEAR(income, 12 * perTap + core->GetCashForCoins(production), 1e-9);
    EXPECT_EQ(TextAt(kIncomeText), Dollars(income) + " / s");
    EXPECT_EQ(TextAt(kCoinValueText), Dollars(core->GetCashForCoins(1)));

    // A quiet second shows the miners' income alone.
    UntilTheRateIsMeasured();
    EXPECT_EQ(TextAt(kTapsText), "<color=#FFFFFF>0</color>");
    EXPECT_EQ(TextAt(kIncomeText), Dollars(core->GetCashForCoins(production)) + " / s");
}

TEST_F(TopBarFollowsTheGame, GemsAndTheDailyFreeGemsShowAsTheyChange) {
    ASSERT_EQ(player().gems, 10);
    EXPECT_EQ(TextAt(kGemText), "10");
    core->AddGems(5);
    EXPECT_EQ(TextAt(kGemText), "15");
    ASSERT_TRUE(core->RemoveGems(3));
    EXPECT_EQ(TextAt(kGemText), "12");

    // The argument is an increment, not a new total: 10 and then 15 show as 25.
    core->CountFreeGems(10);
    EXPECT_EQ(TextAt(kDailyGemsText), "10 / 25 free daily Gems");
    core->CountFreeGems(15);
    EXPECT_EQ(TextAt(kDailyGemsText), "25 / 25 free daily Gems");
}

}  // namespace
