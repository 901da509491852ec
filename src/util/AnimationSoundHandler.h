#pragma once

#include <string>

#include "engine/Component.h"

// Plays a sound on behalf of a scene animation's events.
class AnimationSoundHandler : public engine::ComponentOf<AnimationSoundHandler> {
public:
    enum class SoundID : int { newItem = 0, newCoinUnlock = 1, minerUnlock = 2, cardFlip = 3, cardDrop = 4 };

    // The item of that id; nothing for a value outside the enumeration.
    static std::string ItemFor(SoundID soundID);
    void PlaySound(SoundID soundID);
};
