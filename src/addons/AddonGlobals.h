#pragma once

// The add-on rules every screen consults.
// Still to be completed: the inventory cap and the rest of the add-on rules.
class AddonGlobals {
public:
    // Player level above 10 or a hype reset done.
    static bool HasPlayerUnlockedAddons();
    static bool HasUserEverCreatedAddon();
    // The components offers made today, kept in the preference store.
    static int DailyComponentOfferPopupCount();
    static void SetDailyComponentOfferPopupCount(int count);

    AddonGlobals() = delete;
};
