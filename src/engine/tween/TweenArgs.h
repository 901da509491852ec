#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class GameObject;

// What a tween calls at its start, on each update and at its end; it receives the matching
// "...params" entry (empty when none was given).
using TweenCallback = std::function<void(const std::any& params)>;
// A receiver entry ("onstarttarget"...): the callback is skipped once that object is gone.
using TweenTarget = std::weak_ptr<GameObject>;
using TweenValue = std::variant<float, bool, std::string, TweenCallback, TweenTarget, std::any>;

// The named-argument table a tween is started with. Keys the tween engine reads:
//   "x", "y", "z"        float: the target axes; an absent axis is left untouched
//   "alpha"              float: the opacity of a fade
//   "time", "delay"      float seconds (defaults 1 and 0)
//   "easeType"           text: one of the 32 ease names (empty or absent: "linear")
//   "islocal"            bool: moves and rotations in the parent's space (default false: world)
//   "ignoretimescale"    bool: run on unscaled time (default false)
//   "onstart", "onupdate", "oncomplete"                 TweenCallback
//   "onstarttarget", "onupdatetarget", "oncompletetarget" TweenTarget
//   "onstartparams", "onupdateparams", "oncompleteparams" std::any
// Entries keep the order in which they were first set.
class TweenArgs {
public:
    // Sets or replaces an entry.
    TweenArgs& Set(std::string key, TweenValue value);
    TweenArgs& Set(std::string key, const char* text) { return Set(std::move(key), TweenValue(std::string(text))); }

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const TweenValue* Find(std::string_view key) const;
    template <typename T>
    const T* Get(std::string_view key) const {
        const TweenValue* value = Find(key);
        return value != nullptr ? std::get_if<T>(value) : nullptr;
    }
    std::optional<float> Float(std::string_view key) const;
    std::vector<std::string> Keys() const;
    std::size_t Size() const { return entries_.size(); }

private:
    std::vector<std::pair<std::string, TweenValue>> entries_;
};

}  // namespace engine
