/*
 * Reads and writes the size held by the current engine, so nothing is cached between calls.
 */
#include "engine/ui/Screen.h"

#include "engine/Engine.h"

namespace engine::ui {

int Screen::Width() { return Engine::Current().GetScreenSize().width; }
int Screen::Height() { return Engine::Current().GetScreenSize().height; }

void Screen::SetSize(int width, int height) { Engine::Current().SetScreenSize({width, height}); }

}  // namespace engine::ui
