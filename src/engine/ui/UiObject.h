#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"

namespace engine::ui {

// The rectangle of a screen object, added on first use so that widgets never run without one.
RectTransform& RectOf(GameObject& object);
const RectTransform* FindRect(const GameObject& object);

// A new screen object (a GameObject with a RectTransform) under parent.
GameObject& CreateUiObject(std::string name, GameObject* parent = nullptr);

// Places a rectangle with both anchors and the pivot at one point of the parent
// (0,0 bottom left, 1,1 top right), at offset from it, with this size.
void Place(RectTransform& rect, Vector2 anchorAndPivot, Vector2 offset, Vector2 size);
// Stretches a rectangle over the whole parent, inset by the given margins.
void Stretch(RectTransform& rect, float left = 0.0f, float right = 0.0f, float top = 0.0f, float bottom = 0.0f);

// The axis-aligned box around the rectangle's world corners.
Rect WorldBounds(const RectTransform& rect);
// The overlap of two boxes; an empty box at a's corner when they do not meet.
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine::ui
