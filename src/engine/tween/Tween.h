#pragma once

#include <cstddef>

#include "engine/tween/TweenArgs.h"

namespace engine {

class GameObject;

enum class TweenKind { MoveTo, MoveFrom, MoveBy, ScaleTo, ScaleFrom, ScaleBy, RotateTo, RotateFrom, RotateBy, FadeTo, FadeFrom };

// Starts tweens on scene objects from a named-argument table (see TweenArgs for the keys).
// The tweens run on a TweenRunner component that the first tween adds to the object, advance
// once per frame while the object is active, and die with it.
//
// Timing: a tween waits out its "delay", then starts (reads its start values, calls "onstart")
// and runs for "time" seconds; time 0 lands on the end value in the frame the delay ends.
// When a tween starts, tweens of the same property (move, scale, rotate or fade) that are
// already running on the object stop: the newer one takes over. Tweens still waiting out their
// delay are not affected, so same-kind tweens with staggered delays each run in turn.
// "From" tweens put the object at their start value at once, so that it does not show its end
// state during the delay. A fade changes the alpha of every Graphic in the object's subtree
// (inactive children included); objects without a visual are skipped, their children not.
class Tween {
public:
    static void Start(GameObject& target, TweenKind kind, const TweenArgs& args);

    static void MoveTo(GameObject& target, const TweenArgs& args) { Start(target, TweenKind::MoveTo, args); }
    static void MoveFrom(GameObject& target, const TweenArgs& args) { Start(target, TweenKind::MoveFrom, args); }
    static void MoveBy(GameObject& target, const TweenArgs& args) { Start(target, TweenKind::MoveBy, args); }
    static void ScaleTo(GameObject& target, const TweenArgs& args) { Start(target, TweenKind::ScaleTo, args); }
    static void ScaleFrom(GameObject& target, const TweenArgs& args) { Start(target, TweenKind::ScaleFrom, args); }
    static void ScaleBy(GameObject& target, const TweenArgs& args) { Start(target, TweenKind::ScaleBy, args); }
    static void RotateTo(GameObject& target, const TweenArgs& args) { Start(target, TweenKind::RotateTo, args); }
    static void RotateFrom(GameObject& target, const TweenArgs& args) { Start(target, TweenKind::RotateFrom, args); }
    static void RotateBy(GameObject& target, const TweenArgs& args) { Start(target, TweenKind::RotateBy, args); }
    static void FadeTo(GameObject& target, const TweenArgs& args) { Start(target, TweenKind::FadeTo, args); }
    static void FadeFrom(GameObject& target, const TweenArgs& args) { Start(target, TweenKind::FadeFrom, args); }

    // Stops every tween of the object, also those still waiting out their delay.
    static void Stop(GameObject& target);
    // Tweens of the object that have not ended (waiting or running).
    static std::size_t Count(const GameObject& target);
};

}  // namespace engine
