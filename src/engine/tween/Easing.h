#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// The standard easing curves, known by the names tween arguments use ("easeOutBack", "linear"...).
enum class EaseType {
    easeInQuad, easeOutQuad, easeInOutQuad,
    easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart,
    easeInQuint, easeOutQuint, easeInOutQuint,
    easeInSine, easeOutSine, easeInOutSine,
    easeInExpo, easeOutExpo, easeInOutExpo,
    easeInCirc, easeOutCirc, easeInOutCirc,
    linear, spring,
    easeInBounce, easeOutBounce, easeInOutBounce,
    easeInBack, easeOutBack, easeInOutBack,
    easeInElastic, easeOutElastic, easeInOutElastic,
};

inline constexpr std::size_t kEaseTypeCount = 32;

// Every ease name, in the order of EaseType.
const std::array<std::string_view, kEaseTypeCount>& EaseNames();
std::string_view EaseName(EaseType ease);
// The curve of that exact name (case counts); nothing for an unknown name.
std::optional<EaseType> ParseEase(std::string_view name);

// The eased share of the way from start to end at progress t (0..1). Every curve starts at
// exactly 0 and ends at exactly 1, so a finished tween lands on its end value; back, elastic
// and spring overshoot in between.
float Ease(EaseType ease, float t);

}  // namespace engine
