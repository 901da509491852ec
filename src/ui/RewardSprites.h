#pragma once

#include <string>

namespace engine::ui {
class SpriteLibrary;
}

// The pictures of the reward kinds by level and of the home message bar's icons, drawn by code.
// A reward's icon grows with its level (more notes, gems, boxes, arrows), so a bigger reward
// looks bigger at a glance.
namespace ui::sprites {

inline constexpr int RewardLevels = 5;

// "reward_<kind>_<level>" for kind cash, gen, tap, gems, premiumgems, fiesta, components.
std::string RewardId(const std::string& kind, int level);
// "msg_<name>" for offer, event, freespin, offline, newitem, quest, daily, vehicle.
std::string MessageIconId(const std::string& name);

void RegisterRewardSprites(engine::ui::SpriteLibrary& library);

}  // namespace ui::sprites
