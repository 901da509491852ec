#pragma once

#include "engine/Component.h"

// Pins chosen axes of its object's position, every frame and again after every frame, so that
// animations cannot move them.
class ForcePosition : public engine::ComponentOf<ForcePosition> {
public:
    bool x = false;
    bool y = false;
    bool z = false;
    float xPos = 0.0f;
    float yPos = 0.0f;
    float zPos = 0.0f;
    bool LocalPosition = false;  // parent space instead of world space

    void Apply();

protected:
    void Update() override { Apply(); }
    void LateUpdate() override { Apply(); }
};
