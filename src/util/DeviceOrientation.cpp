/*
 * Compares screen width with height on each update and announces a changed orientation; a square
 * screen keeps the previous one.
 */
#include "util/DeviceOrientation.h"

#include "engine/ui/Screen.h"

void DeviceOrientation::Update() {
    const int width = engine::ui::Screen::Width();
    const int height = engine::ui::Screen::Height();
    if (width > height) {
        Become(Landscape);
    } else if (height > width) {
        Become(Portrait);
    }
}

void DeviceOrientation::Become(const std::string& orientation) {
    if (currentOrientation_ != orientation && OrientationChangedEvent.ListenerCount() > 0) {
        OrientationChangedEvent.Invoke(orientation);
    }
    // Stored even without listeners, so one added later hears only of the next change.
    currentOrientation_ = orientation;
}
