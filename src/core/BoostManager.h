#pragma once

#include <memory>
#include <vector>

#include "core/IBoost.h"
#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "engine/Ref.h"

class BoostUIHandler;

// Every timed boost and one-shot reward goes through here: the manager makes one object of the
// kind, keeps at most one running boost per kind, starts its display and forgets it when it
// ends. The production and tap formulas read the running boosts through `instance`.
class BoostManager : public engine::ComponentOf<BoostManager> {
public:
    enum class BoostType { InstantCash = 0, TapValue = 1, Gems = 2, TapSpeed = 3, Production = 4, ExactCash = 5 };

    static engine::Ref<BoostManager> instance;
    static engine::StaticEvent<> TapBoostStarted;
    static engine::StaticEvent<> TapBoostEnded;
    static constexpr const char* currentBoostTypeSaveID = "currentBoost";
    static constexpr const char* currentBoostTimeSaveID = "currentBoostTime";
    static constexpr const char* currentBoostValueSaveID = "currentBoostValue";
    // Every production row of the reward table multiplies by 22; a resumed boost takes it too.
    static constexpr int ResumedProductionMultiplier = 22;

    BoostManager() = default;
    ~BoostManager() override;
    BoostManager(const BoostManager&) = delete;
    BoostManager& operator=(const BoostManager&) = delete;

    // Copies a list of one or two numbers; any other length starts nothing.
    void ActivateBoost(BoostType boostType, const std::vector<int>& values, int level, bool continueOldBoost,
                       bool activateFromPurchase);
    // One-shot kinds need one number, timed kinds two (multiplier, seconds); a shorter list is
    // ignored after the kind is stored.
    void ActivateBoost(BoostType boostType, const std::vector<double>& values, int level, bool continueOldBoost,
                       bool activateFromPurchase);
    void BoostFinished(BoostType boostType);

    // The resume rule: a production boost left running at the last quit goes on with the
    // stored whole seconds and the multiplier 22.
    void Init();

    engine::Ref<BoostUIHandler> uiHandler;  // scene-owned
    std::shared_ptr<IBoost> currentInstaCashBoost;
    std::shared_ptr<IBoost> currentTapValueBoost;
    std::shared_ptr<IBoost> currentInstaGemBoost;
    std::shared_ptr<IBoost> currentTapSpeedBoost;
    std::shared_ptr<IBoost> currentProdBoost;
    std::shared_ptr<IBoost> currentExactCashBoost;

protected:
    void Start() override;
    void Update() override;

private:
    void ActivateProduction(const std::vector<double>& values, int level, bool continueOldBoost,
                            bool activateFromPurchase);
    void FinishTapValue();
    void CountDownProduction(float deltaTime);
};
