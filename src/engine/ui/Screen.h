#pragma once

namespace engine::ui {

// The size of the drawing surface in pixels. The window back end keeps it current; headless
// runs and tests set it themselves. There is one display per process, like the window.
class Screen {
public:
    static int Width();
    static int Height();
    // Sizes below one pixel are raised to one, so that scale factors never divide by zero.
    static void SetSize(int width, int height);
};

}  // namespace engine::ui
