#pragma once

#include "engine/ui/DrawList.h"

namespace engine::ui {

// Builds the frame's UI geometry from every active canvas, bottom layer first: canvases are
// sized and laid out (once per frame), then each visual appends what it draws. Needs no window.
void BuildDrawList(DrawList& out);

}  // namespace engine::ui
