#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The banner that drops in on the home screen when an achievement level is reached; pressing
// it opens the achievements.
class AchievementInfo : public engine::ComponentOf<AchievementInfo> {
public:
    void ShowAchievementInfoText(const std::string& achText, int level, int maxLevel, const engine::ui::Sprite& icon);
    // Scene bound.
    void InfoPressed();

    engine::Ref<engine::ui::Text> achievementTitleText;
    engine::Ref<engine::ui::Image> achievementIcon;
    std::array<engine::Ref<engine::GameObject>, 5> stars;
    std::array<engine::Ref<engine::GameObject>, 5> stars_fill;
    engine::Ref<engine::GameObject> holder;

protected:
    void Awake() override;

private:
    engine::Coroutine GrowHoldShrink();

    engine::CoroutineHandle showing_;
};
