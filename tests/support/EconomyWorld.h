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
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "norvane/FirebaseEventCreator.h"
#include "rewards/AchievementManager.h"
#include "support/ScopedPreferenceStore.h"
#include "support/WorldEngine.h"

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

// The economy without a scene: a fresh preference store and a registered game core holding a
// first-start player record and the miner manager. The core sits on an inactive object of a
// fresh engine (see WorldEngine), so it never wakes and the statics start from their declared
// values. The
// boost and achievement managers exist only when a test asks.
class EconomyWorld {
public:
    EconomyWorld() {
        GameCore::instance = core;
        core.playerData = std::make_unique<PlayerData>(10, 0.0, 0, 0, 0.0, 0, nullptr, 0.0, 0.0, 0, 0, 0, 0, 0, 0,
                                                       0.0, 0, 0, 0.0, 0);
        core.genMan = std::make_unique<GeneratorManager>(&core);
    }
    ~EconomyWorld() {
        // A test's own engine may have ended the core's object already.
        if (engine::GameObject* holder = holder_.Get()) {
            core.genMan.reset();
            engine::GameObject::DestroyImmediate(*holder);
        }
    }
    EconomyWorld(const EconomyWorld&) = delete;
    EconomyWorld& operator=(const EconomyWorld&) = delete;

    PlayerData& player() { return *core.playerData; }
    GeneratorManager& miners() { return *core.genMan; }
    Generator& miner(int id) { return *core.genMan->GetGeneratorById(id); }

    BoostManager& boosts() {
        if (boostManager_ == nullptr) {
            boostManager_ = holder_->AddComponent<BoostManager>();
            BoostManager::instance = boostManager_;
        }
        return *boostManager_;
    }
    void RunProductionBoost(int value) { boosts().currentProdBoost = std::make_shared<FixedBoost>(value); }
    void RunTapValueBoost(int value) { boosts().currentTapValueBoost = std::make_shared<FixedBoost>(value); }

    AchievementManager& achievements() {
        if (achievementManager_ == nullptr) {
            achievementManager_ = holder_->AddComponent<AchievementManager>();
            AchievementManager::instance = achievementManager_;
        }
        return *achievementManager_;
    }
    double AchievementProgress(const std::string& id) {
        const Achievement* achievement = achievements().GetAchievement(id);
        return achievement != nullptr ? achievement->progress : -1.0;
    }

    ScopedPreferenceStore store;

private:
    static engine::GameObject& MakeHolder() {
        // Not named "GameCore": a scene loaded over the economy finds its own object by that name.
        engine::GameObject& holder = engine::GameObject::Create("EconomyCore");
        holder.SetActive(false);
        return holder;
    }

    WorldEngine engine_;
    engine::Ref<engine::GameObject> holder_ = MakeHolder();

public:
    GameCore& core = holder_->AddComponent<GameCore>();

private:
    engine::Ref<BoostManager> boostManager_;
    engine::Ref<AchievementManager> achievementManager_;
};

}  // namespace testing_support
