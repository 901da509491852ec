/*
 * Gives the value of a permanent boost or gem limit at a level from fixed tables, and 0 for other
 * item types.
 */
#include "shop/PermaBoostValues.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

constexpr std::array<double, 6> kAutoMining{20, 30, 40, 50, 100, 125};  // levels 1..6
// From here on the first entry belongs to level 0, unlike the table above.
constexpr std::array<double, 4> kCoinBoostWithCash{1, 2, 3, 4};
constexpr std::array<double, 6> kCoinBoostWithGems{1.0, 1.2, 1.4, 1.6, 1.8, 2.0};
constexpr std::array<double, 6> kMaxFreeGems{25, 50, 75, 100, 150, 200};

// An index outside the table takes the nearest end: 9 in a six-entry table reads entry 5. The
// table must not be empty.
double Clamped(std::span<const double> table, int index) {
    const int last = static_cast<int>(table.size()) - 1;
    return table[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

}  // namespace

double PermaBoostValues::GetVal(ShopItemManager::ItemType itemType, int level) {
    using Type = ShopItemManager::ItemType;
    switch (itemType) {
        case Type::PermaAutoMining:
            // Level 0 means not owned and pays nothing; level 1 reads entry 0, which is 20.
            return level < 1 ? 0.0 : Clamped(kAutoMining, level - 1);
        case Type::PermaCoinBoostWithCash:
            return Clamped(kCoinBoostWithCash, level);
        case Type::PermaCoinBoostWithGems:
            return Clamped(kCoinBoostWithGems, level);
        case Type::MaxFreeGems:
            return Clamped(kMaxFreeGems, level);
        default:
            return 0.0;
    }
}
