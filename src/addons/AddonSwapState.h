#pragma once

#include "engine/EngineStatic.h"
#include "engine/Event.h"

class Generator;

// Whether the miners popup's add-on tab is in swap mode, in which the player moves or swaps
// add-ons between two miners.
class AddonSwapState {
public:
    static bool IsInSwitchmode() { return isInSwitchmode; }
    // Fires the entered or exited event only when the mode changes.
    static void SetIsInSwitchmode(bool on);
    static void Toggle() { SetIsInSwitchmode(!IsInSwitchmode()); }

    // Exchanges the add-ons of two miners; when one of them is empty the other's add-on moves.
    static void SwapAddons(Generator& from, Generator& to);

    static engine::StaticEvent<> EnteredSwitchMode;
    static engine::StaticEvent<> ExitedSwitchMode;

    AddonSwapState() = delete;

private:
    static engine::EngineStatic<bool> isInSwitchmode;
};
