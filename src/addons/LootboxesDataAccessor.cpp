/*
 * Holds the counts of the three box kinds in memory and mirrors them in one preference string,
 * "normal:epic:legendary". Getters and Write start with EnsureInitialized, which loads the string
 * on first use and again after a backend load has cleared the initialized flag. Setters end in
 * Write, which limits the value, raises the event and stores all three counts.
 * LootboxesDataAccessor picks the getter or setter for a type and builds its increase and reduce
 * steps on them.
 */
#include "addons/LootboxesDataAccessor.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/PlayerPrefKeys.h"
#include "persistence/PlayFabHandler.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace Lootboxes {

LootboxEngineEvent LootboxesDataProvider::OnLootboxAmountChanged;
engine::EngineStatic<int> LootboxesDataProvider::normalLootboxes{0};
engine::EngineStatic<int> LootboxesDataProvider::epicLootboxes{0};
engine::EngineStatic<int> LootboxesDataProvider::legendaryLootboxes{0};
engine::EngineStatic<bool> LootboxesDataProvider::initialized{false};
engine::EngineStatic<bool> LootboxesDataProvider::listenerSet{false};

namespace {

// A decimal integer filling the whole text, else nothing.
bool ReadCount(const std::string& text, int& count) {
    // The end check refuses text such as "12x", though count may already hold 12 by then.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::vector<std::string> SplitAtColons(const std::string& data) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = data.find(':'); at != std::string::npos; at = data.find(':', start)) {
        parts.push_back(data.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(data.substr(start));
    return parts;
}

}  // namespace

void LootboxesDataProvider::EnsureInitialized() {
    if (initialized) return;
    // Needs its own flag: initialized turns false after every backend load, and testing that
    // instead would add another listener each time.
    if (!listenerSet) {
        listenerSet = true;
        // The backend may replace the stored string: the first read after it loads it again.
        PlayFabHandler::OnPlayfabDataLoaded.AddListener([] { initialized = false; });
    }
    // Deserialize assigns the fields directly. Going through the setters would call
    // EnsureInitialized again while initialized is still false, and recurse.
    Deserialize(platform::PlayerPrefs::GetString(PlayerPrefKeys::LOOTBOXES_AMOUNTS));
    initialized = true;
}

void LootboxesDataProvider::Deserialize(const std::string& data) {
    // Empty text leaves the counts as they are, which on a reload means the values already in
    // memory.
    if (data.empty()) {
        platform::Log::Warning("LootboxesData is emtpty");
        return;
    }
    const std::vector<std::string> parts = SplitAtColons(data);
    // This order must match Serialize, since the position in the text alone tells the kinds apart.
    engine::EngineStatic<int>* counts[] = {&normalLootboxes, &epicLootboxes, &legendaryLootboxes};
    bool faulty = parts.size() < 3;
    for (std::size_t i = 0; i < 3; ++i) {
        int count = 0;
        if (i >= parts.size() || !ReadCount(parts[i], count)) {
            faulty = true;
            // One bad part costs only its own count: "5:x:2" loads as 5, 0 and 2, with a single
            // error logged at the end.
            count = 0;
        }
        *counts[i] = count;
    }
    if (faulty) {
        platform::Log::Error("Could not deserialize LootboxesData \"" + data + "\". (One of the values is not an integer");
    }
}

std::string LootboxesDataProvider::Serialize() {
    return std::to_string(normalLootboxes.Get()) + ":" + std::to_string(epicLootboxes.Get()) + ":" +
           std::to_string(legendaryLootboxes.Get());
}

void LootboxesDataProvider::Write(LootboxType type, int value) {
    // All three counts are stored together, so the other two must be loaded first or their stored
    // values would be overwritten.
    EnsureInitialized();
    engine::EngineStatic<int>& field =
        type == LootboxType::Normal ? normalLootboxes : type == LootboxType::Epic ? epicLootboxes : legendaryLootboxes;
    field = std::max(0, value);
    // Listeners run before the string is stored and already read the new count from memory. The
    // event is raised even when the value stays the same.
    OnLootboxAmountChanged.Invoke(type);
    platform::PlayerPrefs::SetString(PlayerPrefKeys::LOOTBOXES_AMOUNTS, Serialize());
}

int LootboxesDataProvider::NormalLootboxes() {
    EnsureInitialized();
    return normalLootboxes;
}

int LootboxesDataProvider::EpicLootboxes() {
    EnsureInitialized();
    return epicLootboxes;
}

int LootboxesDataProvider::LegendaryLootboxes() {
    EnsureInitialized();
    return legendaryLootboxes;
}

void LootboxesDataProvider::SetNormalLootboxes(int value) { Write(LootboxType::Normal, value); }
void LootboxesDataProvider::SetEpicLootboxes(int value) { Write(LootboxType::Epic, value); }
void LootboxesDataProvider::SetLegendaryLootboxes(int value) { Write(LootboxType::Legendary, value); }

int LootboxesDataAccessor::GetAvailableLootboxesAmount(LootboxType type) {
    switch (type) {
        case LootboxType::Normal: return LootboxesDataProvider::NormalLootboxes();
        case LootboxType::Epic: return LootboxesDataProvider::EpicLootboxes();
        default: return LootboxesDataProvider::LegendaryLootboxes();
    }
}

void LootboxesDataAccessor::SetAvailableLootboxesAmount(LootboxType type, int newValue) {
    switch (type) {
        case LootboxType::Normal: LootboxesDataProvider::SetNormalLootboxes(newValue); break;
        case LootboxType::Epic: LootboxesDataProvider::SetEpicLootboxes(newValue); break;
        default: LootboxesDataProvider::SetLegendaryLootboxes(newValue); break;
    }
}

void LootboxesDataAccessor::IncreaseLootboxAmount(LootboxType type, int amount) {
    SetAvailableLootboxesAmount(type, GetAvailableLootboxesAmount(type) + amount);
}

void LootboxesDataAccessor::ReduceLootboxAmount(LootboxType type, int amount) {
    // Taking more than is there ends at 0, because Write limits the value: 1 minus 3 stores 0.
    SetAvailableLootboxesAmount(type, GetAvailableLootboxesAmount(type) - amount);
}

}  // namespace Lootboxes
