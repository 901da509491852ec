#pragma once

#include "engine/EventSystem.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Finds what a press lands on, as a player sees it: canvases from the top layer down, within a
// canvas the widget drawn last first; the first raycast-target visual hit decides, and the press
// goes to the nearest pointer target on that visual's object or above it. A visual without a
// target above swallows the press (a popup's backdrop). Where no canvas widget is hit, pointer
// targets outside canvases are tried by the event system's own rule.
class UiRaycaster {
public:
    // Makes this the event system's raycaster (installed by every canvas as it awakes).
    static void Install(EventSystem& events);
    static IPointerTarget* Raycast(Vector2 screenPosition);
    // The object of the topmost raycast-target visual at the point, or nullptr.
    static GameObject* HitObject(Vector2 screenPosition);
};

}  // namespace engine::ui
