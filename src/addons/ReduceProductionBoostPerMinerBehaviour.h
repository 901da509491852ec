#pragma once

#include "addons/AddonBehaviour.h"

class Generator;

// Weakens the production boost of the same add-on with every unit its miner owns.
class ReduceProductionBoostPerMinerBehaviour : public AddonBehaviourKind<ReduceProductionBoostPerMinerBehaviour> {
public:
    float Value() const override { return ProductionBoostMultiplier; }
    // Never below 1: the boost fades out but never turns into a penalty.
    float ReduceProductionMultiplier(const Generator& generator, float multiplier) const;

    float ProductionBoostMultiplier = -0.02f;
};
