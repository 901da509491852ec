#pragma once

#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Sprite.h"

namespace engine::ui::shapes {

// Paints anti-aliased shapes into a square picture, in units of its side: (0, 0) is the top left
// corner, (1, 1) the bottom right. Each shape is evaluated only over its own bounds, so a picture
// of many small parts stays cheap to make.
class Painter {
public:
    explicit Painter(int size);

    Painter& Circle(float cx, float cy, float r, Color color);
    Painter& Ellipse(float cx, float cy, float rx, float ry, Color color);
    Painter& Ring(float cx, float cy, float r, float halfWidth, Color color);
    // Part of a ring, from one angle to the other (radians, clockwise on screen from +x).
    Painter& Arc(float cx, float cy, float r, float halfWidth, float from, float to, Color color);
    Painter& Box(float cx, float cy, float halfW, float halfH, float radius, Color color);
    Painter& Line(float ax, float ay, float bx, float by, float halfWidth, Color color);
    Painter& Polygon(std::vector<Vector2> points, Color color);
    // Takes a disc out of everything painted so far (a bite, a hole).
    Painter& CutCircle(float cx, float cy, float r);
    Painter& CutBox(float cx, float cy, float halfW, float halfH);

    int Size() const { return image_.width; }
    PixelImage Take() { return std::move(image_); }

private:
    using Distance = std::function<float(float x, float y)>;
    // Calls apply for every pixel of the bounds the shape covers, with how much it covers.
    void Cover(const Distance& distance, float x0, float y0, float x1, float y1,
               const std::function<void(int x, int y, float coverage)>& apply);
    void Fill(const Distance& distance, float x0, float y0, float x1, float y1, Color color);
    void Cut(const Distance& distance, float x0, float y0, float x1, float y1);

    PixelImage image_;
    float scale_;
};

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
