/*
 * Supplies a constant factor that ignores the miner's state; 1.2 means 20 percent more.
 */
#pragma once

#include "addons/AddonBehaviour.h"

// Multiplies its miner's offline percentage.
class OfflineProductionBoostBehaviour : public AddonBehaviourKind<OfflineProductionBoostBehaviour> {
public:
    float Value() const override { return OfflineProductionMultiplier; }

    float OfflineProductionMultiplier = 1.2f;
};
