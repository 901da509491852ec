#include "ui/StreetSprites.h"

#include <vector>

#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteShapes.h"
#include "ui/SpritePaint.h"

namespace ui::sprites {
namespace {

using engine::Color;
using engine::ui::PixelImage;
using engine::ui::shapes::Painter;

using paint::Hex;

constexpr Color Asphalt = Hex(0x3A3D4A);
constexpr Color Kerb = Hex(0xC9CCD6);
constexpr Color Lane = Hex(0xF2D64B);
constexpr Color Ink = Hex(0x1E1A2E);
constexpr Color Glass = Hex(0x9FD8F5);
constexpr Color Hub = Hex(0xB8C2CC);

// The band runs from the bottom left to the top right of the picture; the picture is stretched
// over the street's rectangle, whose sides keep the street's slope.
constexpr float LeftY = 0.954f;
constexpr float RightY = 0.143f;
constexpr float HalfWidth = 0.129f;

float BandY(float x) { return LeftY + (RightY - LeftY) * x; }

PixelImage PaintRoad() {
    Painter p(256);
    p.Polygon({{0, BandY(0) - HalfWidth - 0.02f}, {1, BandY(1) - HalfWidth - 0.02f},
               {1, BandY(1) + HalfWidth + 0.02f}, {0, BandY(0) + HalfWidth + 0.02f}},
              Kerb);
    p.Polygon({{0, BandY(0) - HalfWidth}, {1, BandY(1) - HalfWidth}, {1, BandY(1) + HalfWidth}, {0, BandY(0) + HalfWidth}},
              Asphalt);
    for (int dash = 0; dash < 10; ++dash) {
        const float x0 = 0.02f + 0.1f * static_cast<float>(dash);
        const float x1 = x0 + 0.05f;
        p.Line(x0, BandY(x0), x1, BandY(x1), 0.006f, Lane);
    }
    return p.Take();
}

PixelImage PaintCloud() {
    Painter p(128);
    const Color shade = Hex(0xDCE6F5, 0.9f);
    const Color white = Hex(0xFFFFFF, 0.95f);
    p.Ellipse(0.5f, 0.62f, 0.40f, 0.14f, shade);
    p.Circle(0.36f, 0.52f, 0.15f, white).Circle(0.56f, 0.44f, 0.19f, white).Circle(0.72f, 0.56f, 0.12f, white);
    p.Ellipse(0.5f, 0.60f, 0.36f, 0.11f, white);
    return p.Take();
}

// The vehicle pictures are stretched twice as wide as tall, so wheels are painted half as wide.
void Wheel(Painter& p, float cx) {
    p.Ellipse(cx, 0.80f, 0.065f, 0.13f, Ink);
    p.Ellipse(cx, 0.80f, 0.03f, 0.06f, Hub);
}

// A box truck facing left (it drives to the left): cab in front, a tall cargo box behind.
PixelImage PaintTruck() {
    Painter p(128);
    p.Ellipse(0.5f, 0.92f, 0.46f, 0.05f, Hex(0x000000, 0.25f));
    p.Box(0.62f, 0.46f, 0.34f, 0.30f, 0.03f, Hex(0xF4F1EA));
    p.Box(0.62f, 0.46f, 0.31f, 0.25f, 0.02f, Hex(0xE24B3B));
    p.Box(0.62f, 0.46f, 0.24f, 0.06f, 0.01f, Hex(0xFFFFFF));
    p.Box(0.17f, 0.58f, 0.13f, 0.19f, 0.05f, Hex(0x2F6FD0));
    p.Box(0.13f, 0.50f, 0.07f, 0.08f, 0.02f, Glass);
    p.Box(0.06f, 0.70f, 0.03f, 0.04f, 0.01f, Hex(0xFFE680));
    Wheel(p, 0.17f);
    Wheel(p, 0.62f);
    Wheel(p, 0.82f);
    return p.Take();
}

// A low hatchback facing left: rounded roof, two windows, two wheels.
PixelImage PaintCar() {
    Painter p(128);
    p.Ellipse(0.5f, 0.92f, 0.44f, 0.05f, Hex(0x000000, 0.25f));
    p.Box(0.50f, 0.66f, 0.44f, 0.13f, 0.06f, Hex(0x2FB5A0));
    p.Box(0.52f, 0.44f, 0.26f, 0.14f, 0.10f, Hex(0x2FB5A0));
    p.Box(0.41f, 0.44f, 0.10f, 0.08f, 0.04f, Glass);
    p.Box(0.63f, 0.44f, 0.10f, 0.08f, 0.04f, Glass);
    p.Box(0.08f, 0.64f, 0.03f, 0.04f, 0.01f, Hex(0xFFE680));
    p.Box(0.93f, 0.64f, 0.02f, 0.04f, 0.01f, Hex(0xE0303A));
    Wheel(p, 0.24f);
    Wheel(p, 0.76f);
    return p.Take();
}

// A pointing hand's bubble over a vehicle never tapped yet.
PixelImage PaintTapHint() {
    Painter p(128);
    p.Circle(0.5f, 0.45f, 0.36f, Hex(0xFFFFFF, 0.9f));
    p.Polygon({{0.42f, 0.78f}, {0.58f, 0.78f}, {0.5f, 0.95f}}, Hex(0xFFFFFF, 0.9f));
    p.Ring(0.5f, 0.45f, 0.22f, 0.04f, Hex(0xE24B3B));
    p.Circle(0.5f, 0.45f, 0.09f, Hex(0xE24B3B));
    return p.Take();
}

}  // namespace

void RegisterStreetSprites(engine::ui::SpriteLibrary& library) {
    library.Register("street_road", [] { return PaintRoad(); });
    library.Register("street_cloud", [] { return PaintCloud(); });
    library.Register("vehicle_truck", [] { return PaintTruck(); });
    library.Register("vehicle_car", [] { return PaintCar(); });
    library.Register("vehicle_tap_hint", [] { return PaintTapHint(); });
}

}  // namespace ui::sprites
