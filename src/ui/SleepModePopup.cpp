/*
 * Waking restarts the sleep timer, then closes the cover.
 */
#include "ui/SleepModePopup.h"

#include "core/GameCore.h"

void SleepModePopup::OnWakeUp() {
    if (GameCore::instance != nullptr) {
        GameCore::instance->ResetSleepModeTimer();
    }
    Hide();
}
