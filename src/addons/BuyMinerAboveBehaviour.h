#pragma once

#include "addons/AddonBehaviour.h"

// A marker: buying units of its miner also buys as many of the miner above (id - 1).
class BuyMinerAboveBehaviour : public AddonBehaviourKind<BuyMinerAboveBehaviour> {
public:
    float Value() const override { return 1.0f; }
};
