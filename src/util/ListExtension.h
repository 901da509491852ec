#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "platform/Log.h"

class ListExtension {
public:
    // A new list of the same elements in the same order. Lists of pointers share their pointees;
    // lists of values hold equal values.
    template <typename T>
    static std::vector<T> DeepCopy(const std::vector<T>& list) {
        return std::vector<T>(list.begin(), list.end());
    }

    // The element at a uniformly drawn index (engine random). An empty list has none: it
    // answers nothing and logs a warning rather than reading outside the list.
    template <typename T>
    static std::optional<T> RandomElement(const std::vector<T>& list) {
        if (list.empty()) {
            platform::Log::Warning("RandomElement called on an empty list");
            return std::nullopt;
        }
        return list[static_cast<std::size_t>(RandomIndex(list))];
    }

    // A uniformly drawn index 0..count-1 (engine random); 0 for an empty list.
    template <typename T>
    static int RandomIndex(const std::vector<T>& list) {
        if (list.empty()) return 0;
        return engine::Random::Range(0, static_cast<int>(list.size()));
    }
};
