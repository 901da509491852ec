#include "addons/ProductionBoostAllMinersBehaviour.h"

#include <algorithm>

float ProductionBoostAllMinersBehaviour::globalValue = 0.0f;
bool ProductionBoostAllMinersBehaviour::isActive = false;

void ProductionBoostAllMinersBehaviour::PutOnGenerator(Generator& generator) {
    AssignedGenerator = &generator;
    globalValue += ProductionBoost - 1.0f;
    isActive = true;
}

void ProductionBoostAllMinersBehaviour::RemovedFromGenerator() {
    AssignedGenerator = nullptr;
    globalValue -= ProductionBoost - 1.0f;
    isActive = globalValue > 0.0f;
}

float ProductionBoostAllMinersBehaviour::GlobalValue() { return isActive ? std::max(0.0f, globalValue) : 0.0f; }
