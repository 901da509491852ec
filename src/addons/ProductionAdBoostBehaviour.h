#pragma once

#include "addons/AddonBehaviour.h"

// Counts only while the ad boost runs; its texts always show the multiplier.
class ProductionAdBoostBehaviour : public AddonBehaviourKind<ProductionAdBoostBehaviour>, public IAddonBehaviourDescription {
public:
    float Value() const override;
    float DescriptionValue() const override { return ProductionAdMultiplier; }

    float ProductionAdMultiplier = 1.3f;
};
