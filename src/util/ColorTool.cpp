/*
 * Applies one colour change to a whole object tree. The tree methods hand ForTree a small function
 * that calls the matching single-object method, which looks up the object's Graphic and updates
 * it. Brightness and saturation go through HSBColor and back, while alpha is set directly.
 */
#include "util/ColorTool.h"

#include <functional>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "util/HSBColor.h"

namespace {

// Recursion depth equals the depth of the tree, and a change made to a parent is in place before
// its children are visited.
void ForTree(engine::GameObject& target, const std::function<void(engine::GameObject&)>& change) {
    change(target);
    for (std::size_t i = 0; i < target.ChildCount(); ++i) ForTree(target.Child(i), change);
}

// The object's visual: whatever it draws with (image, text, particles) is a Graphic.
engine::ui::Graphic* VisualOf(engine::GameObject& target) { return target.GetComponent<engine::ui::Graphic>(); }

// Only the brightness component is replaced; the original alpha is put back after the conversion,
// so a half-transparent colour stays half-transparent.
engine::Color WithBrightness(engine::Color color, float brightness) {
    HSBColor hsb(color);
    hsb.b = brightness;
    return hsb.ToColor().WithAlpha(color.a);
}

engine::Color WithSaturation(engine::Color color, float saturation) {
    HSBColor hsb(color);
    hsb.s = saturation;
    return hsb.ToColor().WithAlpha(color.a);
}

}  // namespace

void ColorTool::SetAlpha(engine::GameObject& target, float alpha) {
    ForTree(target, [alpha](engine::GameObject& object) { SetAlphaForGO(object, alpha); });
}

void ColorTool::SetBrightness(engine::GameObject& target, float brightness) {
    ForTree(target, [brightness](engine::GameObject& object) { SetBrightnessForGO(object, brightness); });
}

void ColorTool::SetSaturation(engine::GameObject& target, float saturation) {
    ForTree(target, [saturation](engine::GameObject& object) { SetSaturationForGO(object, saturation); });
}

void ColorTool::SetAlphaForGO(engine::GameObject& target, float alpha) {
    if (engine::ui::Graphic* visual = VisualOf(target)) visual->SetAlpha(alpha);
}

void ColorTool::SetBrightnessForGO(engine::GameObject& target, float brightness) {
    if (engine::ui::Graphic* visual = VisualOf(target)) visual->SetColor(WithBrightness(visual->GetColor(), brightness));
}

void ColorTool::SetSaturationForGO(engine::GameObject& target, float saturation) {
    if (engine::ui::Graphic* visual = VisualOf(target)) visual->SetColor(WithSaturation(visual->GetColor(), saturation));
}
