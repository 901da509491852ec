#pragma once

#include <string>

namespace engine::ui {
class SpriteLibrary;
}

// The shop's pictures, drawn by code: each upgrade tier adds to its picture (more rings, coins,
// arrows, gems), so a higher tier looks bigger; each premium character has its own colours.
namespace shop::sprites {

// "shop_<kind>_<index>" for autotapper 0..5, dailygems 0..4, cryptodoubler 0..2, cryptovalue
// 0..4, char_m 0..8, char_w 0..8; "shop_<name>" for offline, removeads, box_normal, box_epic,
// box_legendary, casino, deal, purchased, bundle, arrowdown.
std::string ShopSpriteId(const std::string& kind, int index);
std::string ShopSpriteId(const std::string& name);

void RegisterShopSprites(engine::ui::SpriteLibrary& library);

}  // namespace shop::sprites
