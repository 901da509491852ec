/*
 * Supplies what visuals share when they draw: mapping their rectangle to the screen and fading
 * their colour. A subclass overrides Populate and calls ScreenCorners and DrawColor with the
 * context it was handed.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiObject.h"

namespace engine::ui {

Vector2 DrawContext::ToScreen(Vector3 point) const {
    // Without a camera, world x and y already count as screen pixels.
    return camera != nullptr ? camera->WorldToScreenPoint(point) : point.XY();
}

void Graphic::Awake() { RectOf(gameObject()); }

RectTransform& Graphic::rectTransform() const { return RectOf(gameObject()); }

float Graphic::EffectiveAlpha() const { return color_.a * CanvasGroup::AlphaAt(gameObject()); }

bool Graphic::HitTest(Vector2 canvasPoint) const { return rectTransform().Contains(canvasPoint); }

void Graphic::Populate(DrawList& /*out*/, const DrawContext& /*context*/) const {}

void Graphic::ScreenCorners(const DrawContext& context, Vector2 (&corners)[4]) const {
    const auto world = rectTransform().GetWorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = context.ToScreen(world[static_cast<std::size_t>(i)]);
}

// Uses the alpha already gathered in the context rather than walking up the groups again as
// EffectiveAlpha does.
Color Graphic::DrawColor(const DrawContext& context) const { return color_.WithAlpha(color_.a * context.alpha); }

}  // namespace engine::ui
