#pragma once

namespace engine {
class GameObject;
}

// Opacity, brightness or saturation of a scene object and everything below it, whatever visual
// each object carries. Tree operations change the object, then each child in child order
// (inactive ones too); an object without a visual is skipped but its children are not.
class ColorTool {
public:
    ColorTool() = delete;

    // Alpha changes, red, green and blue stay.
    static void SetAlpha(engine::GameObject& target, float alpha);
    // The HSB brightness is replaced; a text's outline changes too.
    static void SetBrightness(engine::GameObject& target, float brightness);
    static void SetSaturation(engine::GameObject& target, float saturation);

    static void SetAlphaForGO(engine::GameObject& target, float alpha);
    static void SetBrightnessForGO(engine::GameObject& target, float brightness);
    static void SetSaturationForGO(engine::GameObject& target, float saturation);
};
