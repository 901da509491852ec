/*
 * Adds the negative step once per owned unit: 1.2 with -0.02 and 15 units comes to 0.9, which is
 * raised to 1.
 */
#include "addons/ReduceProductionBoostPerMinerBehaviour.h"

#include <algorithm>

#include "core/Generator.h"

float ReduceProductionBoostPerMinerBehaviour::ReduceProductionMultiplier(const Generator& generator,
                                                                          float multiplier) const {
    return std::max(1.0f, multiplier + ProductionBoostMultiplier * static_cast<float>(generator.generatorsOwned));
}
