#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "core/GeneratorManager.h"
#include "core/IBoost.h"
#include "core/LargeNumberConverter.h"
#include "core/PlayerData.h"
#include "core/Unlocks.h"
#include "norvane/FirebaseEventCreator.h"
#include "rewards/AchievementManager.h"
#include "support/ScopedPreferenceStore.h"

namespace testing_support {

// A boost of a fixed value, as the boost manager would hold it while it runs.
class FixedBoost : public IBoost {
public:
    explicit FixedBoost(int value) : value_(value) {}
    void Init(const std::vector<double>&) override {}
    void Activate(bool) override {}
    int GetValue() const override { return value_; }
    float GetTime() const override { return 0.0f; }
    void SetTime(float) override {}
    void SetLevel(int) override {}
    int GetLevel() const override { return 0; }

private:
    int value_;
};

// The economy without a scene: a fresh preference store, a registered game core holding a
// first-start player record and the miner manager, and the process-wide statics put back
// to their start values. The boost and achievement managers exist only when a test asks.
class EconomyWorld {
public:
    EconomyWorld() {
        GameCore::instance = &core;
        core.playerData = std::make_unique<PlayerData>(10, 0.0, 0, 0, 0.0, 0, nullptr, 0.0, 0.0, 0, 0, 0, 0, 0, 0,
                                                       0.0, 0, 0, 0.0, 0);
        core.genMan = std::make_unique<GeneratorManager>(&core);
        GeneratorManager::MaxUnlockedVersion = 0;
        Unlocks::generatorUIs.clear();
        LargeNumberConverter::SetNametype(LargeNumberConverter::nametype::Names);
    }
    ~EconomyWorld() {
        FirebaseEventCreator::SetSink({});
        Unlocks::generatorUIs.clear();
        core.genMan.reset();
        if (GameCore::instance == &core) {
            GameCore::instance = nullptr;
        }
    }
    EconomyWorld(const EconomyWorld&) = delete;
    EconomyWorld& operator=(const EconomyWorld&) = delete;

    PlayerData& player() { return *core.playerData; }
    GeneratorManager& miners() { return *core.genMan; }
    Generator& miner(int id) { return *core.genMan->GetGeneratorById(id); }

    BoostManager& boosts() {
        if (!boostManager_) {
            boostManager_ = std::make_unique<BoostManager>();
            BoostManager::instance = boostManager_.get();
        }
        return *boostManager_;
    }
    void RunProductionBoost(int value) { boosts().currentProdBoost = std::make_shared<FixedBoost>(value); }
    void RunTapValueBoost(int value) { boosts().currentTapValueBoost = std::make_shared<FixedBoost>(value); }

    AchievementManager& achievements() {
        if (!achievementManager_) {
            achievementManager_ = std::make_unique<AchievementManager>();
            AchievementManager::instance = achievementManager_.get();
        }
        return *achievementManager_;
    }
    double AchievementProgress(const std::string& id) {
        const Achievement* achievement = achievements().GetAchievement(id);
        return achievement != nullptr ? achievement->progress : -1.0;
    }

    ScopedPreferenceStore store;
    GameCore core;

private:
    std::unique_ptr<BoostManager> boostManager_;
    std::unique_ptr<AchievementManager> achievementManager_;
};

}  // namespace testing_support
