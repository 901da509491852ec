/*
 * Adds a fixed share per owned unit to 1: at 0.01, 25 units give 1.25. Without a miner the factor
 * stays 1.
 */
#include "addons/ProductionBoostPerMinerPurchasedBehaviour.h"

#include "core/Generator.h"

float ProductionBoostPerMinerPurchasedBehaviour::Value() const {
    return AssignedGenerator == nullptr ? 1.0f : GetValueForMiner(*AssignedGenerator);
}

float ProductionBoostPerMinerPurchasedBehaviour::GetValueForMiner(const Generator& generator) const {
    return 1.0f + BoostPerPurchasedMiner * static_cast<float>(generator.generatorsOwned);
}
