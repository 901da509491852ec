#pragma once

#include "addons/AddonBehaviour.h"

// Feeds the add-on's texts only: no miner operation reads it.
class ReduceOfflineProductionTimeBehaviour : public AddonBehaviourKind<ReduceOfflineProductionTimeBehaviour> {
public:
    float Value() const override { return OfflineTimeProductionReductionValue; }

    float OfflineTimeProductionReductionValue = 0.0f;
};
