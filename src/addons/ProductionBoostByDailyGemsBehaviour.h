#pragma once

#include "addons/AddonBehaviour.h"

// Grows with the free gems collected today.
class ProductionBoostByDailyGemsBehaviour : public AddonBehaviourKind<ProductionBoostByDailyGemsBehaviour> {
public:
    float Value() const override;

    float ProductionBoostPerDailyCoinCollected = 0.04f;
};
