/*
 * Converts an element's place in the viewport's local space into a vertical normalized scroll
 * position. Both scroll methods box the element with TransformBoundsTo, derive a distance from it,
 * turn that into a fraction of the scrollable room with NormalizeScrollDistance, and subtract it
 * from the current position, clamped to 0..1. Each TransformBoundsTo call overwrites the shared
 * corners, so callers keep the returned box instead.
 */
#include "util/ScrollRectExtension.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

float Axis(engine::Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }

// The viewport's centre and height, in its own space.
struct ViewArea {
    engine::Vector2 center;
    float height = 0.0f;
};
ViewArea AreaOf(const engine::ui::ScrollRect& scrollRect) {
    const engine::Rect rect = scrollRect.Viewport().GetRect();
    return {rect.Center(), rect.height};
}

}  // namespace

ScrollRectExtension::Bounds ScrollRectExtension::TransformBoundsTo(const engine::RectTransform* source,
                                                                  const engine::Transform& target) {
    if (source == nullptr) return {};
    corners = source->GetWorldCorners();
    constexpr float big = std::numeric_limits<float>::max();
    // Starts inside out, so the first corner replaces every limit and the box never includes the
    // origin by accident.
    Bounds box{{big, big, big}, {-big, -big, -big}};
    for (const engine::Vector3& corner : corners) {
        const engine::Vector3 p = target.InverseTransformPoint(corner);
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
    }
    return box;
}

float ScrollRectExtension::NormalizeScrollDistance(const engine::ui::ScrollRect& scrollRect, int axis, float distance) {
    const engine::RectTransform& viewport = scrollRect.Viewport();
    const engine::Vector2 viewSize = viewport.GetRect().Size();
    const Bounds content = TransformBoundsTo(scrollRect.Content(), viewport.transform());
    // A content 1000 high in a viewport of 400 leaves room 600, so a distance of 150 becomes 0.25.
    // The size is measured in viewport space, which takes the content's scale into account.
    const float room = Axis(content.Size(), axis) - (axis == 0 ? viewSize.x : viewSize.y);
    if (std::abs(room) < 1e-4f) return 0.0f;
    return distance / room;
}

void ScrollRectExtension::ScrollElementToCenter(engine::ui::ScrollRect& scrollRect, const engine::RectTransform& element) {
    const ViewArea view = AreaOf(scrollRect);
    const Bounds box = TransformBoundsTo(&element, scrollRect.Viewport().transform());
    // Positive when the element lies below the centre, which lowers the scroll position. With the
    // centre at 0, the element at -150 and room 600, a position of 0.75 becomes 0.5.
    const float distance = view.center.y - box.Center().y;
    const float position = scrollRect.VerticalNormalizedPosition() - NormalizeScrollDistance(scrollRect, 1, distance);
    scrollRect.SetVerticalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
}

void ScrollRectExtension::ScrollElementToTopOfView(engine::ui::ScrollRect& scrollRect,
                                                   const engine::RectTransform& element) {
    const ViewArea view = AreaOf(scrollRect);
    const Bounds box = TransformBoundsTo(&element, scrollRect.Viewport().transform());
    // The two halves turn a centre distance into a top edge distance. For a view 400 high centred
    // on 0 and an element 100 high centred on -150, 150 + 200 - 50 = 300, which is the way from
    // its top at -100 to the view's top at 200.
    const float distance = view.center.y - box.Center().y + view.height * 0.5f - box.Size().y * 0.5f;
    const float position = scrollRect.VerticalNormalizedPosition() - NormalizeScrollDistance(scrollRect, 1, distance);
    scrollRect.SetVerticalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
}
