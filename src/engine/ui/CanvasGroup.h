#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Alpha, interactivity and pointer blocking over a whole subtree. Groups multiply down the
// hierarchy until one that ignores its parents; a disabled group has no effect.
class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    // Buttons below a non-interactable group do not react.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Visuals below a group that does not block raycasts let presses through.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // The combined values for an object, from the groups on it and above it.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
