#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace testing_support {

// A random source that answers from scripts: each int draw takes the next scripted int, each
// float draw the next scripted float. Scripted values are clamped into the asked range, so a
// script cannot produce what the real source never would. With the script used up, draws
// answer the lowest value of the range. It records every range it was asked for.
class ScriptedRandom : public engine::IRandomSource {
public:
    struct IntCall {
        int minInclusive;
        int maxExclusive;
    };

    void PushInts(std::vector<int> values) { ints_.insert(ints_.end(), values.begin(), values.end()); }
    void PushFloats(std::vector<float> values) { floats_.insert(floats_.end(), values.begin(), values.end()); }

    int Range(int minInclusive, int maxExclusive) override {
        intCalls_.push_back({minInclusive, maxExclusive});
        if (maxExclusive <= minInclusive) return minInclusive;
        if (ints_.empty()) return minInclusive;
        const int value = ints_.front();
        ints_.pop_front();
        return value < minInclusive ? minInclusive : (value >= maxExclusive ? maxExclusive - 1 : value);
    }
    float Range(float minInclusive, float maxInclusive) override {
        if (floats_.empty()) return minInclusive;
        const float value = floats_.front();
        floats_.pop_front();
        const float low = minInclusive < maxInclusive ? minInclusive : maxInclusive;
        const float high = minInclusive < maxInclusive ? maxInclusive : minInclusive;
        return value < low ? low : (value > high ? high : value);
    }

    const std::vector<IntCall>& IntCalls() const { return intCalls_; }
    std::size_t RemainingInts() const { return ints_.size(); }

private:
    std::deque<int> ints_;
    std::deque<float> floats_;
    std::vector<IntCall> intCalls_;
};

// Installs a ScriptedRandom as the current engine's random source (make the engine first); it
// goes with that engine.
class ScopedRandom {
public:
    ScopedRandom() : random_(std::make_shared<ScriptedRandom>()) { engine::Random::Install(random_); }
    ScopedRandom(const ScopedRandom&) = delete;
    ScopedRandom& operator=(const ScopedRandom&) = delete;

    ScriptedRandom& operator*() { return *random_; }
    ScriptedRandom* operator->() { return random_.get(); }

private:
    std::shared_ptr<ScriptedRandom> random_;
};

}  // namespace testing_support
