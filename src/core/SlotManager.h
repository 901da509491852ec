#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class SlotModel;

// The world property sets on the home screen: sixteen sets of world items (scene data), unlocked
// one item per player level in a fixed set order; one set is visible at a time. Each item is a
// SlotModel on a child of its set's root object.
class SlotManager : public engine::ComponentOf<SlotManager> {
public:
    enum class SetIDs {
        Desert = 0, Suburb, Luxury1, Luxury2, Luxury3, Empire, Beach, Space, Yacht, Chateau,
        Hollywood, Rome, Castle, Underwater, MoonBase, MarsBase,
    };
    // Not used by the game; kept with the sets they were drawn for.
    enum class SlotIDs { Ground = 0, House, Car, Big_1, Big_2, Small_1, Small_2 };
    enum class GroundIDs { Desert = 0, Grass, Miami, California, Beach, Space };

    static constexpr int kSetCount = 16;
    // The order in which the sets unlock (not the enumeration order).
    static constexpr std::array<SetIDs, kSetCount> kUnlockOrder = {
        SetIDs::Desert, SetIDs::Suburb,  SetIDs::Luxury1,   SetIDs::Beach,  SetIDs::Luxury2,    SetIDs::Yacht,
        SetIDs::Luxury3, SetIDs::Empire, SetIDs::Space,     SetIDs::Chateau, SetIDs::Hollywood, SetIDs::Rome,
        SetIDs::Castle,  SetIDs::Underwater, SetIDs::MoonBase, SetIDs::MarsBase,
    };
    // The scene-data field of each set's item list ("itemsDesert", ...), in enumeration order.
    static const std::array<const char*, kSetCount> kSetFields;

    // The items of one set in their order within the set (scene data).
    void SetItems(SetIDs id, const std::vector<SlotModel*>& items);

    // Builds the unlock list and shows the set that the player level and the highest level ever
    // presented (the stored "HighestLevelEver") call for. Scene mistakes (a set without items, a
    // missing item, items of one set under different roots) are logged as scene errors; an empty
    // set is left out of the unlock order.
    void Init();
    int GetUnlockTotalCount() const { return static_cast<int>(unlockList_.size()); }
    // The item unlocked at that player level, or nothing (logged) for a level outside the list.
    SlotModel* GetItem(int playerLevel) const;
    // Shows and grows in the item of that level; a level outside the list is refused (logged).
    bool UnlockItem(int playerLevel);
    // When a set starts at that level, hides the visible set and shows that one.
    void UnlockSet(int playerLevel);
    void ShowSet(SetIDs id, bool instant);
    void HideSet(SetIDs id, bool instant);
    void SwapSets(SetIDs newSetID);
    // After the player level went back to 0: everything hidden, the desert grows in again.
    void Reset();

    // Developer operations.
    void DebugShowSet(SetIDs id);
    void DebugReloadSet();
    void NextItem();

    SetIDs currentVisibleSetID = SetIDs::Desert;
    int testLevel = 0;
    std::optional<int> SetOffset(SetIDs id) const;
    // The items of a set (empty for a set without items).
    std::vector<SlotModel*> Items(SetIDs id) const;

private:
    struct Entry {
        engine::Ref<SlotModel> item;
        bool first = false;
    };
    // Items of the visible set up to this unlock index are shown: the lower of the player level
    // and the highest level ever presented.
    static int VisibleLimit();
    void HideAll();
    // Items of the set whose unlock index is within the visible limit.
    std::vector<SlotModel*> UnlockedItems(SetIDs id) const;

    std::map<SetIDs, std::vector<engine::Ref<SlotModel>>> setModels_;
    std::vector<Entry> unlockList_;
    std::map<SetIDs, int> setIDOffsets_;
};
