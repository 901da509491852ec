#pragma once

#include <string>

#include "engine/tween/TweenArgs.h"

namespace engine {
class GameObject;
}

class VyTweenObject;

// The one way the game moves, scales, rotates and fades its objects: turns a VyTweenObject (or
// the shortcut arguments) into the tween engine's argument table and starts the tween.
class VyTween {
public:
    VyTween() = delete;

    // Marks a record value as "not given": the most negative finite float. (Named so, not NULL,
    // to keep clear of the C macro.) A value of this or of +3.4028235e38 stays out of the table.
    static constexpr float NULL_VALUE = -3.4028235e38f;

    inline static const std::string EaseType_easeInQuad = "easeInQuad";
    inline static const std::string EaseType_easeOutQuad = "easeOutQuad";
    inline static const std::string EaseType_easeInOutQuad = "easeInOutQuad";
    inline static const std::string EaseType_easeInCubic = "easeInCubic";
    inline static const std::string EaseType_easeOutCubic = "easeOutCubic";
    inline static const std::string EaseType_easeInOutCubic = "easeInOutCubic";
    inline static const std::string EaseType_easeInQuart = "easeInQuart";
    inline static const std::string EaseType_easeOutQuart = "easeOutQuart";
    inline static const std::string EaseType_easeInOutQuart = "easeInOutQuart";
    inline static const std::string EaseType_easeInQuint = "easeInQuint";
    inline static const std::string EaseType_easeOutQuint = "easeOutQuint";
    inline static const std::string EaseType_easeInOutQuint = "easeInOutQuint";
    inline static const std::string EaseType_easeInSine = "easeInSine";
    inline static const std::string EaseType_easeOutSine = "easeOutSine";
    inline static const std::string EaseType_easeInOutSine = "easeInOutSine";
    inline static const std::string EaseType_easeInExpo = "easeInExpo";
    inline static const std::string EaseType_easeOutExpo = "easeOutExpo";
    inline static const std::string EaseType_easeInOutExpo = "easeInOutExpo";
    inline static const std::string EaseType_easeInCirc = "easeInCirc";
    inline static const std::string EaseType_easeOutCirc = "easeOutCirc";
    inline static const std::string EaseType_easeInOutCirc = "easeInOutCirc";
    inline static const std::string EaseType_linear = "linear";
    inline static const std::string EaseType_spring = "spring";
    inline static const std::string EaseType_easeInBounce = "easeInBounce";
    inline static const std::string EaseType_easeOutBounce = "easeOutBounce";
    inline static const std::string EaseType_easeInOutBounce = "easeInOutBounce";
    inline static const std::string EaseType_easeInBack = "easeInBack";
    inline static const std::string EaseType_easeOutBack = "easeOutBack";
    inline static const std::string EaseType_easeInOutBack = "easeInOutBack";
    inline static const std::string EaseType_easeInElastic = "easeInElastic";
    inline static const std::string EaseType_easeOutElastic = "easeOutElastic";
    inline static const std::string EaseType_easeInOutElastic = "easeInOutElastic";

    static void MoveTo(engine::GameObject& target, const VyTweenObject& tween);
    static void MoveFrom(engine::GameObject& target, const VyTweenObject& tween);
    static void MoveBy(engine::GameObject& target, const VyTweenObject& tween);
    static void ScaleTo(engine::GameObject& target, const VyTweenObject& tween);
    static void ScaleFrom(engine::GameObject& target, const VyTweenObject& tween);
    static void ScaleBy(engine::GameObject& target, const VyTweenObject& tween);
    static void FadeTo(engine::GameObject& target, const VyTweenObject& tween);
    static void FadeFrom(engine::GameObject& target, const VyTweenObject& tween);
    static void RotateTo(engine::GameObject& target, const VyTweenObject& tween);
    static void RotateFrom(engine::GameObject& target, const VyTweenObject& tween);
    static void RotateBy(engine::GameObject& target, const VyTweenObject& tween);

    // Scale to (1, 1, 1) / (0, 0, 0).
    static void ScaleIn(engine::GameObject& target, float time, float delay, const std::string& easeType,
                        bool ignoretimescale);
    static void ScaleOut(engine::GameObject& target, float time, float delay, const std::string& easeType,
                         bool ignoretimescale);
    // Both fade the object's tree to alpha; callers pass the end value.
    static void FadeIn(engine::GameObject& target, float time, float delay, const std::string& easeType, float alpha,
                       bool ignoretimescale);
    static void FadeOut(engine::GameObject& target, float time, float delay, const std::string& easeType, float alpha,
                        bool ignoretimescale);

    // Stops every tween on the object, also those still waiting out their delay.
    static void Stop(engine::GameObject& target);

    static engine::TweenArgs createHashtable(const VyTweenObject& tween);
};
