#include "addons/LootboxesDataAccessor.h"

namespace Lootboxes {

engine::EngineStatic<std::array<int, 3>> LootboxesDataAccessor::amounts_;

void LootboxesDataAccessor::IncreaseLootboxAmount(LootboxType type, int amount) {
    amounts_[static_cast<std::size_t>(type)] += amount;
}

int LootboxesDataAccessor::GetLootboxAmount(LootboxType type) { return amounts_[static_cast<std::size_t>(type)]; }

}  // namespace Lootboxes
