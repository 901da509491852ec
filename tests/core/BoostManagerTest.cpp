/*
 * Checks the boost manager's own bookkeeping: which boost is running, with which value, time and
 * level, and what is kept in PlayerPrefs for the next start. The tests build a fresh
 * GameCoreWorld, start its core and then activate boosts as the game would. Timed boosts stay in
 * the manager's current fields until their time runs out or BoostFinished is called, while
 * one-shot boosts pay out and are gone before ActivateBoost returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "GameCoreWorld.h"
#include "core/BoostManager.h"
#include "core/Boosts.h"
#include "platform/PlayerPrefs.h"
#include "support/EngineFrames.h"
#include "support/StreetWorld.h"
#include "traffic/VehiclesManager.h"

namespace {

using core_test::GameCoreWorld;
using platform::PlayerPrefs;
using Type = BoostManager::BoostType;

bool Played(GameCoreWorld& world, const std::string& item) {
    // Keeps one copy of the list, because begin and end must come from the same vector.
    const std::vector<std::string> played = world.audio->Played();
    return std::find(played.begin(), played.end(), item) != played.end();
}

TEST(ProductionBoost, ASecondBoostLengthensTheRunningOneAndKeepsItsMultiplier) {
    GameCoreWorld world;
    world.StartedCore();
    world.boosts->ActivateBoost(Type::Production, std::vector<int>{22, 100}, 0, false, false);
    world.boosts->currentProdBoost->SetTime(30);
    // The times add up, 30 + 100 = 130, and the level becomes the new one, 3. The multiplier stays
    // 22 although this boost brings 5.
    world.boosts->ActivateBoost(Type::Production, std::vector<int>{5, 100}, 3, false, false);
    ASSERT_TRUE(world.boosts->currentProdBoost);
    EXPECT_EQ(world.boosts->currentProdBoost->GetValue(), 22);
    EXPECT_EQ(world.boosts->currentProdBoost->GetTime(), 130);
    EXPECT_EQ(world.boosts->currentProdBoost->GetLevel(), 3);
    EXPECT_TRUE(Played(world, "ProductionUpgradeBoost"));
}

TEST(ProductionBoost, AStoredTimeResumesWithWholeSecondsAndTheMultiplierTwentyTwo) {
    struct Case {
        float stored;
        bool resumes;
        float seconds;
    };
    for (const Case& c : {Case{57.6f, true, 57}, Case{0.0f, false, 0}, Case{-3.0f, false, 0}}) {
        SCOPED_TRACE(c.stored);
        GameCoreWorld world;
        // The stored values have to be in place before StartedCore, because the start is what
        // reads them and resumes the boost.
        PlayerPrefs::SetFloat(BoostManager::currentBoostTimeSaveID, c.stored);
        PlayerPrefs::SetInt(BoostManager::currentBoostValueSaveID, 5);
        world.StartedCore();
        ASSERT_EQ(static_cast<bool>(world.boosts->currentProdBoost), c.resumes);
        // A resumed boost makes no sound; only a newly activated one does.
        EXPECT_FALSE(Played(world, "ProductionUpgradeBoost"));
        if (!c.resumes) continue;
        // The stored multiplier of 5 is ignored, and 22 is written back over it. The time loses
        // its fraction, 57.6 to 57, and is stored again that way.
        EXPECT_EQ(world.boosts->currentProdBoost->GetValue(), 22);
        EXPECT_EQ(world.boosts->currentProdBoost->GetTime(), c.seconds);
        EXPECT_EQ(PlayerPrefs::GetFloat(BoostManager::currentBoostTimeSaveID), c.seconds);
        EXPECT_EQ(PlayerPrefs::GetInt(BoostManager::currentBoostValueSaveID), 22);
    }
}

TEST(ProductionBoost, RunsOutOnGameTimeAndStoresZero) {
    GameCoreWorld world;
    world.StartedCore();
    world.boosts->ActivateBoost(Type::Production, std::vector<int>{22, 1}, 0, false, false);
    testing_support::RunSeconds(world.engine, 0.5, 0.05f);
    EXPECT_TRUE(world.boosts->currentProdBoost);
    // The stored time follows the countdown while it runs. The tolerance is a little over one
    // frame of 0.05 s.
    EXPECT_NEAR(PlayerPrefs::GetFloat(BoostManager::currentBoostTimeSaveID), 0.5f, 0.06f);
    // 1.1 s in all, past the one second of the boost.
    testing_support::RunSeconds(world.engine, 0.6, 0.05f);
    EXPECT_FALSE(world.boosts->currentProdBoost);
    EXPECT_EQ(PlayerPrefs::GetFloat(BoostManager::currentBoostTimeSaveID), 0.0f);
}

TEST(InstantCash, PaysSecondsOfUnboostedProductionOrTheNumberItselfWithoutProduction) {
    struct Case {
        const char* name;
        int minersOwned;
        double coinsPaid;
    };
    // 300 seconds at 10 coins each pay 3000 coins. With no production, the 300 itself is paid as
    // coins.
    for (const Case& c : {Case{"no production", 0, 300}, Case{"10 coins a second", 10, 3000}}) {
        SCOPED_TRACE(c.name);
        GameCoreWorld world;
        world.StartedCore();
        if (c.minersOwned > 0) world.miner(0).BuyGenerator(c.minersOwned);
        // A x22 boost is running on purpose: if the payment counted it, 3000 coins would become
        // 66000.
        world.boosts->ActivateBoost(Type::Production, std::vector<int>{22, 50}, 0, false, false);
        // Read after the miners are bought, so their price does not enter the difference.
        const double before = world.player().cash;
        world.boosts->ActivateBoost(Type::InstantCash, std::vector<int>{300}, 2, false, false);
        EXPECT_DOUBLE_EQ(world.player().cash - before, world.core->GetCashForCoins(c.coinsPaid));
        EXPECT_FALSE(world.boosts->currentInstaCashBoost) << "one-shot boosts end inside their activation";
        EXPECT_EQ(PlayerPrefs::GetInt(BoostManager::currentBoostTypeSaveID), 0);
    }
}

TEST(OneShotBoosts, ExactCashIsBookedUnconvertedAndGemsAreAdded) {
    GameCoreWorld world;
    world.StartedCore();
    // Exact cash skips GetCashForCoins, which instant cash goes through.
    world.boosts->ActivateBoost(Type::ExactCash, std::vector<double>{1234.5}, -1, false, false);
    EXPECT_EQ(world.player().cash, 1234.5);
    const int gems = world.player().gems;
    world.boosts->ActivateBoost(Type::Gems, std::vector<int>{15}, 0, false, false);
    EXPECT_EQ(world.player().gems, gems + 15);
    EXPECT_FALSE(world.boosts->currentInstaGemBoost);
    EXPECT_FALSE(world.boosts->currentExactCashBoost);
}

TEST(TapValueBoost, ClearsTheStreetAndADeclineEndsItAtOnce) {
    GameCoreWorld world;
    world.StartedCore();
    testing_support::StreetWorld street;
    street.AddTemplate("Truck", 30);
    world.core->VehiclesManager = street.street;
    ASSERT_TRUE(street.street->TryStartVehicle());
    // A vehicle has to be on the street first; otherwise the empty street after the activation
    // would prove nothing.
    testing_support::RunFrames(world.engine, 2);
    ASSERT_EQ(street.street->ActiveVehicles().size(), 1u);
    int started = 0;
    int ended = 0;
    BoostManager::TapBoostStarted.AddListener([&started] { ++started; });
    BoostManager::TapBoostEnded.AddListener([&ended] { ++ended; });

    world.boosts->ActivateBoost(Type::TapValue, std::vector<int>{3, 30}, 1, false, true);
    ASSERT_TRUE(world.boosts->currentTapValueBoost);
    EXPECT_EQ(world.boosts->currentTapValueBoost->GetValue(), 3);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(street.street->IsStreetEmpty());

    // Switches the navigation off by hand, so that finding it shown afterwards proves that
    // BoostFinished brought it back.
    world.core->SetNavButtonsEnabled(false);
    world.boosts->BoostFinished(Type::TapValue);
    EXPECT_FALSE(world.boosts->currentTapValueBoost);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(world.screens->navigationShown);
    EXPECT_FALSE(world.core->countTapBoostTaps);
}

TEST(BoostValues, ListsOfTheWrongLengthStartNothingButTheKindIsStored) {
    GameCoreWorld world;
    world.StartedCore();
    // A production boost takes exactly two values, multiplier and seconds. Three ints and a single
    // double are both turned down, which covers both list types.
    world.boosts->ActivateBoost(Type::Production, std::vector<int>{22, 100, 5}, 0, false, false);
    world.boosts->ActivateBoost(Type::Production, std::vector<double>{22}, 0, false, false);
    EXPECT_FALSE(world.boosts->currentProdBoost);
    // The kind is stored before the list is checked or regardless of the result, so 4 stays even
    // though no boost runs.
    EXPECT_EQ(PlayerPrefs::GetInt(BoostManager::currentBoostTypeSaveID), 4);
    world.boosts->ActivateBoost(static_cast<Type>(9), std::vector<int>{1}, 0, false, false);
    EXPECT_EQ(PlayerPrefs::GetInt(BoostManager::currentBoostTypeSaveID), 9);
}

TEST(BoostValues, HugeOrBrokenNumbersAreClampedBeforeTheyBecomeInts) {
    struct Case {
        double value;
        int expected;
    };
    // Converting a double outside the int range, or a NaN, to int is undefined in C++, so
    // TruncateToInt has to sort these out first. Ordinary values are cut toward zero: 2.9 gives 2
    // and -2.9 gives -2.
    for (const Case& c : {Case{1e300, INT_MAX}, Case{-1e300, INT_MIN}, Case{2.9, 2}, Case{-2.9, -2},
                          Case{std::nan(""), 0}}) {
        EXPECT_EQ(TruncateToInt(c.value), c.expected) << c.value;
    }
    GameCoreWorld world;
    world.StartedCore();
    world.boosts->ActivateBoost(Type::Production, std::vector<double>{1e300, 1e300}, 0, false, false);
    ASSERT_TRUE(world.boosts->currentProdBoost);
    EXPECT_EQ(world.boosts->currentProdBoost->GetValue(), INT_MAX);
    // The time is a float and is not held to the int range: it must stay above 1e38, whereas
    // INT_MAX is only about 2.1e9.
    EXPECT_GT(world.boosts->currentProdBoost->GetTime(), 1e38f);
}

}  // namespace
