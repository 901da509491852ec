/*
 * Tests presses against the object's rectangle and passes each one on; without a rectangle nothing
 * hits.
 */
#include "util/OnButtonDown.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

bool OnButtonDown::HitTest(engine::Vector2 screenPosition) const {
    const auto* rect = GetComponent<engine::RectTransform>();
    return rect != nullptr && rect->Contains(screenPosition);
}

void OnButtonDown::OnPointerDown(const engine::PointerEventData& /*event*/) {
    // Calling an empty std::function would throw, so an unset callback is skipped.
    if (Callback) Callback();
}
