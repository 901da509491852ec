// The balancing bot's own rules over the economy without a scene: its figures, its log, its
// choice of miner and the simulated offline days.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CryptoManager.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/PlayerData.h"
#include "dev/AutoPlayAI.h"
#include "engine/GameObject.h"
#include "engine/HeadlessBackend.h"
#include "persistence/VyTime.h"
#include "platform/PlayerPrefs.h"
#include "support/EconomyWorld.h"
#include "support/ManualClock.h"

namespace {

using platform::PlayerPrefs;

TEST(AutoPlayAIFigures, PlainDigitsRoundHalfToEvenWithoutExponent) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {2.5, "2"},
        {3.5, "4"},
        {-0.4, "0"},
        {123456789012.6, "123456789013"},
        {1e21, "1000000000000000000000"},
        {4.5e17, "450000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AutoPlayAI::PlainDigits(c.value), c.text) << c.value;
    }
}

// A bot on an active object over the economy: it wakes at once; the game core stays asleep, so
// only the bot's own frame runs.
class BotWorld : public ::testing::Test {
protected:
    void SetUp() override {
        VyTime::SetClock(clock);
        economy.core.gameStarted = true;
    }
    AutoPlayAI& MakeBot() {
        bot = engine::GameObject::Create("Bot").AddComponent<AutoPlayAI>();
        economy.core.autoPlayAi = bot;
        return *bot;
    }
    void Frame() { engine::Engine::Current().RunFrame(engine::HeadlessBackend::kStepSeconds); }

    testing_support::EconomyWorld economy;
    std::shared_ptr<testing_support::ManualClock> clock = std::make_shared<testing_support::ManualClock>();
    engine::Ref<AutoPlayAI> bot;
};

TEST_F(BotWorld, LogStartsOnceAndKeepsTheNewestLinesWithTheTimeSinceItsStart) {
    AutoPlayAI& first = MakeBot();
    EXPECT_EQ(PlayerPrefs::GetString(AutoPlayAI::LogKey), "\n0:00:00\t\tGAME STARTED");
    clock->AdvanceSeconds(26 * 3600 + 3 * 60 + 7);
    first.WriteLog("later");
    EXPECT_EQ(PlayerPrefs::GetString(AutoPlayAI::LogKey), "\n0:00:00\t\tGAME STARTED\n26:03:07\t\tlater");

    // A second bot (a later start) keeps the stored start time and does not start the log again.
    AutoPlayAI& second = MakeBot();
    for (int i = 0; i < AutoPlayAI::MaxLogLines + 50; ++i) {
        second.WriteLog("line " + std::to_string(i));
    }
    const std::string log = PlayerPrefs::GetString(AutoPlayAI::LogKey);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), AutoPlayAI::MaxLogLines);
    EXPECT_EQ(log.rfind("\n26:03:07\t\tline 249"), log.size() - std::string("\n26:03:07\t\tline 249").size());
    EXPECT_EQ(log.find("GAME STARTED"), std::string::npos);
}

TEST_F(BotWorld, StopStoresTheSimulatedTimeAndTheNextBotReadsIt) {
    AutoPlayAI& first = MakeBot();
    first.debugTime = 12345;
    first.StopBot();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(AutoPlayAI::TimeKey), 12345.0f);
    EXPECT_FLOAT_EQ(MakeBot().debugTime, 12345.0f);
}

// After a hype reset the game core starts the bot again; judged by the income of the run before,
// it would save for a hype item the new run cannot pay for, and buy nothing for good.
TEST_F(BotWorld, StartingAgainForgetsTheIncomeAndSavingOfTheRunBefore) {
    AutoPlayAI& player = MakeBot();
    player.ips = 1e30;
    player.saveForPrestige = true;
    player.StartBot();
    EXPECT_TRUE(player.isRunning);
    EXPECT_EQ(player.ips, 0.0);
    EXPECT_FALSE(player.saveForPrestige);
    EXPECT_EQ(player.TargetId(), 0);
}

TEST_F(BotWorld, ChoosesMinerZeroWhileNothingIsProduced) {
    AutoPlayAI& chooser = MakeBot();
    chooser.ips = 1e30;
    EXPECT_EQ(chooser.GetNextOptimalGenerator(), &economy.miner(0));
}

