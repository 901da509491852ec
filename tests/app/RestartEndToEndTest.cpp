// A player's game survives a restart: ten minutes of play with purchases, a quit, two hours
// away on the trusted clock, and a new start that finds the saved state and pays the time away.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>

#include "app/Application.h"
#include "app/Scene1.h"
#include "backend/Service.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/PlayerData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "persistence/VyTime.h"
#include "platform/Clock.h"
#include "support/LogCapture.h"
#include "support/ShiftedRuns.h"
#include "support/TempDir.h"

namespace {

GameCore* StartedCore() {
    GameCore* core = GameCore::instance;
    return core != nullptr && core->gameStarted && core->playerData ? core : nullptr;
}

// Plays as a player would, through the game core's operations, once the game has started: ten
// of the first miner, an offline level for it, and two tap levels.
class Purchases : public engine::ComponentOf<Purchases> {
protected:
    void Update() override {
        GameCore* core = StartedCore();
        if (done_ || core == nullptr) return;
        done_ = true;
        Generator& first = *core->genMan->generators().front();
        core->AddCash(1e6);
        ASSERT_TRUE(core->RemoveCash(first.GetCostsForMultiBuyGenerators(10)));
        first.BuyGenerator(10);
        core->AddGems(first.offlineLevelCosts);
        ASSERT_TRUE(core->RemoveGems(first.offlineLevelCosts));
        first.offlineLevel += 1;
        core->AddTapLevel(2);
    }

private:
    bool done_ = false;
};

struct Loaded {
    bool seen = false;
    double cash = 0;
    int tapLevel = 0;
    int firstMinerOwned = 0;
    int firstMinerOfflineLevel = 0;
    double firstMinerProduction = 0;
    double offlineCoins = 0;
    double secondsGone = 0;
};

// Reads the state the load produced before any production is paid, and the offline income
// once it is there.
class LoadProbe : public engine::ComponentOf<LoadProbe> {
public:
    explicit LoadProbe(Loaded* loaded) : loaded_(loaded) {}

protected:
    void Update() override {
        GameCore* core = GameCore::instance;
        if (core == nullptr || !core->gameInitialized || !core->playerData) return;
        if (!loaded_->seen) {
            loaded_->seen = true;
            const Generator& first = *core->genMan->generators().front();
            loaded_->cash = core->playerData->cash;
            loaded_->tapLevel = core->playerData->tapLevel;
            loaded_->firstMinerOwned = first.generatorsOwned;
            loaded_->firstMinerOfflineLevel = first.offlineLevel;
            loaded_->firstMinerProduction = first.GetProduction(true);
        }
        loaded_->offlineCoins = core->playerData->offlineCoins;
        loaded_->secondsGone = core->playerData->secondsGone;
    }

private:
    Loaded* loaded_;
};

TEST(RestartEndToEnd, TheSavedGameComesBackAndTwoHoursAwayPayTheOfflineShare) {
    testing_support::LogCapture log;
    testing_support::TempDir dir;
    testing_support::ShiftedRuns runs(dir.Path());
    ASSERT_TRUE(runs.Ok());
    app::Options& options = runs.options;

    options.seconds = 600.0;
    const nlohmann::json first = runs.Run([](engine::Scene&) {
        engine::GameObject::Create("Purchases").AddComponent<Purchases>();
    });
    ASSERT_TRUE(first.is_object());
    ASSERT_EQ(first["miners"], 10);
    ASSERT_EQ(first["tapLevel"], 2);
    const double savedCash = first["cash"].get<double>();
    ASSERT_GT(savedCash, 0.0);

    runs.shift.seconds = 2 * 3600;
    options.seconds = 8.0;
    Loaded loaded;
    runs.Run([&loaded](engine::Scene&) {
        engine::GameObject::Create("LoadProbe").AddComponent<LoadProbe>(&loaded);
    });

    ASSERT_TRUE(loaded.seen);
    EXPECT_DOUBLE_EQ(loaded.cash, savedCash);
    EXPECT_EQ(loaded.tapLevel, 2);
    EXPECT_EQ(loaded.firstMinerOwned, 10);
    EXPECT_EQ(loaded.firstMinerOfflineLevel, 1);
    // Level 1 pays at most one hour, at 10 % (the single-precision share) of the production.
    const double expected = loaded.firstMinerProduction * 3600.0 * static_cast<double>(0.1f);
    EXPECT_GT(expected, 0.0);
    EXPECT_DOUBLE_EQ(loaded.offlineCoins, expected);
    EXPECT_GE(loaded.secondsGone, 2 * 3600.0);
    EXPECT_LT(loaded.secondsGone, 2 * 3600.0 + 120.0);
}

}  // namespace
