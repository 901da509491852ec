#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "util/ColorHelper.h"

// Shared pieces of the boost banners' texts.
namespace boost_banner {

// The rich-text colour of a reward level, as the banners tint their numbers.
inline std::string LevelColor(int level) { return ColorHelper::GetHex(ColorHelper::GetColorForLevel(level, true)); }

// Whole seconds left, rounded up, never below 0.
inline std::string CeilSeconds(float seconds) {
    const double up = std::ceil(static_cast<double>(seconds));
    return std::to_string(static_cast<std::int64_t>(up > 0 ? up : 0));
}

}  // namespace boost_banner
