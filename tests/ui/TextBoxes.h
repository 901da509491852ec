#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Text.h"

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

}  // namespace screens_test
