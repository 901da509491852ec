#include "addons/ProductionBoostForNextMinersBehaviour.h"

#include <algorithm>

#include "addons/Addon.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"

bool ProductionBoostForNextMinersBehaviour::IsBoostValidForGenerator(const Generator& generator) const {
    return AssignedGenerator != nullptr && AssignedGenerator->id + BoostMinersBelowNum >= generator.id;
}

// Asked for every miner each time production is summed, so n² steps a sum: the walk reads
// the miner list directly and passes over miners whose add-on carries no behaviour at all
// (the empty slots) before any lookup by kind.
float ProductionBoostForNextMinersBehaviour::GetBonusForGenerator(const Generator& generator) {
    const GeneratorManager* manager = generator.GetManager();
    if (generator.id == 0 || manager == nullptr) {
        return 0.0f;
    }
    const auto& miners = manager->generators();
    float bonus = 0.0f;
    for (int j = std::min(generator.id, static_cast<int>(miners.size())) - 1; j >= 0; --j) {
        const Generator* lower = miners[static_cast<std::size_t>(j)].get();
        if (lower == nullptr || lower->GetAddon().GetBehaviours().empty()) {
            continue;
        }
        const auto* behaviour = lower->GetAddon().GetBehaviour<ProductionBoostForNextMinersBehaviour>();
        if (behaviour != nullptr && behaviour->IsBoostValidForGenerator(generator)) {
            bonus += behaviour->Value() - 1.0f;
        }
    }
    return bonus;
}
