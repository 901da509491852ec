#pragma once

#include "engine/ui/DrawList.h"

namespace engine::ui {

// Builds the frame's UI geometry from every active canvas, bottom layer first: canvases are
// sized and laid out (once per frame), then each visual appends what it draws. Canvases with a
// target texture form that texture's pass instead of the screen's commands. Needs no window.
void BuildDrawList(DrawList& out);

}  // namespace engine::ui
