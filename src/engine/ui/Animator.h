#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine::ui {

// What a track of a clip drives on its target object.
enum class AnimatedProperty { PositionX, PositionY, Scale, ScaleX, ScaleY, Rotation, Alpha, Active };

struct Keyframe {
    float time = 0.0f;  // seconds from the clip's start
    float value = 0.0f;
};

// One property of one object below the animator ("" is the animator's own object; "A/B" a
// descendant by names), sampled linearly between keys (Active: a step, on above 0.5).
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::vector<Keyframe> keys;

    float Sample(float time) const;
};

struct AnimationClip {
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

// A move from one state to another: on a trigger, on a bool parameter having a value, or when
// the state's clip has played through (no trigger and no bool named).
struct AnimatorTransition {
    std::string from;  // "" = from any state
    std::string to;
    std::string trigger;
    std::string boolName;
    bool boolValue = true;
};

struct AnimatorState {
    AnimationClip clip;
    float speed = 1.0f;
};

// The states of an animator and how they connect; shared by every copy of a template.
struct AnimatorController {
    std::map<std::string, AnimatorState> states;
    std::string defaultState;
    std::vector<AnimatorTransition> transitions;
};

// Plays named states made of key-framed clips on its object and the objects below it. Alpha
// drives a CanvasGroup on the target when there is one, else every Graphic on it.
class Animator : public ComponentOf<Animator> {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }

    // Starts a state from a point of its clip (0 start .. 1 end); the pose applies at once.
    // An unknown state logs a warning and changes nothing. The layer is kept for the callers'
    // sake; there is one layer.
    void Play(const std::string& state, int layer = -1, float normalizedTime = 0.0f);
    const std::string& CurrentState() const { return state_; }
    bool IsInState(const std::string& state) const { return state_ == state; }
    // How far the current state has played: 1 is one full clip (beyond 1 while looping).
    float NormalizedTime() const;

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    void SetTrigger(const std::string& name) { triggers_[name] = true; }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;

    // Advances by seconds (what Update does with the frame's delta time).
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply();
    void CheckTransitions(bool clipEnded);
    void Enter(const std::string& state, float normalizedTime);

    std::shared_ptr<const AnimatorController> controller_;
    std::string state_;
    float time_ = 0.0f;  // seconds into the current state's clip
    float speed_ = 1.0f;
    std::map<std::string, bool> triggers_;
    std::map<std::string, bool> bools_;
};

}  // namespace engine::ui
