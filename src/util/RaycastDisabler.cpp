/*
 * Switches canvases off while the content they serve is hidden. One component follows its own
 * object's enabling and disabling; the other decides once, at start.
 */
#include "util/RaycastDisabler.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

// Only the direct parent is searched, not higher ancestors.
void RaycastDisabler::Awake() {
    engine::GameObject* parent = gameObject().Parent();
    auto* found = parent != nullptr ? parent->GetComponent<engine::ui::Canvas>() : nullptr;
    if (found != nullptr) canvas = found->WeakSelf<engine::ui::Canvas>();
}

void RaycastDisabler::Switch(bool enabled) {
    // Does nothing when the parent had no canvas or the canvas is gone.
    if (const auto target = canvas.lock()) target->SetEnabled(enabled);
}

void RaycastDisablerCanvas::Start() {
    if (gameObject().ChildCount() == 0) return;
    engine::GameObject& child = gameObject().Child(0);
    ChildSceneObject = child.Handle();
    // The child's handle is stored even when the canvas stays on.
    if (child.ActiveInHierarchy()) return;
    if (auto* own = GetComponent<engine::ui::Canvas>()) own->SetEnabled(false);
}
