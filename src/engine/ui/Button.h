#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/EventSystem.h"

namespace engine::ui {

// A pressable area: its rectangle takes presses (through a raycast-target visual on it or
// below it) and a press lifted over it clicks, when the button is interactable and every
// CanvasGroup above lets it interact. A press that became a drag of a scroll view above does
// not click.
class Button : public ComponentOf<Button>, public IPointerTarget {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable itself and below no group that forbids interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    Event<>& OnClick() { return onClick_; }

    // Clicks as a player would, when the button is active and interactable; false otherwise.
    bool Press();

    // The active, enabled, interactable button on an object of that name, or nullptr
    // (for tests and the balancing bot).
    static Button* FindActive(std::string_view objectName);
    // Every button that would react now, in hierarchy order.
    static std::vector<Button*> ActiveButtons();

    bool HitTest(Vector2 screenPosition) const override;
    int SortingOrder() const override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

protected:
    void OnDisable() override { pressed_ = false; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Event<> onClick_;
};

}  // namespace engine::ui
