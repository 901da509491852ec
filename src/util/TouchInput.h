#pragma once

#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "engine/Input.h"
#include "engine/Math.h"

struct TouchInputEvent {
    engine::Vector2 touchPosition;  // screen pixels
    engine::TouchPhase touchPhase = engine::TouchPhase::Began;
};

// Reports the first finger on a phone, or the mouse on the desktop as if it were a finger.
class TouchInput : public engine::ComponentOf<TouchInput> {
public:
    inline static engine::StaticEvent<TouchInputEvent> OnTouch;

    bool mouseIsDown = false;
    engine::Vector2 lastMousePosition;

    void HandleTouch(engine::Vector2 point, engine::TouchPhase phase);
    // Phones report their touches; the desktop build reports the mouse.
    static bool IsTouchPlatform();

protected:
    void Update() override;

private:
    void ReportMouse();
};
