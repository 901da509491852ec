#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

// The icon a vehicle's gift pops up as: grows in, floats up, shrinks and fades.
class VehicleRewardUI : public engine::ComponentOf<VehicleRewardUI> {
public:
    engine::Ref<engine::ui::Image> rewardImage;
    std::vector<engine::ui::Sprite> cashLevels;
    std::vector<engine::ui::Sprite> tapLevels;
    std::vector<engine::ui::Sprite> gemsLevels;
    std::vector<engine::ui::Sprite> prodLevels;
    engine::Vector3 startPositionRewardImage{};
    bool firstTime = true;

    // Levels past a list's end show its last sprite.
    void SetData(const std::string& type, int level);
    void Show();
    void Hide();
};
