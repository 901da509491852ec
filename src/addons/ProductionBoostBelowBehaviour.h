#pragma once

#include "addons/AddonBehaviour.h"

// Adds its share to the production of the miner below (id + 1), not to its own. The designer
// field carries the "Above" name in this kind too; stored templates use that name.
class ProductionBoostBelowBehaviour : public AddonBehaviourKind<ProductionBoostBelowBehaviour> {
public:
    float Value() const override { return ProductionBoostAboveMultiplier; }

    float ProductionBoostAboveMultiplier = 1.2f;
};
