#include "addons/ProductionBoostForNextMinersBehaviour.h"

#include "addons/Addon.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"

bool ProductionBoostForNextMinersBehaviour::IsBoostValidForGenerator(const Generator& generator) const {
    return AssignedGenerator != nullptr && AssignedGenerator->id + BoostMinersBelowNum >= generator.id;
}

float ProductionBoostForNextMinersBehaviour::GetBonusForGenerator(const Generator& generator) {
    const GeneratorManager* manager = generator.GetManager();
    if (generator.id == 0 || manager == nullptr) {
        return 0.0f;
    }
    float bonus = 0.0f;
    for (int j = generator.id - 1; j >= 0; --j) {
        const Generator* lower = manager->GetGeneratorById(j);
        if (lower == nullptr) {
            continue;
        }
        const auto* behaviour = lower->GetAddon().GetBehaviour<ProductionBoostForNextMinersBehaviour>();
        if (behaviour != nullptr && behaviour->IsBoostValidForGenerator(generator)) {
            bonus += behaviour->Value() - 1.0f;
        }
    }
    return bonus;
}
