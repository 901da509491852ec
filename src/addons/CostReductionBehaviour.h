#pragma once

#include "addons/AddonBehaviour.h"

// Multiplies every price of its miner and softens the growth of those prices.
class CostReductionBehaviour : public AddonBehaviourKind<CostReductionBehaviour> {
public:
    float Value() const override { return RemainingCostMultiplier; }

    float RemainingCostMultiplier = 0.9f;
};
