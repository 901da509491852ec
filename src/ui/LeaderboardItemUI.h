#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// One row of the leaderboard: avatar, medal or place, name, cash, and a background that
// alternates by row (the player's own row stands out).
class LeaderboardItemUI : public engine::ComponentOf<LeaderboardItemUI> {
public:
    static constexpr engine::Color evenColor{232 / 255.0f, 206 / 255.0f, 153 / 255.0f, 1.0f};
    static constexpr engine::Color oddColor{237 / 255.0f, 219 / 255.0f, 188 / 255.0f, 1.0f};
    static constexpr engine::Color playerColor{1.0f, 120 / 255.0f, 0.0f, 1.0f};
    static engine::Color RowColor(int index) { return index % 2 == 0 ? evenColor : oddColor; }

    engine::Ref<engine::ui::Image> character;
    engine::Ref<engine::GameObject> place1, place2, place3;
    engine::Ref<engine::ui::Text> placementText, cashText, nameText;
    engine::Ref<engine::ui::Image> backgroundImage;

    // name: shown as it is, so a caller escapes other players' names first.
    void Show(const engine::ui::Sprite& characterSprite, int placement, const std::string& name, const std::string& cash,
              int index);
    void SetAsPlayer();
    void Hide();
};
