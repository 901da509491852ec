/*
 * Sums for one miner the shares above 1 of the carriers on earlier miners that reach it.
 * CarriersOf gathers the carriers in one pass, and BonusFrom filters and adds them.
 */
#include "addons/ProductionBoostForNextMinersBehaviour.h"

#include "addons/Addon.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"

// Checks only the far end: with a reach of 5, a carrier on miner 2 covers ids up to 7. Lower ids
// pass too, so BonusFrom rules them out itself.
bool ProductionBoostForNextMinersBehaviour::IsBoostValidForGenerator(const Generator& generator) const {
    return AssignedGenerator != nullptr && AssignedGenerator->id + BoostMinersBelowNum >= generator.id;
}

float ProductionBoostForNextMinersBehaviour::GetBonusForGenerator(const Generator& generator) {
    const GeneratorManager* manager = generator.GetManager();
    if (generator.id == 0 || manager == nullptr) {
        return 0.0f;
    }
    return BonusFrom(CarriersOf(*manager), generator);
}

ProductionBoostForNextMinersBehaviour::Carriers ProductionBoostForNextMinersBehaviour::CarriersOf(
    const GeneratorManager& manager) {
    Carriers carriers;
    const auto& miners = manager.generators();
    for (std::size_t j = 0; j < miners.size(); ++j) {
        const Generator* miner = miners[j].get();
        if (miner == nullptr || miner->GetAddon().GetBehaviours().empty()) {
            continue;
        }
        if (const auto* behaviour = miner->GetAddon().GetBehaviour<ProductionBoostForNextMinersBehaviour>()) {
            // The pointer is borrowed from the add-on, so the list must not be used after that
            // add-on is gone.
            carriers.emplace_back(static_cast<int>(j), behaviour);
        }
    }
    return carriers;
}

// Nearest miner below first, as the shares have always been added (float sums depend on order).
float ProductionBoostForNextMinersBehaviour::BonusFrom(const Carriers& carriers, const Generator& generator) {
    float bonus = 0.0f;
    for (auto it = carriers.rbegin(); it != carriers.rend(); ++it) {
        // A list place is compared with an id here, which relies on each miner's id being its
        // place.
        if (it->first >= generator.id) {
            continue;
        }
        if (it->second->IsBoostValidForGenerator(generator)) {
            bonus += it->second->Value() - 1.0f;
        }
    }
    return bonus;
}
