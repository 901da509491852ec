#pragma once

#include <array>

#include "engine/EngineStatic.h"

namespace Lootboxes {

enum class LootboxType { Normal = 0, Epic = 1, Legendary = 2 };

// Still to be completed: the stock is kept in memory only; it is to be stored under
// LOOTBOXES_AMOUNTS in the add-on subsystem's stored form.
class LootboxesDataAccessor {
public:
    static void IncreaseLootboxAmount(LootboxType type, int amount);
    static int GetLootboxAmount(LootboxType type);

    LootboxesDataAccessor() = delete;

private:
    static engine::EngineStatic<std::array<int, 3>> amounts_;
};

}  // namespace Lootboxes
