#pragma once

#include "ui/StandardPopup.h"

// The cover the game core shows after two minutes without a touch; production and auto-tap
// income stand still until the player wakes the game through it.
class SleepModePopup : public engine::ComponentOf<SleepModePopup, StandardPopup> {
public:
    // Bound to the cover's button.
    void OnWakeUp();
};
