#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/EventSystem.h"

// Calls Callback the moment a press lands on its rectangle (not on release, as a button does).
class OnButtonDown : public engine::ComponentOf<OnButtonDown>, public engine::IPointerTarget {
public:
    std::function<void()> Callback;

    bool HitTest(engine::Vector2 screenPosition) const override;
    void OnPointerDown(const engine::PointerEventData& event) override;
};
