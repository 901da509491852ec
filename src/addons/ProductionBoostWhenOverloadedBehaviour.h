#pragma once

#include "addons/AddonBehaviour.h"

// Adds its share to its miner's production while a production boost runs.
class ProductionBoostWhenOverloadedBehaviour : public AddonBehaviourKind<ProductionBoostWhenOverloadedBehaviour> {
public:
    float Value() const override { return ProductionBoostOverloadedMultiplier; }

    float ProductionBoostOverloadedMultiplier = 1.8f;
};
