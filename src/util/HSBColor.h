#pragma once

#include "engine/Math.h"

// A colour as hue, saturation, brightness and alpha, each 0..1 (the HSV model).
struct HSBColor {
    float h = 0.0f;
    float s = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    HSBColor() = default;
    HSBColor(float hue, float saturation, float brightness, float alpha = 1.0f)
        : h(hue), s(saturation), b(brightness), a(alpha) {}
    explicit HSBColor(engine::Color color) : HSBColor(FromColor(color)) {}

    static HSBColor FromColor(engine::Color color);
    static engine::Color ToColor(const HSBColor& hsb);
    engine::Color ToColor() const { return ToColor(*this); }
};
