#pragma once

#include "addons/LootboxesDataAccessor.h"

namespace engine {
class IRandomSource;
}

namespace Lootboxes {

// The rarity a box gives. The Epic box has a pity countdown in the preference store: its tenth
// box ever is Legendary at the latest, and after each Legendary from it the nineteenth next.
class LootboxQualityChance {
public:
    // A rarity number 0..3; one uniform draw in [0, 1] on every call.
    static int GetRandomQualityForType(LootboxType type);
    static int GetRandomQualityForType(LootboxType type, engine::IRandomSource& random);

    LootboxQualityChance() = delete;
};

}  // namespace Lootboxes
