/*
 * Computes the inherited state that tree walks need. LayerStartState replays the ancestors of a
 * layer from the top down through EnterNode; the walk then enters the layer's own object and its
 * descendants, asking StartsOtherLayer where to stop.
 */
#include "engine/ui/UiTraversal.h"

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiObject.h"

namespace engine::ui {

UiWalkState EnterNode(const GameObject& node, const UiWalkState& above) {
    UiWalkState state = above;
    if (const CanvasGroup* group = node.GetComponent<CanvasGroup>(); group != nullptr && group->Enabled()) {
        // Nested groups multiply: 0.5 under 0.5 gives 0.25. A group that ignores its parents
        // restarts at its own alpha, but masks above still clip it.
        state.draw.alpha = group->IgnoreParentGroups() ? group->Alpha() : state.draw.alpha * group->Alpha();
        state.blocksRaycasts = group->IgnoreParentGroups() ? group->BlocksRaycasts()
                                                           : state.blocksRaycasts && group->BlocksRaycasts();
    }
    if (const Mask* mask = node.GetComponent<Mask>(); mask != nullptr && mask->Enabled()) {
        const Rect box = mask->ClipBox(state.draw);
        state.draw.clip = state.draw.clip ? Intersect(*state.draw.clip, box) : box;
    }
    return state;
}

UiWalkState LayerStartState(const Canvas& layer) {
    UiWalkState state;
    state.draw.camera = layer.WorldCamera();
    state.draw.pixelsPerUnit = layer.ScaleFactor();
    std::vector<const GameObject*> chain;
    // Starts at the parent: the walk enters the layer's own object itself, and doing it here too
    // would apply its group twice.
    for (const GameObject* at = layer.gameObject().Parent(); at != nullptr; at = at->Parent()) chain.push_back(at);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = EnterNode(**it, state);
    return state;
}

bool StartsOtherLayer(const GameObject& node, const Canvas& layer) {
    const Canvas* canvas = node.GetComponent<Canvas>();
    return canvas != nullptr && canvas != &layer && canvas->Enabled() && canvas->DrawsSeparately();
}

}  // namespace engine::ui
