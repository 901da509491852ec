#pragma once

#include "ui/StandardPopup.h"

// The older two-button conflict question; nothing in the game opens it, a scene may.
class SaveGameConflictPopup : public engine::ComponentOf<SaveGameConflictPopup, StandardPopup> {
public:
    void UseLocalSaveButtonPressed();
    void UseCloudSaveButtonPressed();
};
