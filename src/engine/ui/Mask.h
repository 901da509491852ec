#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

struct DrawContext;

// Clips everything below its object to its rectangle (the screen box around it): nothing
// outside shows, and no press outside reaches the widgets below.
class Mask : public ComponentOf<Mask> {
public:
    Rect ClipBox(const DrawContext& context) const;
};

}  // namespace engine::ui
