/*
 * Turns tween descriptions into argument tables and starts engine tweens with them. The general
 * calls go through Run, which builds the table with createHashtable and passes the kind of motion
 * separately. The scale and fade shortcuts skip the description and build a small fixed table from
 * plain arguments, without hooks. Nothing about a running tween is stored here and no handle is
 * returned, so Stop works from the target object alone.
 */
#include "util/VyTween.h"

#include <any>
#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "util/VyTweenObject.h"

namespace {

// NULL_VALUE with either sign means "not given", while 0 is a real value. The comparison is exact,
// so a marker altered by arithmetic would count as given.
bool IsGiven(float value) { return value != VyTween::NULL_VALUE && value != -VyTween::NULL_VALUE; }

// A default weak handle was never set; one that merely expired was.
bool WasSet(const std::weak_ptr<engine::GameObject>& handle) {
    // Two weak pointers are equivalent when neither is ordered before the other by owner. An
    // expired handle still refers to its old control block and so differs from an empty one;
    // expired() is true for both and could not tell them apart.
    const std::weak_ptr<engine::GameObject> none;
    return handle.owner_before(none) || none.owner_before(handle);
}

// Locking is not enough: another owner may still hold an object that has already been destroyed in
// the scene.
bool Exists(const std::weak_ptr<engine::GameObject>& handle) {
    const auto object = handle.lock();
    return object && !object->IsDestroyed();
}

// Writes up to three entries for one hook, for example "oncomplete", "oncompletetarget" and
// "oncompleteparams". Each is added on its own condition, so params can be present without a
// callback.
void AddHook(engine::TweenArgs& table, const std::string& name, const std::function<void()>& callback,
             const std::weak_ptr<engine::GameObject>& target, const std::any& params) {
    if (callback) {
        // A receiver that is gone, now or later, means the callback must not run: it would
        // reach into a destroyed object.
        const bool guarded = WasSet(target);
        // Without a target the callback always runs; with one, it runs only if the target still
        // exists at that moment. The target is captured weakly, so a pending tween does not keep
        // it alive. The engine's argument is ignored, and a callback needing data has to capture
        // it.
        table.Set(name, engine::TweenCallback([callback, target, guarded](const std::any&) {
                      if (guarded && !Exists(target)) return;
                      callback();
                  }));
    }
    // Checked while the table is built: a target already gone is left out, though guarded still
    // blocks its callback.
    if (Exists(target)) table.Set(name + "target", engine::TweenTarget(target));
    if (params.has_value()) table.Set(name + "params", params);
}

// Shared by the general calls, so they differ only in the kind they pass.
void Run(engine::GameObject& target, engine::TweenKind kind, const VyTweenObject& tween) {
    engine::Tween::Start(target, kind, VyTween::createHashtable(tween));
}

// Sets all three axes without the IsGiven test, so a NULL_VALUE passed here would be taken as a
// coordinate. The key spellings have to match those in createHashtable.
engine::TweenArgs ShortcutTable(float x, float y, float z, float time, float delay, const std::string& easeType,
                                bool ignoretimescale) {
    engine::TweenArgs table;
    table.Set("x", x).Set("y", y).Set("z", z);
    table.Set("time", time).Set("delay", delay).Set("easeType", easeType).Set("ignoretimescale", ignoretimescale);
    return table;
}

engine::TweenArgs FadeTable(float time, float delay, const std::string& easeType, float alpha, bool ignoretimescale) {
    engine::TweenArgs table;
    table.Set("alpha", alpha);
    table.Set("time", time).Set("delay", delay).Set("easeType", easeType).Set("ignoretimescale", ignoretimescale);
    return table;
}

}  // namespace

