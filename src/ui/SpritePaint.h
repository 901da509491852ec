#pragma once

#include <numbers>

#include "engine/Math.h"

// Colour steps the code-drawn pictures share.
namespace ui::sprites::paint {

inline constexpr float Pi = std::numbers::pi_v<float>;

// A colour written as 0xRRGGBB, as the palettes are noted.
constexpr engine::Color Hex(unsigned rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// Towards black, and towards white, by a fraction.
inline engine::Color Shade(engine::Color c, float by) { return {c.r * (1.0f - by), c.g * (1.0f - by), c.b * (1.0f - by), c.a}; }
inline engine::Color Tint(engine::Color c, float by) { return engine::Color::Lerp(c, engine::Color::White(), by); }

}  // namespace ui::sprites::paint
