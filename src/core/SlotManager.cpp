/*
 * Maps player levels to world items and decides which of them are visible. SetItems supplies the
 * lists, then Init joins them in kUnlockOrder into unlockList_, where an item's index is the
 * player level that unlocks it, and notes where each set starts. Showing and hiding a set go
 * through UnlockedItems, which cuts the set off at VisibleLimit. A change of SetItems reaches the
 * unlock list only through another Init.
 */
#include "core/SlotManager.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "core/SlotModel.h"
#include "engine/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {

using Keys = PlayerPrefKeys;

// Without a game core or player data the level counts as 0, which keeps the visible limit at the
// first item or below.
int PlayerLevel() {
    const GameCore* core = GameCore::instance;
    return core != nullptr && core->playerData ? core->playerData->level : 0;
}

void SceneError(const std::string& message) { platform::Log::Error("Scene error: " + message); }

}  // namespace

// Init indexes this table with the SetIDs value, so its order must follow the enumeration, not
// kUnlockOrder.
const std::array<const char*, SlotManager::kSetCount> SlotManager::kSetFields = {
    "itemsDesert", "itemsSuburb", "itemsLuxury1", "itemsLuxury2", "itemsLuxury3", "itemsEmpire",
    "itemsBeach",  "itemsSpace",  "itemsYacht",   "itemsChateau", "itemsHollywood", "itemsRome",
    "itemsCastle", "itemsUnderwater", "itemsMoonBase", "itemsMarsBase",
};

void SlotManager::SetItems(SetIDs id, const std::vector<SlotModel*>& items) {
    std::vector<engine::Ref<SlotModel>>& refs = setModels_[id];
    refs.assign(items.begin(), items.end());
}

// With player level 7 and a stored highest level of 5 the limit is 5, so the items at indices 6
// and 7 stay out of ShowSet until the stored value rises.
int SlotManager::VisibleLimit() {
    return std::min(PlayerLevel(), platform::PlayerPrefs::GetInt(Keys::HighestLevelEver));
}

void SlotManager::Init() {
    unlockList_.clear();
    setIDOffsets_.clear();
    for (const SetIDs set : kUnlockOrder) {
        const std::string name = kSetFields[static_cast<std::size_t>(set)];
        std::vector<engine::Ref<SlotModel>>& items = setModels_[set];
        // Missing items go before any index is assigned, so they take up no player level: if one
        // of seven items in the first set is missing, the second set starts at 6 instead of 7.
        std::erase_if(items, [&name](const engine::Ref<SlotModel>& item) {
            if (item) return false;
            SceneError("world set " + name + " names a missing item");
            return true;
        });
        // A set skipped here gets no offset, and through SetOffset the other methods treat it as
        // having nothing to unlock.
        if (items.empty()) {
            SceneError("world set " + name + " has no items");
            continue;
        }
        // The first item's parent stands for the whole set. An item under another parent is logged
        // but still joins the unlock list.
        engine::GameObject* root = items.front()->gameObject().Parent();
        setIDOffsets_[set] = static_cast<int>(unlockList_.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i]->gameObject().Parent() != root) {
                SceneError("world set " + name + ": item " + items[i]->gameObject().Name() + " is not under the set's root");
            }
            items[i]->isNewSet = i == 0;
            unlockList_.push_back(Entry{items[i], i == 0});
        }
        if (root != nullptr) {
            root->SetActive(true);
        }
    }
    // Each item records its designed scale before the first animation can change it.
    for (const Entry& entry : unlockList_) {
        entry.item->Init();
    }
    HideAll();
    const int limit = VisibleLimit();
    SetIDs visible = SetIDs::Desert;
    // Offsets grow along the unlock order, so the last match is the furthest set reached: with
    // offsets 0, 7 and 12 and a limit of 8, the second set is shown.
    for (const SetIDs set : kUnlockOrder) {
        const auto offset = SetOffset(set);
        if (offset && *offset <= limit) {
            visible = set;
        }
    }
    ShowSet(visible, true);
}

