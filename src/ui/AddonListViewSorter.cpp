/*
 * Orders add-ons for display and builds the two ready-made list configurations. Sort works on a
 * copy of the shared pointers, so the caller's vector keeps its order, and its name step goes
 * through CompareNames, which folds case first.
 */
#include "ui/AddonListViewSorter.h"

#include <algorithm>
#include <string>

#include "addons/Addon.h"

namespace {

char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// < 0, 0, > 0 as a before, equal to or after b.
int CompareNames(const std::string& a, const std::string& b) {
    const auto folded = std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return static_cast<unsigned char>(Fold(x)) <=> static_cast<unsigned char>(Fold(y)); });
    if (folded != 0) return folded < 0 ? -1 : 1;
    // Reached when the names differ in case at most: "Chip" and "chip" fold alike, and the plain
    // comparison then puts "Chip" first, since 'C' is 67 and 'c' is 99.
    return a.compare(b);
}

}  // namespace

AddonListViewDisplayInfo AddonListViewDisplayInfo::CreateAssignToGenerator() {
    AddonListViewDisplayInfo info;
    info.ShowAssignButton = true;
    info.OnlyShowUnassignedAddons = true;
    return info;
}

AddonListViewDisplayInfo AddonListViewDisplayInfo::CreateShowAllAddons() {
    AddonListViewDisplayInfo info;
    info.ShowRecycleButton = true;
    info.ShowUnassignButton = true;
    return info;
}

std::vector<std::shared_ptr<Addon>> AddonListViewSorter::Sort(const std::vector<std::shared_ptr<Addon>>& addons) {
    std::vector<std::shared_ptr<Addon>> sorted = addons;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (a->Rarity != b->Rarity) return static_cast<int>(a->Rarity) > static_cast<int>(b->Rarity);
        if (const int names = CompareNames(a->Name, b->Name); names != 0) return names < 0;
        // Two assigned add-ons give false both ways, so they count as equal and stable_sort leaves
        // them in input order.
        return a->GetGenerator() != nullptr && b->GetGenerator() == nullptr;
    });
    return sorted;
}
