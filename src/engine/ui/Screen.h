#pragma once

namespace engine::ui {

// The size of the current engine's drawing surface in pixels (Engine::GetScreenSize). The window
// back end keeps it current; headless runs keep the engine's starting size.
class Screen {
public:
    static int Width();
    static int Height();
    // Sizes below one pixel are raised to one, so that scale factors never divide by zero.
    static void SetSize(int width, int height);
};

}  // namespace engine::ui
