/*
 * Creates screen objects, sets their rectangles by anchors and margins, and computes axis-aligned
 * boxes from them.
 */
#include "engine/ui/UiObject.h"

#include <algorithm>

namespace engine::ui {

RectTransform& RectOf(GameObject& object) {
    // An existing rectangle is returned unchanged, so repeated calls do not add a second one.
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

const RectTransform* FindRect(const GameObject& object) { return object.GetComponent<RectTransform>(); }

GameObject& CreateUiObject(std::string name, GameObject* parent) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    RectOf(object);
    return object;
}

void Place(RectTransform& rect, Vector2 anchorAndPivot, Vector2 offset, Vector2 size) {
    rect.SetAnchors(anchorAndPivot, anchorAndPivot);
    rect.SetPivot(anchorAndPivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
}

void Stretch(RectTransform& rect, float left, float right, float top, float bottom) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    // With anchors on the parent's corners, the size is relative to the parent's: margins of 10
    // left and 30 right give -40 and a centre shift of -10, so a parent 200 wide yields 10 to 170.
    rect.SetSizeDelta({-(left + right), -(top + bottom)});
    rect.SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

Rect WorldBounds(const RectTransform& rect) {
    // Scans all corners because rotation or a negative scale can make any of them the extreme.
    const auto corners = rect.GetWorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin());
    const float y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax());
    const float y1 = std::min(a.YMax(), b.YMax());
    // Boxes that merely touch count as not meeting, and the size never goes negative.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0.0f, 0.0f};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::ui
