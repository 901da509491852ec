#pragma once

#include <vector>

#include "engine/EngineStatic.h"

class Generator;
class IMinerRow;

// The x3 production milestones of a miner: at 25 owned, then every 50 up to 500, every 100 up
// to 5000 and every 250 above.
class Unlocks {
public:
    static constexpr double MilestoneFactor = 3.0;

    // The miner rows by miner id, registered by the miners screen; entries may be empty.
    static engine::EngineStatic<std::vector<IMinerRow*>> generatorUIs;

    static double GetUnlockForCurrentAmount(int amount);
    static double GetUnlockForCurrentAmount(const Generator& generator);
    static double GetNeededAmountForNextUnlock(int amount);
    // Lets the miner's row show the level-up when its owned count sits on a milestone.
    static void ApplyUnlock(const Generator& generator);

    Unlocks() = delete;
};
