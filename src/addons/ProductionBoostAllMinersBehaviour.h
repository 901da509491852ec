#pragma once

#include "addons/AddonBehaviour.h"
#include "engine/EngineStatic.h"

// Adds its share to every miner's production while it sits on any miner; several add up.
class ProductionBoostAllMinersBehaviour : public AddonBehaviourKind<ProductionBoostAllMinersBehaviour> {
public:
    float Value() const override { return ProductionBoost; }
    void PutOnGenerator(Generator& generator) override;
    void RemovedFromGenerator() override;

    static float GlobalValue();

    float ProductionBoost = 1.1f;

private:
    // Kept for the whole process; every put has its matching removal, so they return to 0.
    static engine::EngineStatic<float> globalValue;
    static engine::EngineStatic<bool> isActive;
};
