/*
 * Finds what a screen point hits. Raycast, installed as the event system's raycaster, first walks
 * the canvas layers from last to first, then climbs from the hit object to a component that takes
 * pointers. World objects are tried only when no canvas graphic was hit. The walk state carries
 * clipping and raycast blocking from parent to child.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/SceneManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTraversal.h"

namespace engine::ui {
namespace {

// The clip is compared in screen coordinates, while graphics are tested at the canvas point; the
// two differ when the layer has a camera.
bool InsideClip(const UiWalkState& state, Vector2 screen) {
    return !state.draw.clip || state.draw.clip->Contains(screen);
}

GameObject* HitNode(GameObject& node, const Canvas& layer, const UiWalkState& above, Vector2 screen,
                    Vector2 canvasPoint, bool isLayerRoot) {
    if (!node.ActiveInHierarchy()) return nullptr;
    // A nested layer is left to its own walk; the flag keeps the layer's root from being skipped.
    if (!isLayerRoot && StartsOtherLayer(node, layer)) return nullptr;
    const UiWalkState state = EnterNode(node, above);
    // Children go before their parent and the last child first, so the first hit ends the search.
    for (std::size_t i = node.ChildCount(); i-- > 0;) {
        if (GameObject* hit = HitNode(node.Child(i), layer, state, screen, canvasPoint, false)) return hit;
    }
    // The node's own visuals obey the clip of the masks above it, not its own mask.
    if (!state.blocksRaycasts || !InsideClip(above, screen)) return nullptr;
    for (const Graphic* graphic : node.GetComponents<Graphic>()) {
        if (!graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
        if (graphic->HitTest(canvasPoint)) return &node;
    }
    return nullptr;
}

IPointerTarget* TargetAtOrAbove(GameObject& object) {
    for (GameObject* at = &object; at != nullptr; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            // Disabled components are passed over, so the search can continue to a parent.
            if (!component->IsActiveAndEnabled()) continue;
            if (auto* target = dynamic_cast<IPointerTarget*>(component.get())) return target;
        }
    }
    return nullptr;
}

// Pointer targets in the world (not on any canvas): highest sorting order, later on ties.
IPointerTarget* WorldTarget(Vector2 screen) {
    IPointerTarget* best = nullptr;
    int bestOrder = 0;
    for (GameObject* object : SceneManager::AllObjects()) {
        if (!object->ActiveInHierarchy() || Canvas::Of(*object) != nullptr) continue;
        for (const auto& component : object->Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            auto* target = dynamic_cast<IPointerTarget*>(component.get());
            if (target == nullptr || !target->HitTest(screen)) continue;
            // The null test lets a first target with a negative order win against the initial 0.
            if (best == nullptr || target->SortingOrder() >= bestOrder) {
                best = target;
                bestOrder = target->SortingOrder();
            }
        }
    }
    return best;
}

}  // namespace

void UiRaycaster::Install(EventSystem& events) { events.SetRaycaster(&UiRaycaster::Raycast); }

GameObject* UiRaycaster::HitObject(Vector2 screen) {
    const std::vector<Canvas*> layers = Canvas::Layers();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        Canvas& layer = **it;
        if (layer.TargetTexture()) continue;  // drawn into a texture, not where the finger is
        const UiWalkState start = LayerStartState(layer);
        const Camera* camera = start.draw.camera;
        // Without a camera, canvas and screen coordinates are the same.
        const Vector2 canvasPoint = camera != nullptr ? camera->ScreenToWorldPoint(screen).XY() : screen;
        if (GameObject* hit = HitNode(layer.gameObject(), layer, start, screen, canvasPoint, true)) return hit;
    }
    return nullptr;
}

IPointerTarget* UiRaycaster::Raycast(Vector2 screen) {
    // A canvas hit ends the search even when no pointer target is found above it, so a plain
    // graphic still shields the world behind it.
    if (GameObject* hit = HitObject(screen)) return TargetAtOrAbove(*hit);
    return WorldTarget(screen);
}

}  // namespace engine::ui
