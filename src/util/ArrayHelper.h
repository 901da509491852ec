#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"

// Array edits that replace the array by an edited copy. An array that may be absent is an
// optional; an absent one becomes a one-element array when an element is added.
class ArrayHelper {
public:
    template <typename T>
    static T& AddArrayElement(std::vector<T>& array) {
        return AddArrayElement(array, T{});
    }
    template <typename T>
    static T& AddArrayElement(std::vector<T>& array, T element) {
        std::vector<T> longer;
        longer.reserve(array.size() + 1);
        longer.insert(longer.end(), array.begin(), array.end());
        longer.push_back(std::move(element));
        array = std::move(longer);
        return array.back();
    }
    template <typename T>
    static T& AddArrayElement(std::optional<std::vector<T>>& array) {
        return AddArrayElement(array, T{});
    }
    template <typename T>
    static T& AddArrayElement(std::optional<std::vector<T>>& array, T element) {
        if (!array) array.emplace();
        return AddArrayElement(*array, std::move(element));
    }

    // Removes the element at index, keeping the order; a bad index logs a warning and changes
    // nothing.
    template <typename T>
    static void DeleteArrayElement(std::vector<T>& array, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= array.size()) {
            platform::Log::Warning("invalid index in DeleteArrayElement: " + std::to_string(index));
            return;
        }
        std::vector<T> shorter;
        shorter.reserve(array.size() - 1);
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (i != static_cast<std::size_t>(index)) shorter.push_back(std::move(array[i]));
        }
        array = std::move(shorter);
    }
    template <typename T>
    static void DeleteArrayElement(std::optional<std::vector<T>>& array, int index) {
        if (!array) {
            platform::Log::Warning("invalid index in DeleteArrayElement: " + std::to_string(index));
            return;
        }
        DeleteArrayElement(*array, index);
    }
};
