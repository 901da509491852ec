#pragma once

#include <chrono>
#include <functional>

namespace backend {

using TimePoint = std::chrono::system_clock::time_point;

// Every time the service reads comes through one of these, so tests can move time at will.
using Clock = std::function<TimePoint()>;

inline Clock SystemClock() {
    return [] { return std::chrono::system_clock::now(); };
}

inline long long ToUnixSeconds(TimePoint t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

inline TimePoint FromUnixSeconds(long long seconds) {
    return TimePoint{std::chrono::seconds{seconds}};
}

}  // namespace backend