// With a production, the income of one second (the speed factor max(1, 10 / 2000) is 1) buys the
// highest miner it covers; below any price, the score picks.
TEST_F(BotWorld, ChoosesTheHighestMinerOneSecondOfIncomePaysForElseTheBestScore) {
    economy.miner(0).BuyGenerator(10);
    AutoPlayAI& chooser = MakeBot();
    const double price3 = economy.miner(3).GetCostsForMultiBuyGenerators(1);
    ASSERT_LT(price3, economy.miner(4).GetCostsForMultiBuyGenerators(1));

    chooser.ips = price3;
    EXPECT_EQ(chooser.GetNextOptimalGenerator(), &economy.miner(3));
    EXPECT_TRUE(chooser.saveForGenerator);

    chooser.ips = price3 * 0.999;  // a factor above 1 at this speed would reach miner 3 again
    EXPECT_NE(chooser.GetNextOptimalGenerator(), &economy.miner(3));

    chooser.saveForGenerator = false;
    chooser.ips = 0;
    Generator* best = nullptr;
    double bestScore = 1e300;
    const double cashPerSecond = economy.core.GetCashForCoins(economy.miners().GetProduction());
    for (const auto& miner : economy.miners().generators()) {
        const double price = miner->GetCostsForMultiBuyGenerators(1);
        const double score =
            price / cashPerSecond + price / (miner->baseProduction * AutoPlayAI::EstimatedMultiplierAfterPurchase(*miner));
        if (score < bestScore) {
            bestScore = score;
            best = miner.get();
        }
    }
    EXPECT_EQ(chooser.GetNextOptimalGenerator(), best);
    EXPECT_FALSE(chooser.saveForGenerator);
}

TEST_F(BotWorld, EstimatesTheMilestoneAfterTheNextPurchase) {
    const struct {
        int owned;
        double estimate;
    } cases[] = {{0, 1}, {24, 3}, {25, 3}, {49, 9}, {60, 9}};
    for (const auto& c : cases) {
        Generator& miner = economy.miner(1);
        miner.Reset(true);
        if (c.owned > 0) miner.BuyGenerator(c.owned);
        EXPECT_DOUBLE_EQ(AutoPlayAI::EstimatedMultiplierAfterPurchase(miner), c.estimate) << c.owned;
    }
}

// An offline day pays what real offline income would: production without the running boost,
// at the coin's value, without the bot's own speed factor.
TEST_F(BotWorld, AnOfflineDayAddsItsSecondsAndPaysProductionWithoutBoostOrSpeed) {
    economy.miner(0).BuyGenerator(10);
    economy.RunProductionBoost(10);
    AutoPlayAI& player = MakeBot();
    player.withOfflineTime = true;
    player.isRunning = true;
    player.onlineTimeCounter = player.hoursOnline * 3600.0f - 1.0f;
    const double cashBefore = economy.player().cash;
    const double production = economy.miners().GetProductionWithoutBoosts();
    ASSERT_GT(economy.miners().GetProduction(), production);

    Frame();

    const float frame = engine::HeadlessBackend::kStepSeconds * static_cast<float>(AutoPlayAI::speed);
    EXPECT_FLOAT_EQ(player.debugTime, frame + 79200.0f);
    EXPECT_FLOAT_EQ(player.onlineTimeCounter, 0.0f);
    EXPECT_DOUBLE_EQ(economy.player().cash - cashBefore, production * 79200 * CryptoManager::GetCurrentCoinValue());
}

// While it runs, the bot's coins are worth `speed` times as much; stopped, the game pays again
// as it does for a player.
TEST_F(BotWorld, RunningBotMultipliesCoinCashBySpeedAndOfflineCashNever) {
    AutoPlayAI& player = MakeBot();
    const double plain = economy.core.GetCashForCoins(10);
    player.isRunning = true;
    EXPECT_DOUBLE_EQ(economy.core.GetCashForCoins(10), plain * 2000);
    EXPECT_DOUBLE_EQ(economy.core.GetCashForCoins(10, -1, true), plain);
    player.isRunning = false;
    EXPECT_DOUBLE_EQ(economy.core.GetCashForCoins(10), plain);
}

}  // namespace
