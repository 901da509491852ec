#pragma once

#include "addons/AddonBehaviour.h"

class Generator;

// Its miner produces what the next miner in the list (id + 1) produces, once that one is owned.
class CopyProductionBelowBehaviour : public AddonBehaviourKind<CopyProductionBelowBehaviour> {
public:
    float Value() const override { return 1.0f; }

    const Generator* MinerBelow() const;
    bool HasMinerBelow() const;
    bool IsMinerBelowPurchased() const;
    bool CanGetValue() const;
    // The next miner's own production, boosts included; 0 when it cannot be copied.
    double ValueOfBelow() const;
};
