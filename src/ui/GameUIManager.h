#pragma once

class GeneratorsPopUpUIManager;
class NavUI;
class PlayerData;

// Still to be completed: the registry of every screen and popup. For now only the windows the
// economy and the game core talk to; each may be absent (no scene in tests), and callers check.
class GameUIManager {
public:
    GeneratorsPopUpUIManager* genUI = nullptr;
    NavUI* navUI = nullptr;

    // Still to be completed: sets every screen up from the player's record.
    void InitUI(PlayerData* /*playerData*/) { ++initCount; }
    // Still to be completed: true while any of the 17 windows is active.
    bool IsPopupOpen() const { return false; }
    // Still to be completed: the sleep-mode cover (shows its object with the popup entrance).
    void ShowSleepModePopup() { ++sleepModePopupShows; }
    // Still to be completed: slide the bottom navigation in or out.
    void Show() { navigationShown = true; }
    void Hide() { navigationShown = false; }

    int initCount = 0;
    int sleepModePopupShows = 0;
    bool navigationShown = true;
};
