#include "core/SlotManager.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {

using Keys = PlayerPrefKeys;

int PlayerLevel() {
    const GameCore* core = GameCore::instance;
    return core != nullptr && core->playerData ? core->playerData->level : 0;
}

}  // namespace

void SlotManager::SetItems(SetIDs id, std::vector<SlotModel> items) { setModels_[id] = std::move(items); }

int SlotManager::VisibleLimit() {
    return std::min(PlayerLevel(), platform::PlayerPrefs::GetInt(Keys::HighestLevelEver));
}

void SlotManager::Init() {
    unlockList_.clear();
    setIDOffsets_.clear();
    for (const SetIDs set : kUnlockOrder) {
        std::vector<SlotModel>& items = setModels_[set];
        if (items.empty()) {
            platform::Log::Error("Scene error: world set " + std::to_string(static_cast<int>(set)) + " has no items");
            continue;
        }
        setIDOffsets_[set] = static_cast<int>(unlockList_.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i].isNewSet = i == 0;
            unlockList_.push_back(Entry{set, i});
        }
    }
    HideAll();
    const int limit = VisibleLimit();
    SetIDs visible = SetIDs::Desert;
    for (const SetIDs set : kUnlockOrder) {
        const auto offset = SetOffset(set);
        if (offset && *offset <= limit) {
            visible = set;
        }
    }
    ShowSet(visible, true);
}

std::optional<int> SlotManager::SetOffset(SetIDs id) const {
    const auto found = setIDOffsets_.find(id);
    if (found == setIDOffsets_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<SlotManager::SlotModel> SlotManager::Items(SetIDs id) const {
    const auto found = setModels_.find(id);
    return found == setModels_.end() ? std::vector<SlotModel>{} : found->second;
}

SlotManager::SlotModel& SlotManager::ItemAt(int unlockIndex) {
    const Entry& entry = unlockList_[static_cast<std::size_t>(unlockIndex)];
    return setModels_[entry.set][entry.index];
}

const SlotManager::SlotModel* SlotManager::GetItem(int playerLevel) const {
    if (playerLevel < 0 || playerLevel >= GetUnlockTotalCount()) {
        platform::Log::Error("No world item for player level " + std::to_string(playerLevel));
        return nullptr;
    }
    const Entry& entry = unlockList_[static_cast<std::size_t>(playerLevel)];
    return &setModels_.at(entry.set)[entry.index];
}

bool SlotManager::UnlockItem(int playerLevel) {
    if (GetItem(playerLevel) == nullptr) {
        return false;
    }
    SlotModel& item = ItemAt(playerLevel);
    item.shown = true;
    item.appearance = Appearance::GrowIn;
    return true;
}

void SlotManager::UnlockSet(int playerLevel) {
    for (const SetIDs set : kUnlockOrder) {
        if (SetOffset(set) == playerLevel) {
            HideSet(currentVisibleSetID, false);
            ShowSet(set, false);
        }
    }
}

void SlotManager::SetUnlockedItems(SetIDs id, Appearance appearance) {
    const auto offset = SetOffset(id);
    if (!offset) {
        return;
    }
    const int limit = VisibleLimit();
    std::vector<SlotModel>& items = setModels_[id];
    for (std::size_t i = 0; i < items.size() && *offset + static_cast<int>(i) <= limit; ++i) {
        items[i].shown = appearance != Appearance::Hidden;
        items[i].appearance = appearance;
    }
}

void SlotManager::ShowSet(SetIDs id, bool instant) {
    currentVisibleSetID = id;
    SetUnlockedItems(id, instant ? Appearance::Instant : Appearance::GrowIn);
}

// Hidden at once either way: the animated hide only stops the item's tweens first.
void SlotManager::HideSet(SetIDs id, bool /*instant*/) { SetUnlockedItems(id, Appearance::Hidden); }

void SlotManager::SwapSets(SetIDs newSetID) {
    HideSet(currentVisibleSetID, false);
    ShowSet(newSetID, false);
}

void SlotManager::HideAll() {
    for (int i = 0; i < GetUnlockTotalCount(); ++i) {
        SlotModel& item = ItemAt(i);
        item.shown = false;
        item.appearance = Appearance::Hidden;
    }
}

void SlotManager::Reset() {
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
    platform::PlayerPrefs::SetInt(Keys::HighestLevelEver, *offset);
    HideAll();
    ShowSet(id, true);
}

void SlotManager::DebugReloadSet() {
    HideAll();
    ShowSet(currentVisibleSetID, true);
}
