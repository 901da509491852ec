#pragma once

#include "addons/AddonBehaviour.h"

// Counts only while the ad boost runs; its texts always show the multiplier.
class ProductionAdBoostBehaviour : public AddonBehaviourKind<ProductionAdBoostBehaviour> {
public:
    float Value() const override;
    float DescriptionValue() const { return ProductionAdMultiplier; }

    float ProductionAdMultiplier = 1.3f;
};
