#pragma once

#include <array>
#include <string>

#include "addons/Addon.h"
#include "engine/Math.h"

// Names, colours, component values and haptics of the four rarities.
class AddonRarityFunctions {
public:
    static constexpr std::array<AddonRarity, 4> RaritiesList{AddonRarity::Common, AddonRarity::Rare,
                                                            AddonRarity::Epic, AddonRarity::Legendary};

    // A rarity outside 0..3 is a programming error: std::invalid_argument.
    static std::string GetRarityName(AddonRarity rarity);
    static engine::Color GetColorForRarity(AddonRarity rarity);
    static std::string GetColoredRarityName(AddonRarity rarity);
    static std::string AddRarityColorTagAround(AddonRarity rarity, const std::string& text);
    static int GetRecycleValueForRarity(AddonRarity rarity);
    // Crafting costs twice what recycling pays.
    static int GetCraftValueForRarity(AddonRarity rarity);
    static AddonRarity GetRarityFromNumber(int number);
    // One pulse of the rarity's kind; a number outside 0..3 gives none.
    static void TriggerFeedbackForRarity(AddonRarity rarity, float delay);

    AddonRarityFunctions() = delete;
};
