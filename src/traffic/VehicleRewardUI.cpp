/*
 * Shows a reward icon for a vehicle's gift and animates it. SetData picks the sprite by reward
 * type and level, and Show restarts the animation from the image's first position.
 */
#include "traffic/VehicleRewardUI.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenArgs.h"
#include "util/ColorTool.h"
#include "util/VyTween.h"

namespace {

// An unknown type gives null, and SetData then leaves the current picture alone.
const std::vector<engine::ui::Sprite>* SpritesFor(const VehicleRewardUI& icon, const std::string& type) {
    if (type == "CASH") return &icon.cashLevels;
    if (type == "TAP") return &icon.tapLevels;
    if (type == "GEMS") return &icon.gemsLevels;
    if (type == "GEN") return &icon.prodLevels;
    return nullptr;
}

}  // namespace

void VehicleRewardUI::SetData(const std::string& type, int level) {
    const std::vector<engine::ui::Sprite>* sprites = SpritesFor(*this, type);
    // The empty check must come before the clamp, whose upper bound would otherwise be -1, below
    // its lower bound.
    if (sprites == nullptr || sprites->empty() || rewardImage == nullptr) {
        return;
    }
    const int last = static_cast<int>(sprites->size()) - 1;
    // With five sprites, level 7 picks index 4 and level -1 picks index 0.
    rewardImage->SetSprite((*sprites)[static_cast<std::size_t>(std::clamp(level, 0, last))]);
}

void VehicleRewardUI::Hide() { gameObject().SetActive(false); }

void VehicleRewardUI::Show() {
    gameObject().SetActive(true);
    if (rewardImage == nullptr) {
        return;
    }
    engine::GameObject& image = rewardImage->gameObject();
    // The float leaves the image higher than it began, so later shows return to the remembered
    // place instead of climbing further.
    if (firstTime) {
        startPositionRewardImage = image.transform().LocalPosition();
        firstTime = false;
    } else {
        image.transform().SetLocalPosition(startPositionRewardImage);
    }
    VyTween::Stop(image);
    ColorTool::SetAlpha(image, 1.0f);
    image.transform().SetLocalScale({0, 0, 0});
    VyTween::ScaleIn(image, 0.5f, 0.0f, VyTween::EaseType_easeOutBack, false);
    VyTween::ScaleOut(image, 0.5f, 1.5f, VyTween::EaseType_easeInBack, false);
    VyTween::FadeOut(image, 0.1f, 1.85f, VyTween::EaseType_linear, 0.0f, false);
    const engine::Vector3 end = startPositionRewardImage + engine::Vector3{0, 3, 0};
    engine::TweenArgs move;
    move.Set("x", end.x).Set("y", end.y).Set("z", end.z).Set("time", 2.0f).Set("islocal", true);
    move.Set("easeType", VyTween::EaseType_easeOutQuad);
    engine::Tween::MoveTo(image, move);
}
