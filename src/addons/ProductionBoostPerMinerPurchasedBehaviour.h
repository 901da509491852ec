/*
 * Gives the factor for the assigned miner or for one passed in, while texts show the gain of a
 * single unit, 1.01 by default.
 */
#pragma once

#include "addons/AddonBehaviour.h"

class Generator;

// Grows with every unit its miner owns.
class ProductionBoostPerMinerPurchasedBehaviour
    : public AddonBehaviourKind<ProductionBoostPerMinerPurchasedBehaviour>, public IAddonBehaviourDescription {
public:
    float Value() const override;
    float GetValueForMiner(const Generator& generator) const;
    float DescriptionValue() const override { return 1.0f + BoostPerPurchasedMiner; }

    float BoostPerPurchasedMiner = 0.01f;
};
