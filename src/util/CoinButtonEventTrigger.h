#pragma once

#include "engine/Component.h"
#include "engine/EventSystem.h"
#include "engine/Ref.h"

class TapArea;

// Relays the engine's pointer events on the coin to the tap area on the same object, which
// decides what a press means.
class CoinButtonEventTrigger : public engine::ComponentOf<CoinButtonEventTrigger>, public engine::IPointerTarget {
public:
    engine::Ref<TapArea> tapArea;  // looked up when the component starts

    bool HitTest(engine::Vector2 screenPosition) const override;
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;

protected:
    void Start() override;
};
