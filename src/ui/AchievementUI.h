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

class AchievementsUI;

// One tile of the achievements list: icon, five stars, the percent of the next level, the
// new-reward marker and the selection frame.
class AchievementUI : public engine::ComponentOf<AchievementUI> {
public:
    // Scene bound: plays the click, fills the info panel with this tile and selects it.
    void OnAchievementPressed();
    // gray outline stars and golden filled stars; prog is the percent of the shown level.
    void UpdateProgress(int gray, int golden, double prog, bool active, bool dontShowFrameAnim);
    void SetActive(bool active);
    void ShowImage();
    void HideImage();
    void ShowNewAchievementImage(bool show);
    bool IsNewAchievementImageVisible() const;
    // The real icon, also while the question mark shows.
    engine::ui::Sprite GetAchievementSprite() const;
    void SetIcon(const engine::ui::Sprite& icon);
    bool IsHidingImage() const { return isHidingImage; }

    std::string id;
    bool isGenerator = false;
    int generatorID = -1;
    bool isHidden = false;

    std::array<engine::Ref<engine::GameObject>, 5> grayStars;
    std::array<engine::Ref<engine::GameObject>, 5> goldenStars;
    engine::Ref<engine::GameObject> newAchievement;
    engine::Ref<engine::GameObject> isActiveImage;
    engine::Ref<engine::ui::Text> progText;
    engine::Ref<engine::ui::Image> backgroundImage;
    // Plain, reward open, completed.
    std::array<engine::ui::Sprite, 3> backgroundSprites;
    engine::Ref<engine::ui::Image> AchievementImage;
    engine::ui::Sprite tempSprite;
    engine::ui::Sprite questionMark;
    engine::Ref<AchievementsUI> owner;

private:
    // Fully drawn when reached or selected, faded while nothing was counted yet.
    float RestingAlpha() const;

    bool isHidingImage = false;
};
