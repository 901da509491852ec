#pragma once

#include "addons/AddonBehaviour.h"

class Generator;

// Raises the next BoostMinersBelowNum miners after its own (never its own miner).
class ProductionBoostForNextMinersBehaviour : public AddonBehaviourKind<ProductionBoostForNextMinersBehaviour> {
public:
    float Value() const override { return ProductionMultiplier; }
    bool IsBoostValidForGenerator(const Generator& generator) const;

    // The summed shares that the add-ons on the miners before this one give it.
    static float GetBonusForGenerator(const Generator& generator);

    int BoostMinersBelowNum = 5;
    float ProductionMultiplier = 1.2f;
};
