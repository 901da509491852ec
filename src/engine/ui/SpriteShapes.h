#pragma once

#include "engine/Math.h"
#include "engine/ui/Sprite.h"

namespace engine::ui::shapes {

// The project's own art: simple shapes drawn into pixels, anti-aliased at their edges.
PixelImage Circle(int size, Color fill);
PixelImage Ring(int size, float thickness, Color color);
PixelImage RoundedRect(int width, int height, float radius, Color fill, Color border = Color::Clear(), float borderWidth = 0.0f);
// Top colour to bottom colour.
PixelImage VerticalGradient(int width, int height, Color top, Color bottom);
// A coin: rim, face and an embossed symbol stroke.
PixelImage Coin(int size, Color rim, Color face, Color symbol);
// A faceted gem.
PixelImage Gem(int size, Color light, Color dark);
PixelImage Star(int size, int points, float innerRatio, Color fill);
// A mining rig: a box with a fan and status lights.
PixelImage MinerIcon(int size, Color body, Color accent);
// A head and shoulders in a circle.
PixelImage Avatar(int size, Color background, Color skin, Color hair, Color shirt);
// Pointing right; rotate the image to point elsewhere.
PixelImage Arrow(int size, Color fill);
PixelImage CheckMark(int size, Color fill);
PixelImage Cross(int size, Color fill);
PixelImage Heart(int size, Color fill);
// A gift box with a ribbon.
PixelImage GiftBox(int size, Color box, Color ribbon);

}  // namespace engine::ui::shapes
