/*
 * Turns the four world corners of the object's rectangle into screen points and returns the
 * upright box around them, so a turned rectangle clips to a box larger than itself.
 */
#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiObject.h"

namespace engine::ui {

Rect Mask::ClipBox(const DrawContext& context) const {
    const auto corners = RectOf(gameObject()).GetWorldCorners();
    Vector2 min = context.ToScreen(corners[0]);
    Vector2 max = min;
    for (const Vector3& corner : corners) {
        const Vector2 p = context.ToScreen(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace engine::ui
