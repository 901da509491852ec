/*
 * Turns named arguments into running tweens that drive an object's transform or the alpha of its
 * graphics. Tween::Start finds or adds the runner, and Add builds a tween from the arguments.
 * Advance then takes the live tweens through their delay, Begin, the eased Apply and the
 * callbacks. A tween that ends or is replaced is only marked dead, and the list is swept after the
 * walk. Tweens added during a walk wait in a second list, so a callback can start or stop tweens
 * without disturbing the loop.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/TweenFade.h"
#include "platform/Log.h"

namespace engine {
namespace {

constexpr std::array<const char*, 3> kAxisKeys = {"x", "y", "z"};

float Axis(Vector3 v, std::size_t i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
void SetAxis(Vector3& v, std::size_t i, float value) { (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = value; }

bool IsFrom(TweenKind kind) {
    return kind == TweenKind::MoveFrom || kind == TweenKind::ScaleFrom || kind == TweenKind::RotateFrom ||
           kind == TweenKind::FadeFrom;
}
bool IsBy(TweenKind kind) {
    return kind == TweenKind::MoveBy || kind == TweenKind::ScaleBy || kind == TweenKind::RotateBy;
}

}  // namespace

void TweenRunner::Hook::Call() const {
    if (!callback) return;
    // The flag tells "no receiver given", where the callback runs regardless, from "receiver
    // gone", where it is skipped; an expired weak pointer alone could not tell the two apart.
    if (hasTarget) {
        const auto receiver = target.lock();
        if (!receiver || receiver->IsDestroyed()) return;
    }
    callback(params);
}

// Groups the kinds by what they write, which is how Begin finds the tweens that compete with each
// other.
TweenRunner::Property TweenRunner::PropertyOf(TweenKind kind) {
    switch (kind) {
        case TweenKind::MoveTo:
        case TweenKind::MoveFrom:
        case TweenKind::MoveBy: return Property::Move;
        case TweenKind::ScaleTo:
        case TweenKind::ScaleFrom:
        case TweenKind::ScaleBy: return Property::Scale;
        case TweenKind::RotateTo:
        case TweenKind::RotateFrom:
        case TweenKind::RotateBy: return Property::Rotate;
        case TweenKind::FadeTo:
        case TweenKind::FadeFrom: return Property::Fade;
    }
    return Property::Move;
}

TweenRunner::Active TweenRunner::Describe(TweenKind kind, const TweenArgs& args, const std::string& objectName) {
    Active tween;
    tween.kind = kind;
    tween.property = PropertyOf(kind);
    // Negative times count as 0. With a duration of 0 the tween reaches its end in the step in
    // which it begins.
    tween.duration = std::max(0.0f, args.Float("time").value_or(1.0f));
    tween.delay = std::max(0.0f, args.Float("delay").value_or(0.0f));
    if (const std::string* name = args.Get<std::string>("easeType"); name != nullptr && !name->empty()) {
        if (const auto ease = ParseEase(*name)) {
            tween.ease = *ease;
        } else {
            platform::Log::Warning("Unknown ease type '" + *name + "' for a tween of '" + objectName + "'; using linear");
        }
    }
    if (const bool* local = args.Get<bool>("islocal")) tween.local = *local;
    if (const bool* ignore = args.Get<bool>("ignoretimescale")) tween.ignoreTimeScale = *ignore;
    for (std::size_t i = 0; i < kAxisKeys.size(); ++i) tween.axes[i] = args.Float(kAxisKeys[i]);
    tween.alpha = args.Float("alpha");

    // Builds the three keys of a hook from one name: "onstart" also looks up "onstarttarget" and
    // "onstartparams".
    const auto hook = [&args](const std::string& name) {
        Hook h;
        if (const TweenCallback* callback = args.Get<TweenCallback>(name)) h.callback = *callback;
        if (const TweenTarget* target = args.Get<TweenTarget>(name + "target")) {
            h.hasTarget = true;
            h.target = *target;
        }
        if (const std::any* params = args.Get<std::any>(name + "params")) h.params = *params;
        return h;
    };
    tween.onStart = hook("onstart");
    tween.onUpdate = hook("onupdate");
    tween.onComplete = hook("oncomplete");
    return tween;
}

void TweenRunner::Add(TweenKind kind, const TweenArgs& args) {
    auto tween = std::make_unique<Active>(Describe(kind, args, gameObject().Name()));
    // A From tween takes its start pose now, even under a delay, so the object is not seen in its
    // end pose first.
    if (IsFrom(kind)) PrepareFrom(*tween);
    (advancing_ ? incoming_ : tweens_).push_back(std::move(tween));
}

void TweenRunner::StopAll() {
    for (auto& tween : tweens_) tween->dead = true;
    for (auto& tween : incoming_) tween->dead = true;
    // During a walk Advance still holds a reference to the current tween, so clearing here would
    // leave it dangling. The marks are enough then, and Advance removes the tweens afterwards.
    if (!advancing_) {
        tweens_.clear();
        incoming_.clear();
    }
}

std::size_t TweenRunner::Count() const {
    // Dead tweens can still sit in the lists during a walk and are left out; tweens waiting for
    // their delay do count.
    const auto alive = [](const std::unique_ptr<Active>& t) { return !t->dead; };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), alive) +
                                    std::count_if(incoming_.begin(), incoming_.end(), alive));
}

void TweenRunner::Update() { Advance(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

void TweenRunner::Advance(float deltaTime, float unscaledDeltaTime) {
    // Callbacks may start or stop tweens here, or destroy the object: keep both alive and
    // collect new tweens aside until the walk is over.
    const std::shared_ptr<Component> self = shared_from_this();
    const std::shared_ptr<GameObject> object = gameObject().shared_from_this();
    advancing_ = true;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Active& tween = *tweens_[i];
        // An earlier tween of this same walk may have replaced or stopped this one.
        if (tween.dead) continue;
        // A false result means that the object was destroyed in a callback, so the remaining
        // tweens must not touch it.
        if (!Step(tween, tween.ignoreTimeScale ? unscaledDeltaTime : deltaTime)) break;
    }
    advancing_ = false;
    std::erase_if(tweens_, [](const std::unique_ptr<Active>& t) { return t->dead; });
    // Tweens started during the walk join only now and get their first step in the next Advance;
    // those stopped in the meantime are dropped.
    for (auto& tween : incoming_) {
        if (!tween->dead) tweens_.push_back(std::move(tween));
    }
    incoming_.clear();
}

bool TweenRunner::Step(Active& tween, float delta) {
    if (!tween.started) {
        tween.waited += delta;
        if (tween.waited < tween.delay) return true;
        Begin(tween);
        tween.onStart.Call();
        // The callback may have stopped this tween or destroyed the object. A stopped tween still
        // returns true, so that the walk goes on to the others.
        if (IsDestroyed() || tween.dead) return !IsDestroyed();
        // Time beyond the delay counts towards the movement: with a delay of 0.5 and steps of 0.4
        // and 0.2, the tween begins in the second step with 0.1 already elapsed.
        tween.elapsed = tween.waited - tween.delay;
    } else {
        tween.elapsed += delta;
    }
    const float progress = tween.duration > 0.0f ? std::min(1.0f, tween.elapsed / tween.duration) : 1.0f;
    Apply(tween, Ease(tween.ease, progress));
    tween.onUpdate.Call();
    if (IsDestroyed()) return false;
    // A tween stopped by its own onUpdate does not complete.
    if (progress >= 1.0f && !tween.dead) {
        // Marked before the callback runs, so that Count no longer includes this tween while
        // onComplete executes.
        tween.dead = true;
        tween.onComplete.Call();
        if (IsDestroyed()) return false;
    }
    return true;
}

void TweenRunner::Begin(Active& tween) {
    tween.started = true;
    // The last tween to begin owns the property: a running move ends here without its onComplete,
    // even if the two drive different axes. Tweens still in their delay are spared and will
    // replace this one when they begin.
    for (auto& other : tweens_) {
        if (other.get() != &tween && other->started && !other->dead && other->property == tween.property) {
            other->dead = true;
        }
    }
    if (IsFrom(tween.kind)) return;  // start and end were fixed when it was added
    if (tween.property == Property::Fade) {
        for (Graphic* graphic : FadeTargetsOf(gameObject())) {
            const float from = AlphaOf(*graphic);
            // Without an "alpha" entry start and end are equal, so each graphic keeps the alpha it
            // has now.
            tween.fades.push_back({AsComponent(*graphic).weak_from_this(), graphic, from, tween.alpha.value_or(from)});
        }
        return;
    }
    // Read when the delay is over rather than in Add, so the tween sets off from wherever the
    // object is by then.
    tween.from = Read(tween);
    tween.to = tween.from;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!tween.axes[i]) continue;
        const float value = *tween.axes[i];
        const float start = Axis(tween.from, i);
        // With a start of 2 and a value of 3, a To kind ends at 3, ScaleBy at 6, and MoveBy or
        // RotateBy at 5.
        const float end = !IsBy(tween.kind) ? value : (tween.property == Property::Scale ? start * value : start + value);
        SetAxis(tween.to, i, end);
    }
}

// Reverses the roles that Begin gives: the argument is the start and the current value the end. An
// object at x 2 with "x" 5 jumps to 5 at once and later travels back to 2.
void TweenRunner::PrepareFrom(Active& tween) {
    if (tween.property == Property::Fade) {
        for (Graphic* graphic : FadeTargetsOf(gameObject())) {
            const float to = AlphaOf(*graphic);
            tween.fades.push_back({AsComponent(*graphic).weak_from_this(), graphic, tween.alpha.value_or(to), to});
        }
        Apply(tween, 0.0f);
        return;
    }
    tween.to = Read(tween);
    tween.from = tween.to;
    for (std::size_t i = 0; i < 3; ++i) {
        if (tween.axes[i]) SetAxis(tween.from, i, *tween.axes[i]);
    }
    Apply(tween, 0.0f);
}

void TweenRunner::Apply(Active& tween, float eased) {
    if (tween.property == Property::Fade) {
        for (const FadeTarget& fade : tween.fades) {
            // The graphic is held as a raw pointer, valid only while its owner lives, so this
            // check must come before the write.
            if (!detail::IsComponentAlive(fade.owner)) continue;
            SetAlphaOf(*fade.graphic, fade.from + (fade.to - fade.from) * eased);
        }
        return;
    }
    // Starting from the current value leaves the axes without an argument as they are, so other
    // code can move them while the tween runs.
    Vector3 value = Read(tween);
    for (std::size_t i = 0; i < 3; ++i) {
        if (!tween.axes[i]) continue;
        const float from = Axis(tween.from, i);
        SetAxis(value, i, from + (Axis(tween.to, i) - from) * eased);
    }
    Write(tween, value);
}

Vector3 TweenRunner::Read(const Active& tween) const {
    const Transform& t = transform();
    switch (tween.property) {
        case Property::Move: return tween.local ? t.LocalPosition() : t.Position();
        case Property::Scale: return t.LocalScale();
        case Property::Rotate: {
            Vector3 angles = t.LocalEulerAngles();
            // Only z is handled in world space; x and y stay relative to the parent in both modes.
            if (!tween.local) angles.z = t.WorldRotationZ();
            return angles;
        }
        case Property::Fade: break;
    }
    return {};
}

void TweenRunner::Write(const Active& tween, Vector3 value) {
    Transform& t = transform();
    switch (tween.property) {
        case Property::Move:
            tween.local ? t.SetLocalPosition(value) : t.SetPosition(value);
            return;
        case Property::Scale: t.SetLocalScale(value); return;
        case Property::Rotate: {
            if (!tween.local) {
                const Transform* parent = t.Parent();
                // Turns the world angle into a local one: 90 under a parent at 30 is stored as 60.
                // Without a parent the two are the same.
                value.z -= parent != nullptr ? parent->WorldRotationZ() : 0.0f;
            }
            t.SetLocalEulerAngles(value);
            return;
        }
        case Property::Fade: return;
    }
}

// --- Tween -------------------------------------------------------------------------------

void Tween::Start(GameObject& target, TweenKind kind, const TweenArgs& args) {
    if (target.IsDestroyed()) return;
    TweenRunner* runner = target.GetComponent<TweenRunner>();
    // The runner is added with the first tween and reused by later ones, which lets Begin see all
    // that compete on the object.
    if (runner == nullptr) runner = &target.AddComponent<TweenRunner>();
    runner->Add(kind, args);
}

void Tween::Stop(GameObject& target) {
    if (TweenRunner* runner = target.GetComponent<TweenRunner>()) runner->StopAll();
}

std::size_t Tween::Count(const GameObject& target) {
    const TweenRunner* runner = target.GetComponent<TweenRunner>();
    return runner != nullptr ? runner->Count() : 0;
}

}  // namespace engine
