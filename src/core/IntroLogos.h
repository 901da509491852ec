#pragma once

#include "engine/Event.h"

// Still to be completed: the start-up logo sequence. Until it stands, only its event exists,
// so that the tall-screen adapters can listen for the moment the logos make way for the game.
class IntroLogos {
public:
    inline static engine::Event<> OnHideLogos;
    // Set once the logos have been shown in this process (a reload shows the short sequence).
    inline static bool wasShown = false;
};
