/*
 * Plays key-framed clips and moves between named states. Advance runs the clock of the current
 * state, poses the target objects through Apply, and then lets CheckTransitions choose a next
 * state, which Enter starts and poses at once. The controller supplies states and transitions and
 * is only read, while the clock, triggers and bools belong to each animator. Without a controller
 * or a current state, Advance and Apply do nothing.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "platform/Log.h"

namespace engine::ui {
namespace {

// Descends one name per path segment. An empty path gives the root, the first child wins among
// equal names, and a missing name gives nullptr.
GameObject* FindPath(GameObject& root, const std::string& path) {
    GameObject* at = &root;
    std::size_t start = 0;
    while (at != nullptr && start < path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        GameObject* next = nullptr;
        for (std::size_t i = 0; i < at->ChildCount() && next == nullptr; ++i) {
            if (at->Child(i).Name() == name) next = &at->Child(i);
        }
        at = next;
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return at;
}

void ApplyTrack(GameObject& target, AnimatedProperty property, float value) {
    Transform& t = target.transform();
    // Setters take whole vectors, so the other components are written back as read; that lets
    // separate X and Y tracks work on one object.
    Vector3 position = t.LocalPosition();
    Vector3 scale = t.LocalScale();
    switch (property) {
        case AnimatedProperty::PositionX: t.SetLocalPosition({value, position.y, position.z}); break;
        case AnimatedProperty::PositionY: t.SetLocalPosition({position.x, value, position.z}); break;
        case AnimatedProperty::Scale: t.SetLocalScale({value, value, scale.z}); break;
        case AnimatedProperty::ScaleX: t.SetLocalScale({value, scale.y, scale.z}); break;
        case AnimatedProperty::ScaleY: t.SetLocalScale({scale.x, value, scale.z}); break;
        case AnimatedProperty::Rotation: {
            const Vector3 angles = t.LocalEulerAngles();
            t.SetLocalEulerAngles({angles.x, angles.y, value});
            break;
        }
        case AnimatedProperty::Alpha:
            if (auto* group = target.GetComponent<CanvasGroup>()) {
                group->SetAlpha(value);
            } else {
                for (Graphic* graphic : target.GetComponents<Graphic>()) graphic->SetAlpha(value);
            }
            break;
        case AnimatedProperty::Active: target.SetActive(value > 0.5f); break;
    }
}

}  // namespace

float AnimationTrack::Sample(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The checks above leave a time strictly between the first and last key, so a later key exists
    // and has a predecessor. Keys must be in ascending time order.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Keyframe& k) { return k.time > time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (property == AnimatedProperty::Active) return a.value;
    const float span = b.time - a.time;
    const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    // With keys of value 0 at 1 s and 10 at 3 s, a time of 1.5 gives t = 0.25 and a value of 2.5.
    return a.value + (b.value - a.value) * t;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    state_.clear();
    time_ = 0.0f;
    // The default state must be among the states, because Enter looks it up with at(), which
    // throws for an unknown key. An empty name leaves the animator idle until Play. Triggers and
    // bools outlive the change of controller.
    if (controller_ && !controller_->defaultState.empty()) Enter(controller_->defaultState, 0.0f);
}

void Animator::Play(const std::string& state, int /*layer*/, float normalizedTime) {
    if (!controller_ || controller_->states.count(state) == 0) {
        platform::Log::Warning("Animator on '" + gameObject().Name() + "' has no state '" + state + "'");
        return;
    }
    Enter(state, normalizedTime);
}

void Animator::Enter(const std::string& state, float normalizedTime) {
    state_ = state;
    const AnimatorState& s = controller_->states.at(state);
    time_ = std::max(0.0f, normalizedTime) * s.clip.length;
    Apply();
}

float Animator::NormalizedTime() const {
    if (!controller_ || state_.empty()) return 0.0f;
    const float length = controller_->states.at(state_).clip.length;
    // A clip without length counts as fully played, which also avoids dividing by zero.
    return length > 0.0f ? time_ / length : 1.0f;
}

bool Animator::GetBool(const std::string& name) const {
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Apply() {
    if (!controller_ || state_.empty()) return;
    const AnimationClip& clip = controller_->states.at(state_).clip;
    float t = time_;
    // Only the sample time wraps: a looping 2 s clip at time 5 is sampled at 1, while
    // NormalizedTime reports 2.5.
    if (clip.loop && clip.length > 0.0f) t = std::fmod(time_, clip.length);
    if (!clip.loop) t = std::min(t, clip.length);
    for (const AnimationTrack& track : clip.tracks) {
        // Looked up by name on each call, so a track whose object is absent is skipped and takes
        // effect once the object exists.
        GameObject* target = FindPath(gameObject(), track.path);
        if (target != nullptr) ApplyTrack(*target, track.property, track.Sample(t));
    }
}

// Tries the transitions in list order and takes at most one per call, so earlier entries have
// priority.
void Animator::CheckTransitions(bool clipEnded) {
    for (const AnimatorTransition& transition : controller_->transitions) {
        if (!transition.from.empty() && transition.from != state_) continue;
        // Without this, an any-state transition whose bool stays true would restart its own target
        // on every step.
        if (transition.to == state_ && transition.from.empty()) continue;
        bool fire = false;
        if (!transition.trigger.empty()) {
            const auto it = triggers_.find(transition.trigger);
            fire = it != triggers_.end() && it->second;
            // Spends the trigger, so that one SetTrigger does not fire again on a later step.
            if (fire) triggers_.erase(it);
        } else if (!transition.boolName.empty()) {
            fire = GetBool(transition.boolName) == transition.boolValue;
        } else {
            fire = clipEnded;
        }
        if (fire && controller_->states.count(transition.to) != 0) {
            Enter(transition.to, 0.0f);
            return;
        }
    }
}

void Animator::Advance(float seconds) {
    if (!controller_ || state_.empty()) return;
    const AnimatorState& s = controller_->states.at(state_);
    const float before = time_;
    time_ += seconds * speed_ * s.speed;
    const bool ended = !s.clip.loop && before < s.clip.length && time_ >= s.clip.length;
    // Posing before the transitions lets a finished clip show its final keys even when the state
    // is left in this same step.
    Apply();
    CheckTransitions(ended || (!s.clip.loop && time_ >= s.clip.length));
}

void Animator::OnEnable() { Apply(); }

void Animator::Update() { Advance(Time::DeltaTime()); }

}  // namespace engine::ui
