#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The world property sets: sixteen sets of world items, unlocked one item per player level in a
// fixed set order; one set is visible at a time. This is the model: which items exist, which
// are shown and how each last appeared. The drawing reads it (and grows items in) on its own.
class SlotManager {
public:
    enum class SetIDs {
        Desert = 0, Suburb, Luxury1, Luxury2, Luxury3, Empire, Beach, Space, Yacht, Chateau,
        Hollywood, Rome, Castle, Underwater, MoonBase, MarsBase,
    };
    static constexpr int kSetCount = 16;
    // The order in which the sets unlock (not the enumeration order).
    static constexpr std::array<SetIDs, kSetCount> kUnlockOrder = {
        SetIDs::Desert, SetIDs::Suburb,  SetIDs::Luxury1,   SetIDs::Beach,  SetIDs::Luxury2,    SetIDs::Yacht,
        SetIDs::Luxury3, SetIDs::Empire, SetIDs::Space,     SetIDs::Chateau, SetIDs::Hollywood, SetIDs::Rome,
        SetIDs::Castle,  SetIDs::Underwater, SetIDs::MoonBase, SetIDs::MarsBase,
    };

    // How an item came into view last: at once (start-up, set swaps done without animation) or
    // growing in.
    enum class Appearance { Hidden, Instant, GrowIn };

    // One world item.
    struct SlotModel {
        std::string displayName;
        std::string characterText;
        bool isNewSet = false;
        bool shown = false;
        Appearance appearance = Appearance::Hidden;
    };

    // The items of one set in their order within the set (scene data).
    void SetItems(SetIDs id, std::vector<SlotModel> items);

    // Builds the unlock list and shows the set that the player level and the highest level ever
    // presented (the stored "HighestLevelEver") call for. A set without items is logged as a
    // scene error and left out.
    void Init();
    int GetUnlockTotalCount() const { return static_cast<int>(unlockList_.size()); }
    // The item unlocked at that player level, or nothing (logged) for a level outside the list.
    const SlotModel* GetItem(int playerLevel) const;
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

    SetIDs currentVisibleSetID = SetIDs::Desert;
    std::optional<int> SetOffset(SetIDs id) const;
    // The items of a set with their current state (empty for a set without items).
    std::vector<SlotModel> Items(SetIDs id) const;

private:
    struct Entry {
        SetIDs set;
        std::size_t index;  // within the set
    };
    SlotModel& ItemAt(int unlockIndex);
    // Items of the visible set up to this unlock index are shown: the lower of the player level
    // and the highest level ever presented.
    static int VisibleLimit();
    void HideAll();
    // The set's items up to the visible limit take this appearance.
    void SetUnlockedItems(SetIDs id, Appearance appearance);

    std::map<SetIDs, std::vector<SlotModel>> setModels_;
    std::vector<Entry> unlockList_;
    std::map<SetIDs, int> setIDOffsets_;
};
