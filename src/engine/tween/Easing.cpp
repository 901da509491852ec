/*
 * Turns a tween's progress into its eased share of the way, and curve names into enum values and
 * back. Ease pins both ends and passes only progress strictly between 0 and 1 on to the chosen
 * curve, which comes from the tweeny library except for the spring. Names and values share one
 * table, whose order must match the enum.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <tweeny/easing.h>

namespace engine {
namespace {

using tweeny::easing;

// The index is the enum value: "linear" stands at 21, as EaseType::linear does. A new curve needs
// its name at the same place here, a larger kEaseTypeCount and a case in Curve.
constexpr std::array<std::string_view, kEaseTypeCount> kNames = {
    "easeInQuad",    "easeOutQuad",    "easeInOutQuad",    "easeInCubic",   "easeOutCubic",   "easeInOutCubic",
    "easeInQuart",   "easeOutQuart",   "easeInOutQuart",   "easeInQuint",   "easeOutQuint",   "easeInOutQuint",
    "easeInSine",    "easeOutSine",    "easeInOutSine",    "easeInExpo",    "easeOutExpo",    "easeInOutExpo",
    "easeInCirc",    "easeOutCirc",    "easeInOutCirc",    "linear",        "spring",         "easeInBounce",
    "easeOutBounce", "easeInOutBounce", "easeInBack",      "easeOutBack",   "easeInOutBack",  "easeInElastic",
    "easeOutElastic", "easeInOutElastic",
};

// A damped wobble that settles on the end value; the tween library has no such curve.
float Spring(float t) {
    const float pi = std::numbers::pi_v<float>;
    // The power term fades the wobble out and the last factor shrinks from 2.2 to 1, so t = 1
    // gives 1. Halfway the sine is about 0.72 and the power 0.22, which makes (0.16 + 0.5) * 1.6,
    // about 1.05: already past the end.
    return (std::sin(t * pi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) * (1.0f + 1.2f * (1.0f - t));
}

// Running a curve from 0 to 1 makes its result the share itself. A template, because each tweeny
// curve is a type of its own.
template <typename Curve>
float Run(const Curve& curve, float t) {
    return curve.run(t, 0.0f, 1.0f);
}

// Expects t between 0 and 1, which Ease sees to.
float Curve(EaseType ease, float t) {
    switch (ease) {
        // In curves start slowly, Out curves end slowly and InOut curves do both: at t = 0.5 the
        // quadratic ones give 0.25, 0.75 and 0.5.
        case EaseType::easeInQuad: return Run(easing::quadraticIn, t);
        case EaseType::easeOutQuad: return Run(easing::quadraticOut, t);
        case EaseType::easeInOutQuad: return Run(easing::quadraticInOut, t);
        case EaseType::easeInCubic: return Run(easing::cubicIn, t);
        case EaseType::easeOutCubic: return Run(easing::cubicOut, t);
        case EaseType::easeInOutCubic: return Run(easing::cubicInOut, t);
        case EaseType::easeInQuart: return Run(easing::quarticIn, t);
        case EaseType::easeOutQuart: return Run(easing::quarticOut, t);
        case EaseType::easeInOutQuart: return Run(easing::quarticInOut, t);
        case EaseType::easeInQuint: return Run(easing::quinticIn, t);
        case EaseType::easeOutQuint: return Run(easing::quinticOut, t);
        case EaseType::easeInOutQuint: return Run(easing::quinticInOut, t);
        case EaseType::easeInSine: return Run(easing::sinusoidalIn, t);
        case EaseType::easeOutSine: return Run(easing::sinusoidalOut, t);
        case EaseType::easeInOutSine: return Run(easing::sinusoidalInOut, t);
        case EaseType::easeInExpo: return Run(easing::exponentialIn, t);
        case EaseType::easeOutExpo: return Run(easing::exponentialOut, t);
        case EaseType::easeInOutExpo: return Run(easing::exponentialInOut, t);
        case EaseType::easeInCirc: return Run(easing::circularIn, t);
        case EaseType::easeOutCirc: return Run(easing::circularOut, t);
        case EaseType::easeInOutCirc: return Run(easing::circularInOut, t);
        case EaseType::linear: return Run(easing::linear, t);
        case EaseType::spring: return Spring(t);
        case EaseType::easeInBounce: return Run(easing::bounceIn, t);
        case EaseType::easeOutBounce: return Run(easing::bounceOut, t);
        case EaseType::easeInOutBounce: return Run(easing::bounceInOut, t);
        case EaseType::easeInBack: return Run(easing::backIn, t);
        case EaseType::easeOutBack: return Run(easing::backOut, t);
        case EaseType::easeInOutBack: return Run(easing::backInOut, t);
        case EaseType::easeInElastic: return Run(easing::elasticIn, t);
        case EaseType::easeOutElastic: return Run(easing::elasticOut, t);
        case EaseType::easeInOutElastic: return Run(easing::elasticInOut, t);
    }
    // Reached only by a value that is no enumerator, which then moves linearly.
    return t;
}

}  // namespace

const std::array<std::string_view, kEaseTypeCount>& EaseNames() { return kNames; }

// A value outside the table makes at() throw std::out_of_range instead of reading past the end.
std::string_view EaseName(EaseType ease) { return kNames.at(static_cast<std::size_t>(ease)); }

std::optional<EaseType> ParseEase(std::string_view name) {
    const auto it = std::find(kNames.begin(), kNames.end(), name);
    if (it == kNames.end()) return std::nullopt;
    // The position found is the enum value: "easeOutQuad" is at 1, which is EaseType::easeOutQuad.
    return static_cast<EaseType>(it - kNames.begin());
}

float Ease(EaseType ease, float t) {
    // The exponential and elastic formulas only come near their ends (2^-10 at the start), so
    // the ends are pinned rather than computed.
    if (t <= 0.0f) return 0.0f;
    // Also holds late progress at the end: 1.3 gives 1. In Spring, a t above 1 would raise a
    // negative number to a fractional power, which is not a number.
    if (t >= 1.0f) return 1.0f;
    return Curve(ease, t);
}

}  // namespace engine
