#pragma once

#include <utility>
#include <vector>

#include "addons/AddonBehaviour.h"

class Generator;
class GeneratorManager;

// Raises the next BoostMinersBelowNum miners after its own (never its own miner).
class ProductionBoostForNextMinersBehaviour : public AddonBehaviourKind<ProductionBoostForNextMinersBehaviour> {
public:
    float Value() const override { return ProductionMultiplier; }
    bool IsBoostValidForGenerator(const Generator& generator) const;

    // The summed shares that the add-ons on the miners before this one give it.
    static float GetBonusForGenerator(const Generator& generator);

    // The behaviours of this kind on a manager's miners with their miner's place, lowest first:
    // a production sum over all miners finds them once instead of walking below every miner.
    using Carriers = std::vector<std::pair<int, const ProductionBoostForNextMinersBehaviour*>>;
    static Carriers CarriersOf(const GeneratorManager& manager);
    // GetBonusForGenerator from carriers found before: the same shares added in the same order.
    static float BonusFrom(const Carriers& carriers, const Generator& generator);

    int BoostMinersBelowNum = 5;
    float ProductionMultiplier = 1.2f;
};
