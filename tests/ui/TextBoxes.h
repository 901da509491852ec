#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"

namespace screens_test {

// One line per active text whose laid-out block is wider or taller than its rectangle: what a
// player would see cut off or running into its neighbours, measured from the layout, not pixels.
inline std::vector<std::string> TextsOutsideTheirBox(const engine::Engine& world) {
    constexpr float kSlack = 1.0f;
    std::vector<std::string> outside;
    for (const engine::GameObject* object : world.AllObjects()) {
        const auto* text = object->GetComponent<engine::ui::Text>();
        if (text == nullptr || !text->IsActiveAndEnabled() || text->GetText().empty()) continue;
        const engine::Vector2 room = text->rectTransform().Size();
        const engine::Vector2 laidOut = text->Layout().size;
        if (laidOut.x <= room.x + kSlack && laidOut.y <= room.y + kSlack) continue;
        std::ostringstream line;
        line << object->Name() << " \"" << text->VisibleText() << "\": " << laidOut.x << " x " << laidOut.y
             << " in " << room.x << " x " << room.y;
        outside.push_back(line.str());
    }
    return outside;
}

// Where a text's laid-out block stands on the screen (its alignment taken as centred).
inline engine::Rect LaidOutOnScreen(const engine::ui::Text& text) {
    const engine::Rect room = engine::ui::WorldBounds(text.rectTransform());
    const engine::Vector2 size = text.Layout().size * (room.width / text.rectTransform().Size().x);
    const engine::Vector2 centre = room.Center();
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// True when no two of the boxes share any area.
inline bool NoneOverlap(const std::vector<engine::Rect>& boxes) {
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            const engine::Rect both = engine::ui::Intersect(boxes[a], boxes[b]);
            if (both.width > 0.0f && both.height > 0.0f) return false;
        }
    }
    return true;
}

}  // namespace screens_test
