/*
 * Builds an animator controller from JSON and hands it to the animator only if the whole
 * definition was valid. ReadAnimator sets the speed, then reads the controller in place or by name
 * through a ControllerReader. The reader goes from states to tracks to keys and then to
 * transitions, which are checked against the states already read. A mistake is reported and
 * remembered, but reading goes on where it can, so one load shows several mistakes.
 */
#include "engine/scene/AnimatorData.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/SceneData.h"

namespace engine::scene {
namespace {

using ui::AnimatedProperty;

// Names are matched exactly, including case. A property added here should also be added to the
// list in ReadTrack's error message.
const std::vector<std::pair<std::string_view, AnimatedProperty>> kProperties{
    {"PositionX", AnimatedProperty::PositionX}, {"PositionY", AnimatedProperty::PositionY},
    {"Scale", AnimatedProperty::Scale},         {"ScaleX", AnimatedProperty::ScaleX},
    {"ScaleY", AnimatedProperty::ScaleY},       {"Rotation", AnimatedProperty::Rotation},
    {"Alpha", AnimatedProperty::Alpha},         {"Active", AnimatedProperty::Active}};

// Reads one controller; every mistake is reported through the properties and marks it failed.
class ControllerReader {
public:
    // The failure flag is never reset, so each definition needs a reader of its own.
    explicit ControllerReader(const Properties& properties) : p_(properties) {}

    // Returns null if anything failed at any depth. Without a usable "states" object it stops
    // early, since the default state and the transitions could not be checked.
    std::shared_ptr<ui::AnimatorController> Read(const nlohmann::json& data) {
        if (!data.is_object()) return Fail(data, "\"controller\" should be an object with \"states\"");
        Known(data, {"states", "defaultState", "transitions"}, "the controller");
        auto controller = std::make_shared<ui::AnimatorController>();
        const auto states = data.find("states");
        if (states == data.end() || !states->is_object() || states->empty()) {
            return Fail(data, "the controller needs \"states\": {name: {\"length\", \"loop\", \"tracks\"}, ...}");
        }
        // A state that failed is stored under its name all the same, so transitions to it do not
        // cause further, misleading errors. This has to come before "defaultState" and
        // "transitions", which look names up in the map.
        for (const auto& [name, state] : states->items()) controller->states[name] = ReadState(name, state);
        if (const auto initial = data.find("defaultState"); initial != data.end()) {
            if (!initial->is_string() || controller->states.count(initial->get<std::string>()) == 0) {
                Fail(*initial, "\"defaultState\" should name one of the states");
            } else {
                controller->defaultState = initial->get<std::string>();
            }
        }
        if (const auto transitions = data.find("transitions"); transitions != data.end()) {
            if (!transitions->is_array()) {
                Fail(*transitions, "\"transitions\" should be a list");
            } else {
                for (const auto& transition : *transitions) ReadTransition(transition, *controller);
            }
        }
        return failed_ ? nullptr : controller;
    }

private:
    // Returns nullptr so that Read can report and leave in one statement. Other callers ignore the
    // result and carry on with a fallback.
    std::nullptr_t Fail(const nlohmann::json& at, const std::string& message) {
        p_.ErrorIn(at, "Animator: " + message);
        failed_ = true;
        return nullptr;
    }

    // Catches misspelt fields, which would otherwise be passed over in silence because most fields
    // are optional. The error is placed at the field's value.
    void Known(const nlohmann::json& object, const std::set<std::string, std::less<>>& keys, const std::string& what) {
        for (const auto& [key, value] : object.items()) {
            if (keys.count(key) == 0) Fail(value, "unknown field \"" + key + "\" of " + what);
        }
    }

    ui::AnimatorState ReadState(const std::string& name, const nlohmann::json& data) {
        ui::AnimatorState state;
        if (!data.is_object()) {
            Fail(data, "the state " + name + " should be an object");
            return state;
        }
        Known(data, {"length", "loop", "speed", "tracks"}, "the state " + name);
        state.clip.loop = Flag(data, "loop", false);
        state.speed = Number(data, "speed", 1.0f);
        if (const auto tracks = data.find("tracks"); tracks != data.end()) {
            if (!tracks->is_array()) {
                Fail(*tracks, "\"tracks\" of " + name + " should be a list");
            } else {
                for (const auto& track : *tracks) state.clip.tracks.push_back(ReadTrack(name, track));
            }
        }
        // Without a length the clip lasts until its last key.
        float lastKey = 0.0f;
        // The last key of a track is its latest, because ReadTrack reports keys that go back in
        // time. Tracks ending at 0.5 and 1.2 give a default length of 1.2.
        for (const auto& track : state.clip.tracks) {
            if (!track.keys.empty()) lastKey = std::max(lastKey, track.keys.back().time);
        }
        state.clip.length = Number(data, "length", lastKey);
        // Also reached without a "length" when there are no keys or the only keys are at 0, since
        // the default is then 0.
        if (state.clip.length <= 0.0f) Fail(data, "the state " + name + " needs a \"length\" above 0 (or keys after 0)");
        return state;
    }

