/*
 * Picks text colours by reward level and formats colours as hex, for example PurpleTextColor (249,
 * 42, 250) as "#F92AFA".
 */
#include "util/ColorHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Clamping first keeps each channel within two hex digits; 0.5 becomes 127.5 and rounds to 128.
int ToByte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

engine::Color ColorHelper::GetColorForLevel(int level, bool tooltip) {
    switch (level) {
        case 0: return tooltip ? WhitishTextColor : WhiteTextColor;
        case 1: return YellowTextColor;
        case 2: return PurpleTextColor;
        case 3: return GreenTextColor;
        case 4: return RedTextColor;
        default: return WhiteTextColor;
    }
}

std::string ColorHelper::GetHex(engine::Color color) {
    // Room for '#', six digits and the terminating zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b));
    return text;
}
