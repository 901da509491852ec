#pragma once

#include <string>
#include <vector>

#include "engine/audio/SoundRecipe.h"

// The game's audio items as the audio toolkit synthesises them: a pitch, waveform and envelope
// of its own for each item named in AudioIDs; engines, sirens and spinning wheels loop until
// stopped; the background music is a soft loop.
class SoundBank {
public:
    struct Item {
        std::string name;
        engine::SoundRecipe sound;
    };

    static const std::vector<Item>& Items();
    // Hands every item to the audio toolkit's back end; call once at start.
    static void DefineAll();
};
