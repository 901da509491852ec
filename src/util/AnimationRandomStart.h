#pragma once

#include <string>

#include "engine/Component.h"

// Starts its object's animation state at a random point of the loop, so that copies of one
// looping animation do not move in step.
class AnimationRandomStart : public engine::ComponentOf<AnimationRandomStart> {
public:
    std::string animName;

protected:
    void Awake() override;
};
