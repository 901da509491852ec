#pragma once

class GeneratorsPopUpUIManager;
class NavUI;

// Still to be completed: the registry of every screen and popup. For now only the windows the
// economy talks to; each may be absent (no scene in tests), and callers check.
class GameUIManager {
public:
    GeneratorsPopUpUIManager* genUI = nullptr;
    NavUI* navUI = nullptr;
};
