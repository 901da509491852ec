#pragma once

#include "addons/AddonBehaviour.h"

// Adds its share to the production of the miner above (id - 1), not to its own.
class ProductionBoostAboveBehaviour : public AddonBehaviourKind<ProductionBoostAboveBehaviour> {
public:
    float Value() const override { return ProductionBoostAboveMultiplier; }

    float ProductionBoostAboveMultiplier = 1.2f;
};
