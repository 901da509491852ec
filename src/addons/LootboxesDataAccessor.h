#pragma once

#include <string>

#include "engine/EngineStatic.h"

namespace Lootboxes {

enum class LootboxType { Normal = 0, Epic = 1, Legendary = 2 };

using LootboxEngineEvent = engine::StaticEvent<LootboxType>;

// The unopened boxes of each kind, stored under LOOTBOXES_AMOUNTS as "normal:epic:legendary".
// Read lazily, again after each arrival of backend data; every write is stored at once.
class LootboxesDataProvider {
public:
    static int NormalLootboxes();
    static int EpicLootboxes();
    static int LegendaryLootboxes();
    // A negative value is stored as 0.
    static void SetNormalLootboxes(int value);
    static void SetEpicLootboxes(int value);
    static void SetLegendaryLootboxes(int value);

    static std::string Serialize();
    // Missing or non-numeric parts read 0 with one error line; an empty text keeps the counts.
    static void Deserialize(const std::string& data);

    // Raised with the kind whose count was written.
    static LootboxEngineEvent OnLootboxAmountChanged;

    LootboxesDataProvider() = delete;

private:
    static void EnsureInitialized();
    static void Write(LootboxType type, int value);

    static engine::EngineStatic<int> normalLootboxes;
    static engine::EngineStatic<int> epicLootboxes;
    static engine::EngineStatic<int> legendaryLootboxes;
    static engine::EngineStatic<bool> initialized;
    static engine::EngineStatic<bool> listenerSet;
};

// The box stock by kind, as every box source and the unbox overlay use it.
class LootboxesDataAccessor {
public:
    static int GetAvailableLootboxesAmount(LootboxType type);
    static void SetAvailableLootboxesAmount(LootboxType type, int newValue);
    static bool CanOpenLootbox(LootboxType type) { return GetAvailableLootboxesAmount(type) > 0; }
    static void IncreaseLootboxAmount(LootboxType type, int amount);
    static void ReduceLootboxAmount(LootboxType type, int amount);
    static int GetLootboxAmount(LootboxType type) { return GetAvailableLootboxesAmount(type); }

    LootboxesDataAccessor() = delete;
};

}  // namespace Lootboxes
