/*
 * Returns the multiplier, weakened when the same add-on also carries a per-unit reduction.
 */
#include "addons/ProductionBoostBehaviour.h"

#include "addons/Addon.h"
#include "addons/ReduceProductionBoostPerMinerBehaviour.h"
#include "core/Generator.h"

float ProductionBoostBehaviour::Value() const {
    if (AssignedGenerator == nullptr) {
        return ProductionMultiplier;
    }
    return ValueForAddon(AssignedGenerator->GetAddon(), AssignedGenerator);
}

// With a multiplier of 1.2, a reduction of -0.02 and 5 owned units the result is 1.1. Without a
// miner there is no unit count to reduce by.
float ProductionBoostBehaviour::ValueForAddon(const Addon& addon, const Generator* generator) const {
    const auto* reduction = addon.GetBehaviour<ReduceProductionBoostPerMinerBehaviour>();
    if (reduction == nullptr || generator == nullptr) {
        return ProductionMultiplier;
    }
    return reduction->ReduceProductionMultiplier(*generator, ProductionMultiplier);
}
