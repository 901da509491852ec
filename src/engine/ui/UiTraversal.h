#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// The state a walk of a canvas tree carries down: the drawing context and whether the canvas
// groups above let presses through.
struct UiWalkState {
    DrawContext draw;
    bool blocksRaycasts = true;
};

// The state at the top of a canvas layer, from the groups and masks above it.
UiWalkState LayerStartState(const Canvas& layer);
// The state below node, given the state above it (its canvas group and mask applied).
UiWalkState EnterNode(const GameObject& node, const UiWalkState& above);
// Whether node belongs to another layer (a nested canvas with its own sorting).
bool StartsOtherLayer(const GameObject& node, const Canvas& layer);

}  // namespace engine::ui
