#pragma once

#include <array>

#include "engine/Math.h"

namespace engine {
class RectTransform;
class Transform;
namespace ui {
class ScrollRect;
}
}  // namespace engine

// Scrolling a list so that one of its elements comes into view.
class ScrollRectExtension {
public:
    ScrollRectExtension() = delete;

    // An axis-aligned box.
    struct Bounds {
        engine::Vector3 min;
        engine::Vector3 max;
        engine::Vector3 Center() const { return (min + max) * 0.5f; }
        engine::Vector3 Size() const { return max - min; }
    };

    // Scratch space of the corner walks, shared by every call.
    inline static std::array<engine::Vector3, 4> corners{};

    // The box, in the target's local space, around the source's four world corners; an empty
    // box at the origin without a source.
    static Bounds TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target);
    // distance ÷ (content size − viewport size) on that axis (0 x, 1 y); 0 when the content is
    // exactly as large as the viewport, where there is nothing to scroll.
    static float NormalizeScrollDistance(const engine::ui::ScrollRect& scrollRect, int axis, float distance);
    static void ScrollElementToCenter(engine::ui::ScrollRect& scrollRect, const engine::RectTransform& element);
    // The element's top edge meets the viewport's top edge, as far as the list allows.
    static void ScrollElementToTopOfView(engine::ui::ScrollRect& scrollRect, const engine::RectTransform& element);
};
