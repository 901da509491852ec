#pragma once

#include <functional>
#include <memory>

#include "addons/Addon.h"

class AddonCatalogue;
namespace engine {
class IRandomSource;
}

// The rules of crafting, apart from its screen: components are read and written in the store.
class AddonCrafting {
public:
    static int ComponentsCount();
    static void SetComponentsCount(int count);
    static bool CanAfford(AddonRarity rarity);

    // Makes an add-on of that rarity for its craft cost and owns it. Nothing is spent unless an
    // add-on was made: the count is checked, the add-on created, and only then are the
    // components taken and the game saved (through `save`). None when the count does not
    // suffice, the inventory is full or no template is left.
    static std::shared_ptr<Addon> Craft(AddonRarity rarity, const AddonCatalogue& catalogue,
                                        engine::IRandomSource& random, const std::function<void()>& save);

    AddonCrafting() = delete;
};
