#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "addons/LootboxesDataAccessor.h"

class Addon;
class AddonCatalogue;

namespace engine {
class IRandomSource;
}

namespace Lootboxes {

// Buying and opening boxes in the order that keeps gems, boxes and add-ons together through a
// kill: what changes hands is written first and one save stores it all; only then may a screen
// show it. The save step is handed in (the game saves through its core, tests count the calls).
class LootboxOpening {
public:
    using SaveStep = std::function<void()>;

    struct Unboxed {
        int quality = 0;  // the rolled rarity number 0..3, the same as the add-on's rarity
        std::shared_ptr<Addon> addon;
    };

    // The gem price of a kind: Legendary boxes are never sold (0).
    static int PriceOf(LootboxType type, int normalPrice, int epicPrice);

    // Takes the price through removeGems (false when short) and adds one box of that kind, then
    // saves. A kind without a price or too few gems: false, and nothing changed.
    static bool Buy(LootboxType type, int price, const std::function<bool(int)>& removeGems, const SaveStep& save);

    // Rolls the rarity, puts a new add-on of it into the inventory and takes one box, then saves.
    // None, with stock, pity and inventory untouched, when no box of that kind is left, the
    // inventory is at its cap, or the catalogue has no add-on of the rolled rarity.
    static std::optional<Unboxed> Open(LootboxType type, const AddonCatalogue& catalogue, engine::IRandomSource& random,
                                       const SaveStep& save);

    LootboxOpening() = delete;
};

}  // namespace Lootboxes
