/*
 * Gives a production factor, which a companion behaviour on the same add-on may shrink.
 */
#pragma once

#include "addons/AddonBehaviour.h"

class Addon;
class Generator;

class ProductionBoostBehaviour : public AddonBehaviourKind<ProductionBoostBehaviour> {
public:
    float Value() const override;
    /* A null generator gives the full multiplier. */
    float ValueForAddon(const Addon& addon, const Generator* generator) const;

    float ProductionMultiplier = 1.2f;
};