// An axis or alpha that was not given gets no key at all, which keeps "leave it alone" distinct
// from 0. With y = 0 and x and z at NULL_VALUE, "y" is the only axis in the table.
engine::TweenArgs VyTween::createHashtable(const VyTweenObject& tween) {
    engine::TweenArgs table;
    if (IsGiven(tween.x)) table.Set("x", tween.x);
    if (IsGiven(tween.y)) table.Set("y", tween.y);
    if (IsGiven(tween.z)) table.Set("z", tween.z);
    if (IsGiven(tween.alpha)) table.Set("alpha", tween.alpha);
    AddHook(table, "onstart", tween.onstart, tween.onstarttarget, tween.onstartparams);
    AddHook(table, "onupdate", tween.onupdate, tween.onupdatetarget, tween.onupdateparams);
    AddHook(table, "oncomplete", tween.oncomplete, tween.oncompletetarget, tween.oncompleteparams);
    // Timing, easing and the two flags are always written, so the description's own defaults apply
    // when the caller sets none.
    table.Set("time", tween.time);
    table.Set("delay", tween.delay);
    table.Set("easeType", tween.easeType);
    table.Set("islocal", tween.islocal);
    table.Set("ignoretimescale", tween.ignoretimescale);
    return table;
}

// The callbacks are copied into the table, so the description may go out of scope after the call.
// Anything a callback captured by reference must outlive the tween.
void VyTween::MoveTo(engine::GameObject& target, const VyTweenObject& tween) { Run(target, engine::TweenKind::MoveTo, tween); }
void VyTween::MoveFrom(engine::GameObject& target, const VyTweenObject& tween) { Run(target, engine::TweenKind::MoveFrom, tween); }
void VyTween::MoveBy(engine::GameObject& target, const VyTweenObject& tween) { Run(target, engine::TweenKind::MoveBy, tween); }
void VyTween::ScaleTo(engine::GameObject& target, const VyTweenObject& tween) { Run(target, engine::TweenKind::ScaleTo, tween); }
void VyTween::ScaleFrom(engine::GameObject& target, const VyTweenObject& tween) { Run(target, engine::TweenKind::ScaleFrom, tween); }
void VyTween::ScaleBy(engine::GameObject& target, const VyTweenObject& tween) { Run(target, engine::TweenKind::ScaleBy, tween); }
void VyTween::FadeTo(engine::GameObject& target, const VyTweenObject& tween) { Run(target, engine::TweenKind::FadeTo, tween); }
void VyTween::FadeFrom(engine::GameObject& target, const VyTweenObject& tween) { Run(target, engine::TweenKind::FadeFrom, tween); }
void VyTween::RotateTo(engine::GameObject& target, const VyTweenObject& tween) { Run(target, engine::TweenKind::RotateTo, tween); }
void VyTween::RotateFrom(engine::GameObject& target, const VyTweenObject& tween) { Run(target, engine::TweenKind::RotateFrom, tween); }
void VyTween::RotateBy(engine::GameObject& target, const VyTweenObject& tween) { Run(target, engine::TweenKind::RotateBy, tween); }

void VyTween::ScaleIn(engine::GameObject& target, float time, float delay, const std::string& easeType,
                      bool ignoretimescale) {
    // Aims at 1 on every axis whatever scale the object was laid out with, so an object designed
    // at 0.8 is not brought back to 0.8.
    engine::Tween::ScaleTo(target, ShortcutTable(1.0f, 1.0f, 1.0f, time, delay, easeType, ignoretimescale));
}

void VyTween::ScaleOut(engine::GameObject& target, float time, float delay, const std::string& easeType,
                       bool ignoretimescale) {
    // Only shrinks the object; it stays active unless the caller deactivates it.
    engine::Tween::ScaleTo(target, ShortcutTable(0.0f, 0.0f, 0.0f, time, delay, easeType, ignoretimescale));
}

void VyTween::FadeIn(engine::GameObject& target, float time, float delay, const std::string& easeType, float alpha,
                     bool ignoretimescale) {
    engine::Tween::FadeTo(target, FadeTable(time, delay, easeType, alpha, ignoretimescale));
}

void VyTween::FadeOut(engine::GameObject& target, float time, float delay, const std::string& easeType, float alpha,
                      bool ignoretimescale) {
    // The same call as FadeIn: alpha alone decides the direction, so FadeOut with an alpha of 1
    // heads for full opacity.
    engine::Tween::FadeTo(target, FadeTable(time, delay, easeType, alpha, ignoretimescale));
}

// Takes no kind, so a caller cannot choose here to stop a move and keep a fade.
void VyTween::Stop(engine::GameObject& target) { engine::Tween::Stop(target); }