// An empty result means the set has no place in the unlock list, which differs from offset 0, the
// start of the list.
std::optional<int> SlotManager::SetOffset(SetIDs id) const {
    const auto found = setIDOffsets_.find(id);
    if (found == setIDOffsets_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<SlotModel*> SlotManager::Items(SetIDs id) const {
    std::vector<SlotModel*> items;
    const auto found = setModels_.find(id);
    if (found == setModels_.end()) {
        return items;
    }
    for (const engine::Ref<SlotModel>& item : found->second) {
        if (item) items.push_back(item.Get());
    }
    return items;
}

SlotModel* SlotManager::GetItem(int playerLevel) const {
    if (playerLevel < 0 || playerLevel >= GetUnlockTotalCount()) {
        platform::Log::Error("No world item for player level " + std::to_string(playerLevel));
        return nullptr;
    }
    // Empty only once the scene is going away.
    return unlockList_[static_cast<std::size_t>(playerLevel)].item.Get();
}

// Goes by the level alone: neither the visible limit nor the currently visible set is consulted.
bool SlotManager::UnlockItem(int playerLevel) {
    SlotModel* item = GetItem(playerLevel);
    if (item == nullptr) {
        return false;
    }
    item->gameObject().SetActive(true);
    item->AnimateIn();
    return true;
}

void SlotManager::UnlockSet(int playerLevel) {
    for (const SetIDs set : kUnlockOrder) {
        // Only the level that starts a set matches, and a set without an offset equals no level.
        // With offsets 0, 7 and 12, level 7 changes the set and level 8 does nothing.
        if (SetOffset(set) == playerLevel) {
            // Has to come before ShowSet, which overwrites currentVisibleSetID.
            HideSet(currentVisibleSetID, false);
            ShowSet(set, false);
        }
    }
}

std::vector<SlotModel*> SlotManager::UnlockedItems(SetIDs id) const {
    std::vector<SlotModel*> unlocked;
    const auto offset = SetOffset(id);
    if (!offset) {
        return unlocked;
    }
    const int limit = VisibleLimit();
    const std::vector<SlotModel*> items = Items(id);
    // With offset 7 and limit 9, the items at positions 0, 1 and 2 pass. Position plus offset
    // equals the unlock index because Init removed missing items from the same list.
    for (std::size_t i = 0; i < items.size() && *offset + static_cast<int>(i) <= limit; ++i) {
        unlocked.push_back(items[i]);
    }
    return unlocked;
}

// Makes the set current even when none of its items is within the limit yet, and leaves hiding the
// previous set to the caller.
void SlotManager::ShowSet(SetIDs id, bool instant) {
    currentVisibleSetID = id;
    for (SlotModel* item : UnlockedItems(id)) {
        item->gameObject().SetActive(true);
        if (instant) {
            item->AnimateInInstant();
        } else {
            item->AnimateIn();
        }
    }
}

// Reaches only items within the present limit. If the player level has dropped since they were
// shown, the items above it stay visible, and HideAll is needed instead.
void SlotManager::HideSet(SetIDs id, bool instant) {
    for (SlotModel* item : UnlockedItems(id)) {
        if (instant) {
            item->gameObject().SetActive(false);
        } else {
            item->AnimateOut();
        }
    }
}

void SlotManager::SwapSets(SetIDs newSetID) {
    HideSet(currentVisibleSetID, false);
    ShowSet(newSetID, false);
}

void SlotManager::HideAll() {
    for (const Entry& entry : unlockList_) {
        if (entry.item) {
            entry.item->gameObject().SetActive(false);
        }
    }
}

void SlotManager::Reset() {
    // The limit has already fallen with the player level, so HideSet would miss the higher items
    // of the old set.
    HideAll();
    ShowSet(SetIDs::Desert, false);
}

void SlotManager::DebugShowSet(SetIDs id) {
    const auto offset = SetOffset(id);
    GameCore* core = GameCore::instance;
    if (!offset || core == nullptr || !core->playerData) {
        return;
    }
    core->playerData->SetPlayerLevel(*offset);
    // The limit is the lower of both levels, so both are set. It then equals the set's offset, and
    // ShowSet shows just the set's first item.
    platform::PlayerPrefs::SetInt(Keys::HighestLevelEver, *offset);
    HideAll();
    ShowSet(id, true);
}

void SlotManager::DebugReloadSet() {
    HideAll();
    ShowSet(currentVisibleSetID, true);
}

// Steps through the list with its own counter, apart from the player level. As testLevel starts at
// 0, the first call unlocks the item at index 1.
void SlotManager::NextItem() {
    testLevel += 1;
    UnlockItem(testLevel);
}
