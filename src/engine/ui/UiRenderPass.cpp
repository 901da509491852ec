/*
 * Walks each canvas layer's object tree and appends visible graphics to a draw list. Root canvases
 * are refreshed before the drawing loop; each layer then starts from the state its ancestors give
 * it and hands updated alpha and clipping down from parent to child.
 */
#include "engine/ui/UiRenderPass.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTraversal.h"

namespace engine::ui {
namespace {

void DrawNode(const GameObject& node, const Canvas& layer, const UiWalkState& above, DrawList& out,
              bool isLayerRoot) {
    if (!node.ActiveInHierarchy()) return;
    // A nested separate layer has its own turn in BuildDrawList; walking it here too would draw it
    // twice.
    if (!isLayerRoot && StartsOtherLayer(node, layer)) return;
    const UiWalkState state = EnterNode(node, above);
    // Alpha 0 skips this node's graphics but not its children, since a child group may ignore its
    // parents and be visible.
    if (state.draw.alpha > 0.0f) {
        // The node's own visuals take its group's alpha but only the masks above it.
        DrawContext own = state.draw;
        own.clip = above.draw.clip;
        for (const Graphic* graphic : node.GetComponents<Graphic>()) {
            if (graphic->IsActiveAndEnabled()) graphic->Populate(out, own);
        }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) DrawNode(node.Child(i), layer, state, out, false);
}

// The outermost canvas decides; a nested canvas's own render mode isn't consulted.
bool InWorld(const Canvas& layer) {
    const Canvas* root = &layer;
    while (const Canvas* up = root->ParentCanvas()) root = up;
    return root->GetRenderMode() == Canvas::RenderMode::WorldSpace;
}

}  // namespace

void BuildDrawList(DrawList& out) {
    out.Clear();
    const std::vector<Canvas*> layers = Canvas::Layers();
    for (Canvas* layer : layers) {
        if (layer->IsRootCanvas()) layer->Refresh();
    }
    // A second loop, so that all root canvases are refreshed before any layer is drawn.
    for (const Canvas* layer : layers) {
        const std::optional<RenderTexture>& target = layer->TargetTexture();
        // A world canvas whose texture no camera draws into has nothing to be seen through.
        if (target && InWorld(*layer) && layer->WorldCamera() == nullptr) continue;
        DrawList& into = target ? out.Target(*target) : out;
        DrawNode(layer->gameObject(), *layer, LayerStartState(*layer), into, true);
    }
}

}  // namespace engine::ui
