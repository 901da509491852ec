/*
 * Finds production milestones by owned count and tells a miner's row when one is reached.
 * ApplyUnlock looks only at the present count, so it has to be called after the count has changed.
 */
#include "core/Unlocks.h"

#include <cstdint>

#include "core/Generator.h"
#include "core/IMinerRow.h"

engine::EngineStatic<std::vector<IMinerRow*>> Unlocks::generatorUIs;

double Unlocks::GetUnlockForCurrentAmount(int amount) {
    const bool milestone = amount == 25 || (amount <= 500 && amount % 50 == 0) ||
                           (amount <= 5000 && amount % 100 == 0) || (amount > 5000 && amount % 250 == 0);
    return milestone ? MilestoneFactor : 1.0;
}

double Unlocks::GetUnlockForCurrentAmount(const Generator& generator) {
    return GetUnlockForCurrentAmount(generator.generatorsOwned);
}

double Unlocks::GetNeededAmountForNextUnlock(int amount) {
    if (amount == 0) {
        return 25;
    }
    // Wide arithmetic: the milestone after a count near the int limit lies beyond it.
    const std::int64_t count = amount;
    const std::int64_t step = count < 50 ? 25 : count < 500 ? 50 : count < 5000 ? 100 : 250;
    // Rounds down to the step and adds one step, so a count on a milestone gives the following
    // one: 30 gives 50, 120 gives 150 and 500 gives 600.
    return static_cast<double>(count - count % step + step);
}

void Unlocks::ApplyUnlock(const Generator& generator) {
    const double factor = GetUnlockForCurrentAmount(generator);
    // The exact comparison holds because the factor is one of two constants, never a computed
    // value.
    if (factor == 1.0 || generator.id < 0 || generator.id >= static_cast<int>(generatorUIs->size())) {
        return;
    }
    if (IMinerRow* row = generatorUIs->at(static_cast<std::size_t>(generator.id))) {
        row->ShowLevelUp(factor);
    }
}
