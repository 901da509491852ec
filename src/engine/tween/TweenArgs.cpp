/*
 * Keeps the entries in a vector searched front to back, which preserves the order of first
 * setting; Float reads through the typed Get and so through Find.
 */
#include "engine/tween/TweenArgs.h"

#include <algorithm>

namespace engine {

TweenArgs& TweenArgs::Set(std::string key, TweenValue value) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.first == key; });
    if (it != entries_.end()) {
        // Replacing in place keeps the entry's position, whatever type it held before.
        it->second = std::move(value);
    } else {
        entries_.emplace_back(std::move(key), std::move(value));
    }
    return *this;
}

const TweenValue* TweenArgs::Find(std::string_view key) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.first == key; });
    // The pointer leads into the vector, so a later Set that adds an entry can invalidate it.
    return it != entries_.end() ? &it->second : nullptr;
}

std::optional<float> TweenArgs::Float(std::string_view key) const {
    const float* value = Get<float>(key);
    if (value == nullptr) return std::nullopt;
    return *value;
}

std::vector<std::string> TweenArgs::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
}

}  // namespace engine
