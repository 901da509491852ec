#include "util/TouchInput.h"

#include <SDL.h>

#include <string_view>

bool TouchInput::IsTouchPlatform() {
    const std::string_view platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS";
}

void TouchInput::HandleTouch(engine::Vector2 point, engine::TouchPhase phase) {
    if (!IsTouchPlatform()) lastMousePosition = point;
    if (OnTouch.ListenerCount() > 0) OnTouch.Invoke(TouchInputEvent{point, phase});
}

void TouchInput::Update() {
    if (!IsTouchPlatform()) {
        ReportMouse();
        return;
    }
    if (engine::Input::TouchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    HandleTouch(touch.position, touch.phase);
}

// The mouse is the desktop's one pointer. "Held" means held since an earlier frame: the frame
// the button goes down reports only began and the frame it comes up only ended, so a press
// reads began, then stationary or moved, then ended.
void TouchInput::ReportMouse() {
    const bool present = engine::Input::TouchCount() > 0;
    const engine::Touch mouse = engine::Input::GetTouch(0);
    const bool wentDown = present && mouse.phase == engine::TouchPhase::Began;
    const bool wentUp = present && (mouse.phase == engine::TouchPhase::Ended || mouse.phase == engine::TouchPhase::Canceled);
    if (mouseIsDown && present && !wentDown && !wentUp) {
        HandleTouch(mouse.position,
                    mouse.position == lastMousePosition ? engine::TouchPhase::Stationary : engine::TouchPhase::Moved);
        return;
    }
    if (wentDown && !mouseIsDown) {
        mouseIsDown = true;
        HandleTouch(mouse.position, engine::TouchPhase::Began);
    } else if (mouseIsDown && (wentUp || !present)) {
        // A release the back end lost still ends the press, where the mouse was last seen.
        mouseIsDown = false;
        HandleTouch(present ? mouse.position : lastMousePosition, engine::TouchPhase::Ended);
    }
}
