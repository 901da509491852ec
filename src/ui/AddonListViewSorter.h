#pragma once

#include <memory>
#include <vector>

class Addon;

// Which buttons an add-on row shows.
struct AddonItemUIDisplayInfo {
    bool ShowAssignButton = false;
    bool ShowRecycleButton = false;
    bool ShowUnassignButton = false;
};

// A row configuration plus which add-ons a list shows.
struct AddonListViewDisplayInfo : AddonItemUIDisplayInfo {
    bool OnlyShowUnassignedAddons = false;

    static AddonListViewDisplayInfo CreateAssignToGenerator();
    static AddonListViewDisplayInfo CreateShowAllAddons();
};

// Legendary first, then by name, then assigned before unassigned; equal add-ons keep their
// inventory order. Names compare the same on every machine: letters without regard to case,
// then byte by byte, never by the system's locale.
class AddonListViewSorter {
public:
    static std::vector<std::shared_ptr<Addon>> Sort(const std::vector<std::shared_ptr<Addon>>& addons);

    AddonListViewSorter() = delete;
};
