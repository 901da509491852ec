#pragma once

#include <memory>

#include "core/IBoost.h"

// Still to be completed: starting, ending and showing boosts. For now only the running boosts
// that the production and tap formulas read; each is empty when none runs.
class BoostManager {
public:
    static BoostManager* instance;

    BoostManager() = default;
    ~BoostManager();
    BoostManager(const BoostManager&) = delete;
    BoostManager& operator=(const BoostManager&) = delete;

    std::shared_ptr<IBoost> currentTapValueBoost;
    std::shared_ptr<IBoost> currentProdBoost;
};
