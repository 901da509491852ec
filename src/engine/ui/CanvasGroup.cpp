/*
 * Works out the group settings that apply to an object by walking from it towards the root. The
 * three queries share one walk and differ in their visitor: alpha multiplies through each group
 * reached, while the two flags end the walk at the first group that says no.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine::ui {
namespace {

// Visits the enabled groups from object upwards, stopping after one that ignores its parents
// or when the visitor answers false.
template <typename Visit>
void ForEachGroup(const GameObject& object, Visit&& visit) {
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        const CanvasGroup* group = at->GetComponent<CanvasGroup>();
        // Skipped before its ignore flag is read, so a disabled group does not cut off the groups
        // above it.
        if (group == nullptr || !group->Enabled()) continue;
        if (!visit(*group)) return;
        if (group->IgnoreParentGroups()) return;
    }
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // Two nested groups of 0.5 give 0.25; an object under no group keeps 1.
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // Plain assignment is enough, because the walk goes on only while the value is true.
        interactable = group.Interactable();
        return interactable;
    });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        blocks = group.BlocksRaycasts();
        return blocks;
    });
    return blocks;
}

}  // namespace engine::ui