    ui::AnimationTrack ReadTrack(const std::string& state, const nlohmann::json& data) {
        ui::AnimationTrack track;
        if (!data.is_object()) {
            Fail(data, "a track of " + state + " should be {\"path\", \"property\", \"keys\"}");
            return track;
        }
        Known(data, {"path", "property", "keys"}, "a track of " + state);
        if (const auto path = data.find("path"); path != data.end()) {
            if (path->is_string()) {
                track.path = path->get<std::string>();
            } else {
                Fail(*path, "\"path\" should be a text (\"\" for the animator's own object)");
            }
        }
        const auto property = data.find("property");
        // A missing property, one that is not text and an unknown name all end up as end(), so one
        // check below covers them. The type is tested first because get would throw on a value
        // that is not text.
        const auto known = property != data.end() && property->is_string()
                               ? std::find_if(kProperties.begin(), kProperties.end(),
                                              [&](const auto& entry) { return entry.first == property->get<std::string>(); })
                               : kProperties.end();
        if (known == kProperties.end()) {
            // Points at the property if there is one, otherwise at the whole track.
            Fail(property != data.end() ? *property : data,
                 "a track of " + state + " needs a \"property\": PositionX, PositionY, Scale, ScaleX, ScaleY, Rotation, Alpha or Active");
        } else {
            track.property = known->second;
        }
        const auto keys = data.find("keys");
        if (keys == data.end() || !keys->is_array() || keys->empty()) {
            Fail(keys != data.end() ? *keys : data, "a track of " + state + " needs \"keys\": [[time, value], ...]");
            return track;
        }
        for (const auto& key : *keys) {
            if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
                Fail(key, "a key should be [time, value]");
                // Skips only this key, so that the remaining ones are still checked.
                continue;
            }
            const ui::Keyframe frame{key[0].get<float>(), key[1].get<float>()};
            // Equal times pass: [0.5, 0] followed by [0.5, 1] is accepted, while 0.4 after 0.5 is
            // not.
            if (!track.keys.empty() && frame.time < track.keys.back().time) Fail(key, "keys should be in time order");
            track.keys.push_back(frame);
        }
        return track;
    }

    void ReadTransition(const nlohmann::json& data, ui::AnimatorController& controller) {
        if (!data.is_object()) {
            Fail(data, "a transition should be {\"from\", \"to\", and \"trigger\", \"bool\" or \"exitTime\"}");
            return;
        }
        Known(data, {"from", "to", "trigger", "bool", "value", "exitTime"}, "a transition");
        ui::AnimatorTransition transition;
        // Missing texts become empty, and the checks below take empty as not given.
        transition.from = Text(data, "from");
        transition.to = Text(data, "to");
        transition.trigger = Text(data, "trigger");
        transition.boolName = Text(data, "bool");
        transition.boolValue = Flag(data, "value", true);
        // The flag is only checked, not stored. Once the count below has passed, a transition with
        // neither a trigger nor a bool name is one that had "exitTime": true.
        const bool exitTime = Flag(data, "exitTime", false);
        if (controller.states.count(transition.to) == 0) Fail(data, "a transition should go \"to\" one of the states");
        if (!transition.from.empty() && controller.states.count(transition.from) == 0) {
            Fail(data, "a transition's \"from\" should name one of the states (or be left out: from any state)");
        }
        // A trigger together with "exitTime": true counts 2 and no condition at all counts 0; both
        // are rejected.
        const int conditions = (transition.trigger.empty() ? 0 : 1) + (transition.boolName.empty() ? 0 : 1) + (exitTime ? 1 : 0);
        if (conditions != 1) Fail(data, "a transition needs exactly one of \"trigger\", \"bool\" and \"exitTime\": true");
        if (exitTime && transition.from.empty()) Fail(data, "an \"exitTime\" transition needs the state it leaves (\"from\")");
        controller.transitions.push_back(std::move(transition));
    }

    // A field of type T (text, true or false, number), else the fallback.
    template <typename T>
    T Field(const nlohmann::json& data, const char* key, T fallback) {
        const auto it = data.find(key);
        if (it == data.end()) return fallback;
        const bool fits = std::is_same_v<T, std::string> ? it->is_string()
                          : std::is_same_v<T, bool>      ? it->is_boolean()
                                                         : it->is_number();
        if (!fits) {
            const char* kind = std::is_same_v<T, std::string> ? "a text" : std::is_same_v<T, bool> ? "true or false" : "a number";
            Fail(*it, std::string("\"") + key + "\" should be " + kind);
            return fallback;
        }
        return it->get<T>();
    }
    // The type is spelled out because "" alone would make T a const char*.
    std::string Text(const nlohmann::json& data, const char* key) { return Field<std::string>(data, key, ""); }
    bool Flag(const nlohmann::json& data, const char* key, bool fallback) { return Field(data, key, fallback); }
    float Number(const nlohmann::json& data, const char* key, float fallback) { return Field(data, key, fallback); }

    const Properties& p_;
    bool failed_ = false;
};

}  // namespace

void ReadAnimator(ui::Animator& animator, const Properties& properties) {
    // Applied on its own, so the speed holds even if the controller turns out to be faulty.
    if (const auto speed = properties.Float("speed")) animator.SetSpeed(*speed);
    if (!properties.Has("controller")) return;
    const nlohmann::json& data = properties.Data()["controller"];
    // Makes a fresh reader for each definition, so a failure in one does not carry over to
    // another. NamedController receives it as the way to turn a definition into a controller.
    auto read = [&properties](const nlohmann::json& definition) -> std::shared_ptr<const ui::AnimatorController> {
        return ControllerReader(properties).Read(definition);
    };
    // A text is the name of a controller; anything else is read as the definition itself, and Read
    // reports it if it is not an object.
    const auto controller = data.is_string() ? properties.NamedController("controller", data.get<std::string>(), read) : read(data);
    // Null means there is nothing usable to set, and the animator is left as it was.
    if (controller) animator.SetController(controller);
}

}  // namespace engine::scene
