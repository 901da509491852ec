/*
 * Turns pointer events, or a direct Press, into invocations of the click event. A pointer down
 * arms the button, and leaving it or disabling it disarms it; a click counts only while armed.
 */
#include "engine/ui/Button.h"

#include "engine/SceneManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiObject.h"

namespace engine::ui {

bool Button::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(gameObject()); }

bool Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    onClick_.Invoke();
    return true;
}

Button* Button::FindActive(std::string_view objectName) {
    for (Button* button : ActiveButtons()) {
        if (button->gameObject().Name() == objectName) return button;
    }
    return nullptr;
}

std::vector<Button*> Button::ActiveButtons() {
    std::vector<Button*> found;
    for (Button* button : SceneManager::FindObjectsOfType<Button>()) {
        if (button->IsActiveAndEnabled() && button->IsInteractable()) found.push_back(button);
    }
    return found;
}

bool Button::HitTest(Vector2 screenPosition) const {
    const Canvas* canvas = Canvas::Of(gameObject());
    const Camera* camera = canvas != nullptr ? canvas->WorldCamera() : nullptr;
    // With a world camera the point is converted to world space before it is compared with the
    // rectangle; otherwise screen coordinates are used as they are.
    const Vector2 point = camera != nullptr ? camera->ScreenToWorldPoint(screenPosition).XY() : screenPosition;
    return RectOf(gameObject()).Contains(point);
}

int Button::SortingOrder() const {
    const Canvas* canvas = Canvas::Of(gameObject());
    return canvas != nullptr ? canvas->EffectiveSortingOrder() : 0;
}

// A press begun while interaction was forbidden stays unarmed, even if the button becomes
// interactable before the release.
void Button::OnPointerDown(const PointerEventData& /*event*/) { pressed_ = IsInteractable(); }

void Button::OnPointerUp(const PointerEventData& /*event*/) {}

void Button::OnPointerClick(const PointerEventData& event) {
    // Interactability is checked again, as it can change between press and click.
    if (!pressed_ || !IsInteractable()) return;
    // Scroll views can be nested, so the search goes through every ancestor up to the root.
    for (const GameObject* at = gameObject().Parent(); at != nullptr; at = at->Parent()) {
        const ScrollRect* scroll = at->GetComponent<ScrollRect>();
        if (scroll != nullptr && scroll->DraggedFinger(event.fingerId)) return;
    }
    onClick_.Invoke();
}

void Button::OnPointerExit(const PointerEventData& /*event*/) { pressed_ = false; }

}  // namespace engine::ui
