#pragma once

#include "engine/Component.h"
#include "engine/EngineStatic.h"

// The tall-screen rule, and the adapter that rescales its object on a tall screen. Every
// adapter applies itself when created and again when the start-up logos make way for the game.
class IPhoneXResize : public engine::ComponentOf<IPhoneXResize> {
public:
    // Developer switch: every screen counts as tall.
    inline static engine::EngineStatic<bool> simulateIPhoneX{false};

    // One side at least twice the other (either orientation), or the switch is on.
    static bool IsLargeScreen();

    float scaleX = 1.0f;
    float scaleY = 1.0f;

    // Local scale becomes (scaleX, scaleY, current z) on a tall screen.
    void ApplyRescaling();

protected:
    void Awake() override;
};
