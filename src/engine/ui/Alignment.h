#pragma once

#include "engine/Math.h"

namespace engine::ui {

// Where text sits in its rectangle, and where a layout group puts its children when they do
// not fill it.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// The anchor as a fraction of the rectangle: x 0 left .. 1 right, y 0 bottom .. 1 top.
constexpr Vector2 AnchorFraction(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    const float x = static_cast<float>(index % 3) * 0.5f;
    const float y = 1.0f - static_cast<float>(index / 3) * 0.5f;
    return {x, y};
}

}  // namespace engine::ui
