/*
 * Keeps the facts of the rarities in one table and serves the lookups from it. A rarity's number
 * is its row index, and the two finders differ in how they treat a number outside the table:
 * RowOrThrow raises an exception for names, colours and values, while FindRow returns null, which
 * the haptics use to stay silent.
 */
#include "addons/AddonRarityFunctions.h"

#include <stdexcept>

#include "util/ColorHelper.h"
#include "util/HapticFeedbackController.h"

namespace {

struct RarityRow {
    const char* name;
    engine::Color colour;
    int recycleValue;
    HapticTypes haptic;
};

// The rows must follow the enum's numbers 0 to 3; swapping two would give each rarity the other's
// name, colour, value and pulse. A new rarity needs a row here, a larger array size and an entry
// in RaritiesList.
constexpr std::array<RarityRow, 4> kRows{{
    {"Common", ColorHelper::AddonCommonColor, 5, HapticTypes::LightImpact},
    {"Rare", ColorHelper::AddonRareColor, 15, HapticTypes::MediumImpact},
    {"Epic", ColorHelper::AddonEpicColor, 90, HapticTypes::MediumImpact},
    {"Legendary", ColorHelper::AddonLegendaryColor, 800, HapticTypes::HeavyImpact},
}};

const RarityRow* FindRow(AddonRarity rarity) {
    const int number = static_cast<int>(rarity);
    return number >= 0 && number < static_cast<int>(kRows.size()) ? &kRows[static_cast<std::size_t>(number)] : nullptr;
}

const RarityRow& RowOrThrow(AddonRarity rarity) {
    if (const RarityRow* row = FindRow(rarity)) {
        return *row;
    }
    throw std::invalid_argument("The passed Rarity " + std::to_string(static_cast<int>(rarity)) + " is unknown.");
}

}  // namespace

std::string AddonRarityFunctions::GetRarityName(AddonRarity rarity) { return RowOrThrow(rarity).name; }

engine::Color AddonRarityFunctions::GetColorForRarity(AddonRarity rarity) { return RowOrThrow(rarity).colour; }

std::string AddonRarityFunctions::GetColoredRarityName(AddonRarity rarity) {
    return AddRarityColorTagAround(rarity, GetRarityName(rarity));
}

std::string AddonRarityFunctions::AddRarityColorTagAround(AddonRarity rarity, const std::string& text) {
    return "<color=" + ColorHelper::GetHex(GetColorForRarity(rarity)) + ">" + text + "</color>";
}

int AddonRarityFunctions::GetRecycleValueForRarity(AddonRarity rarity) { return RowOrThrow(rarity).recycleValue; }

// Derived from the recycle value, so changing a row moves both: Common costs 10, Epic 180 and
// Legendary 1600.
int AddonRarityFunctions::GetCraftValueForRarity(AddonRarity rarity) { return 2 * GetRecycleValueForRarity(rarity); }

AddonRarity AddonRarityFunctions::GetRarityFromNumber(int number) {
    // Checked before the cast, because static_cast would accept a number that has no enumerator.
    if (number < 0 || number >= static_cast<int>(kRows.size())) {
        throw std::invalid_argument("The Number " + std::to_string(number) + " could not be converted to a Rarity.");
    }
    return static_cast<AddonRarity>(number);
}

void AddonRarityFunctions::TriggerFeedbackForRarity(AddonRarity rarity, float delay) {
    const RarityRow* row = FindRow(rarity);
    HapticFeedbackController* haptics = HapticFeedbackController::instance();
    if (row == nullptr || haptics == nullptr) {
        return;
    }
    haptics->TriggerFeedbackAfterDelay(row->haptic, delay);
}
