#pragma once

#include "addons/AddonBehaviour.h"

// Grows with the stars of its miner's achievement.
class ProductionBoostTrophyStarsBehaviour : public AddonBehaviourKind<ProductionBoostTrophyStarsBehaviour>, public IAddonBehaviourDescription {
public:
    float Value() const override;
    float DescriptionValue() const override { return 1.0f + ProductionBoostPerStar; }

    float ProductionBoostPerStar = 0.15f;
};
