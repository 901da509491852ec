#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

// Null-tolerant helpers for scene references: a screen set up only in part (a test, a screen
// still being laid out) keeps working, and every switch touches an object only when needed.
namespace ui_refs {

inline void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr && object->ActiveSelf() != active) {
        object->SetActive(active);
    }
}

// A component made as a plain object (a test, the economy without a scene) has no object.
inline bool IsAttached(const engine::Component& component) { return !component.weak_from_this().expired(); }

inline bool IsActive(const engine::GameObject* object) { return object != nullptr && object->ActiveSelf(); }

inline void SetText(engine::ui::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

inline std::string TextOf(const engine::ui::Text* text) { return text != nullptr ? text->GetText() : std::string(); }

}  // namespace ui_refs
