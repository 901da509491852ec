#include "addons/LootboxOpening.h"

#include "addons/AddonCatalogue.h"
#include "addons/AddonGlobals.h"
#include "addons/AddonRarityFunctions.h"
#include "addons/AddonsHolder.h"
#include "addons/LootboxQualityChance.h"

namespace Lootboxes {

namespace {

// The Epic box's pity countdown as the roll found it, to put back when the roll gave nothing.
struct PitySnapshot {
    int countdown = AddonGlobals::PremiumPityCountdown();
    bool initialized = AddonGlobals::DidInitializePityCountdown();

    void Restore() const {
        AddonGlobals::SetPremiumPityCountdown(countdown);
        AddonGlobals::SetDidInitializePityCountdown(initialized);
    }
};

}  // namespace

int LootboxOpening::PriceOf(LootboxType type, int normalPrice, int epicPrice) {
    switch (type) {
        case LootboxType::Normal: return normalPrice;
        case LootboxType::Epic: return epicPrice;
        case LootboxType::Legendary: return 0;
    }
    return 0;
}

bool LootboxOpening::Buy(LootboxType type, int price, const std::function<bool(int)>& removeGems, const SaveStep& save) {
    if (price <= 0 || !removeGems || !removeGems(price)) return false;
    // The box joins the stock before the save, so the save that keeps the gems taken also keeps
    // the box they paid for.
    LootboxesDataAccessor::IncreaseLootboxAmount(type, 1);
    if (save) save();
    return true;
}

std::optional<LootboxOpening::Unboxed> LootboxOpening::Open(LootboxType type, const AddonCatalogue& catalogue,
                                                            engine::IRandomSource& random, const SaveStep& save) {
    if (!LootboxesDataAccessor::CanOpenLootbox(type) || !AddonGlobals::IsAddonsCountBelowCap()) return std::nullopt;
    const PitySnapshot pity;
    const int quality = LootboxQualityChance::GetRandomQualityForType(type, random);
    std::shared_ptr<Addon> addon = catalogue.CreateRandomAddonWithRarity(AddonRarityFunctions::GetRarityFromNumber(quality), random);
    if (addon == nullptr) {
        pity.Restore();
        return std::nullopt;
    }
    AddonsHolder::AddAddon(addon);
    LootboxesDataAccessor::ReduceLootboxAmount(type, 1);
    if (save) save();
    return Unboxed{quality, std::move(addon)};
}

}  // namespace Lootboxes
