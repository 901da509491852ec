/*
 * Passes presses, releases and exits inside the object's rectangle on to its TapArea. The
 * reference is filled in Start, so events arriving earlier are dropped.
 */
#include "util/CoinButtonEventTrigger.h"

#include "core/TapArea.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

void CoinButtonEventTrigger::Start() { tapArea = GetComponent<TapArea>(); }

bool CoinButtonEventTrigger::HitTest(engine::Vector2 screenPosition) const {
    // Without a RectTransform the object has no area to hit, so the test fails for every position.
    const auto* rect = GetComponent<engine::RectTransform>();
    return rect != nullptr && rect->Contains(screenPosition);
}

void CoinButtonEventTrigger::OnPointerDown(const engine::PointerEventData& event) {
    if (tapArea != nullptr) tapArea->OnPointerDown(event);
}

void CoinButtonEventTrigger::OnPointerUp(const engine::PointerEventData& /*event*/) {
    if (tapArea != nullptr) tapArea->TouchUp();
}

void CoinButtonEventTrigger::OnPointerExit(const engine::PointerEventData& /*event*/) {
    if (tapArea != nullptr) tapArea->TouchExit();
}
