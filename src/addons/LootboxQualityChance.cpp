/*
 * Turns one random draw into a rarity number, with a stored countdown that can raise an Epic box's
 * result to Legendary.
 */
#include "addons/LootboxQualityChance.h"

#include "addons/AddonGlobals.h"
#include "engine/Random.h"

namespace Lootboxes {

namespace {

constexpr int kCommon = 0;
constexpr int kRare = 1;
constexpr int kEpic = 2;
constexpr int kLegendary = 3;

int ApplyPity(int rolled) {
    if (!AddonGlobals::DidInitializePityCountdown()) {
        AddonGlobals::SetPremiumPityCountdown(9);
        AddonGlobals::SetDidInitializePityCountdown(true);
    }
    const int result = AddonGlobals::PremiumPityCountdown() <= 0 ? kLegendary : rolled;
    if (result == kLegendary) {
        AddonGlobals::SetPremiumPityCountdown(19);
    }
    // The box just opened counts too. Starting from 9, the tenth box finds 0 and becomes
    // Legendary; the countdown is then set to 19 and leaves here as 18.
    AddonGlobals::SetPremiumPityCountdown(AddonGlobals::PremiumPityCountdown() - 1);
    return result;
}

}  // namespace

int LootboxQualityChance::GetRandomQualityForType(LootboxType type) {
    return GetRandomQualityForType(type, engine::Random::Source());
}

int LootboxQualityChance::GetRandomQualityForType(LootboxType type, engine::IRandomSource& random) {
    const float r = random.Range(0.0f, 1.0f);
    switch (type) {
        case LootboxType::Legendary: return kLegendary;
        case LootboxType::Normal: return r < 0.7f ? kCommon : r < 0.9f ? kRare : kEpic;
        // Before pity: 70% Rare, 28% Epic and 2% Legendary. A draw of exactly 0.7 is already Epic.
        case LootboxType::Epic: return ApplyPity(r < 0.7f ? kRare : r < 0.98f ? kEpic : kLegendary);
    }
    return kCommon;
}

}  // namespace Lootboxes
