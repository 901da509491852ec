#pragma once

#include <numbers>

#include "engine/Math.h"

// Colour steps the code-drawn pictures share.
namespace ui::sprites::paint {

inline constexpr float Pi = std::numbers::pi_v<float>;

// Towards black, and towards white, by a fraction.
inline engine::Color Shade(engine::Color c, float by) { return {c.r * (1.0f - by), c.g * (1.0f - by), c.b * (1.0f - by), c.a}; }
inline engine::Color Tint(engine::Color c, float by) { return engine::Color::Lerp(c, engine::Color::White(), by); }

}  // namespace ui::sprites::paint
