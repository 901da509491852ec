/*
 * Converts colours between RGB and hue, saturation and brightness, carrying alpha through
 * unchanged. FromColor places the hue by which channel is largest, and ToColor reverses this by
 * splitting the hue circle into six sectors. RGB (0.2, 0.4, 0.6) gives hue 3.5 / 6 = 0.583,
 * saturation 0.667 and brightness 0.6; back again, sector 3 with fraction 0.5 yields p 0.2, q 0.4
 * and value 0.6.
 */
#include "util/HSBColor.h"

#include <algorithm>
#include <cmath>

HSBColor HSBColor::FromColor(engine::Color color) {
    const float maxValue = std::max({color.r, color.g, color.b});
    const float minValue = std::min({color.r, color.g, color.b});
    const float range = maxValue - minValue;
    HSBColor hsb(0.0f, 0.0f, maxValue, color.a);
    if (maxValue <= 0.0f || range <= 0.0f) return hsb;  // black and greys have no hue
    hsb.s = range / maxValue;
    float hue = 0.0f;
    if (maxValue == color.r) {
        hue = (color.g - color.b) / range;
    } else if (maxValue == color.g) {
        hue = 2.0f + (color.b - color.r) / range;
    } else {
        hue = 4.0f + (color.r - color.g) / range;
    }
    hue /= 6.0f;
    // Red as the largest channel with more blue than green gives a negative hue: (1, 0, 0.5) gives
    // -0.5 / 6 = -0.083, which wraps to 0.917.
    if (hue < 0.0f) hue += 1.0f;
    hsb.h = hue;
    return hsb;
}

engine::Color HSBColor::ToColor(const HSBColor& hsb) {
    const float value = std::clamp(hsb.b, 0.0f, 1.0f);
    const float saturation = std::clamp(hsb.s, 0.0f, 1.0f);
    if (saturation <= 0.0f) return {value, value, value, hsb.a};
    const float sector = (hsb.h - std::floor(hsb.h)) * 6.0f;  // hue wraps around the circle
    // A tiny negative hue can round up to a full turn, making sector exactly 6; the remainder
    // brings it back to sector 0.
    const int index = static_cast<int>(std::floor(sector)) % 6;
    const float fraction = sector - std::floor(sector);
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * fraction);
    const float t = value * (1.0f - saturation * (1.0f - fraction));
    switch (index) {
        case 0: return {value, t, p, hsb.a};
        case 1: return {q, value, p, hsb.a};
        case 2: return {p, value, t, hsb.a};
        case 3: return {p, q, value, hsb.a};
        case 4: return {t, p, value, hsb.a};
        default: return {value, p, q, hsb.a};
    }
}
