#pragma once

#include <string>

#include "engine/Math.h"

namespace color_bytes {
// An opaque colour from 8-bit channels, as the palette is written.
constexpr engine::Color Rgba(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}
}  // namespace color_bytes

// The game's palette, the text colour of a reward level and colours as rich-text hex.
class ColorHelper {
public:
    ColorHelper() = delete;

    static constexpr engine::Color CashColorPrimary = color_bytes::Rgba(63, 255, 0);
    static constexpr engine::Color GenColorPrimary = color_bytes::Rgba(76, 210, 255);
    static constexpr engine::Color TapColorPrimary = color_bytes::Rgba(255, 255, 0);
    static constexpr engine::Color GemColorPrimary = color_bytes::Rgba(255, 0, 255);
    static constexpr engine::Color FiestaColorPrimary = color_bytes::Rgba(255, 50, 16);
    static constexpr engine::Color WhiteTextColor = color_bytes::Rgba(255, 255, 255);
    static constexpr engine::Color WhitishTextColor = color_bytes::Rgba(253, 255, 186);
    static constexpr engine::Color YellowTextColor = color_bytes::Rgba(255, 255, 0);
    static constexpr engine::Color PurpleTextColor = color_bytes::Rgba(249, 42, 250);
    static constexpr engine::Color GreenTextColor = color_bytes::Rgba(63, 255, 0);
    static constexpr engine::Color RedTextColor = color_bytes::Rgba(255, 50, 16);
    static constexpr engine::Color AddonCommonColor = color_bytes::Rgba(0, 255, 218);
    static constexpr engine::Color AddonRareColor = color_bytes::Rgba(0, 198, 255);
    static constexpr engine::Color AddonEpicColor = color_bytes::Rgba(228, 0, 255);
    static constexpr engine::Color AddonLegendaryColor = color_bytes::Rgba(255, 255, 0);

    // Reward levels 0..4: white (whitish in a tooltip), yellow, purple, green, red; else white.
    static engine::Color GetColorForLevel(int level, bool tooltip);
    // "#RRGGBB" in upper case, alpha dropped, for rich-text colour tags.
    static std::string GetHex(engine::Color color);
};
