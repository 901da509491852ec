/*
 * Keeps one shared sum of the shares above 1, which each put raises and each removal lowers.
 */
#include "addons/ProductionBoostAllMinersBehaviour.h"

#include <algorithm>

engine::EngineStatic<float> ProductionBoostAllMinersBehaviour::globalValue{0.0f};
engine::EngineStatic<bool> ProductionBoostAllMinersBehaviour::isActive{false};

void ProductionBoostAllMinersBehaviour::PutOnGenerator(Generator& generator) {
    AssignedGenerator = &generator;
    globalValue += ProductionBoost - 1.0f;
    isActive = true;
}

void ProductionBoostAllMinersBehaviour::RemovedFromGenerator() {
    AssignedGenerator = nullptr;
    // ProductionBoost must be the same as at the put, or a remainder stays in the sum.
    globalValue -= ProductionBoost - 1.0f;
    isActive = globalValue > 0.0f;
}

float ProductionBoostAllMinersBehaviour::GlobalValue() { return isActive ? std::max(0.0f, globalValue.Get()) : 0.0f; }
