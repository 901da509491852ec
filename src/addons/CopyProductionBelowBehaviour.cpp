/*
 * Finds the miner with the next higher id through the manager of the assigned miner and reports
 * its production. Nothing is cached, so each call follows the current assignment.
 */
#include "addons/CopyProductionBelowBehaviour.h"

#include "core/Generator.h"
#include "core/GeneratorManager.h"

const Generator* CopyProductionBelowBehaviour::MinerBelow() const {
    if (AssignedGenerator == nullptr || AssignedGenerator->GetManager() == nullptr) {
        return nullptr;
    }
    return AssignedGenerator->GetManager()->GetGeneratorById(AssignedGenerator->id + 1);
}

bool CopyProductionBelowBehaviour::HasMinerBelow() const { return MinerBelow() != nullptr; }

bool CopyProductionBelowBehaviour::IsMinerBelowPurchased() const {
    const Generator* below = MinerBelow();
    return below != nullptr && below->generatorsOwned >= 1;
}

bool CopyProductionBelowBehaviour::CanGetValue() const { return HasMinerBelow() && IsMinerBelowPurchased(); }

double CopyProductionBelowBehaviour::ValueOfBelow() const {
    // CanGetValue has ruled out a null miner, so the result can be dereferenced.
    return CanGetValue() ? MinerBelow()->GetProduction(false) : 0.0;
}
