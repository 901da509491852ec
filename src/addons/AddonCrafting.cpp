/*
 * Trades stored components for a random add-on of a chosen rarity. The balance is not cached in
 * this class: checks and deductions go straight to the preference store, while the finished add-on
 * goes to AddonsHolder.
 */
#include "addons/AddonCrafting.h"

#include "addons/AddonCatalogue.h"
#include "addons/AddonGlobals.h"
#include "addons/AddonRarityFunctions.h"
#include "addons/AddonsHolder.h"
#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"

int AddonCrafting::ComponentsCount() { return platform::PlayerPrefs::GetInt(PlayerPrefKeys::ADDONS_COMPONENTS_COUNT); }

void AddonCrafting::SetComponentsCount(int count) {
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::ADDONS_COMPONENTS_COUNT, count);
}

bool AddonCrafting::CanAfford(AddonRarity rarity) {
    return ComponentsCount() >= AddonRarityFunctions::GetCraftValueForRarity(rarity);
}

std::shared_ptr<Addon> AddonCrafting::Craft(AddonRarity rarity, const AddonCatalogue& catalogue,
                                            engine::IRandomSource& random, const std::function<void()>& save) {
    if (!CanAfford(rarity) || !AddonGlobals::IsAddonsCountBelowCap()) {
        return nullptr;
    }
    std::shared_ptr<Addon> addon = catalogue.CreateRandomAddonWithRarity(rarity, random);
    if (addon == nullptr) {
        return nullptr;
    }
    // CanAfford passed above with the same cost, so the balance does not drop below zero: a Rare
    // costs 2 * 15 = 30, and 45 components become 15.
    SetComponentsCount(ComponentsCount() - AddonRarityFunctions::GetCraftValueForRarity(rarity));
    AddonsHolder::AddAddon(addon);
    // Calling an empty std::function would throw, so a caller may pass none.
    if (save) {
        save();
    }
    return addon;
}
