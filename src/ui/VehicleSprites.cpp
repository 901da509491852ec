/*
 * Draws the vehicle pictures in code and registers them under string ids: the vehicles in five
 * looks, perk icons, driver faces and a few loose parts. A painter works on a square canvas in
 * fractions of its size, with y growing downwards, and later shapes cover earlier ones, so the
 * order of calls is part of the picture. RegisterVehicleSprites hands the library a callback per
 * id. The vehicle number indexes SkinPainters, the id words and the colour lists alike, in the
 * order police, tank, bike, ice cream, road train, so these must be kept in step.
 */
#include "ui/VehicleSprites.h"

#include <array>
#include <cmath>

#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteShapes.h"
#include "ui/SpritePaint.h"

namespace ui::sprites {
namespace {

using engine::Color;
using engine::ui::PixelImage;
using engine::ui::shapes::Painter;

using paint::Hex;

constexpr Color Ink = Hex(0x1E1A2E);
constexpr Color Glass = Hex(0x9FD8F5);
constexpr Color Hub = Hex(0xB8C2CC);
// The second argument is opacity. The vehicle painters lay this colour down first so that the
// wheels stand on top of it.
constexpr Color Shadow = Hex(0x000000, 0.25f);
constexpr Color Headlight = Hex(0xFFE680);

// Body, trim and accent of each look: the base look first, then the looks the four perks unlock.
struct Palette {
    Color body, trim, accent;
};

// The index is the look number. Five entries are needed because registration asks for looks 0 to 4
// and the painters index without a range check.
constexpr std::array<Palette, 5> PolicePalettes{{
    {Hex(0xF4F6FA), Hex(0x1F3C88), Hex(0x2F8CFF)},
    {Hex(0x2A2F3A), Hex(0xF4F6FA), Hex(0x2F8CFF)},  // SUV
    {Hex(0xF2C230), Hex(0x1F3C88), Hex(0xE0303A)},  // sports car
    {Hex(0x23262E), Hex(0x5A6170), Hex(0xF0F0F0)},  // SWAT
    {Hex(0x1FC6FF), Hex(0xF4F6FA), Hex(0xE0303A)},  // racing car
}};
constexpr std::array<Palette, 5> TankPalettes{{
    {Hex(0x5E7A3A), Hex(0x3F5527), Hex(0x8CA65A)},
    {Hex(0x4A4F58), Hex(0x2E3238), Hex(0xD0D4DA)},  // Goliath
    {Hex(0xF08A2A), Hex(0x2F6FD0), Hex(0xFFE680)},  // nerfed
    {Hex(0xA67C4E), Hex(0x6B4E2E), Hex(0xC9A56B)},  // wasteland
    {Hex(0xE6ECF2), Hex(0x2FB5E8), Hex(0x7CFFEA)},  // A.I.
}};
constexpr std::array<Palette, 5> BikePalettes{{
    {Hex(0xE24B3B), Hex(0x2A2F3A), Hex(0xFFD23F)},
    {Hex(0x1B1B1F), Hex(0xC0C4CC), Hex(0xF08A2A)},  // easy rider
    {Hex(0xF4F6FA), Hex(0xE0303A), Hex(0x2F6FD0)},  // daredevil
    {Hex(0x5B2A86), Hex(0x1B1B1F), Hex(0x8CFF5A)},  // spooky
    {Hex(0x101828), Hex(0x2FE8FF), Hex(0x2FE8FF)},  // light cycle
}};
constexpr std::array<Palette, 5> IcecreamPalettes{{
    {Hex(0xFFB3D9), Hex(0xFFFFFF), Hex(0x8B4A2B)},
    {Hex(0x7FD6C2), Hex(0xFFF4D6), Hex(0xE24B3B)},  // retro
    {Hex(0xFFFFFF), Hex(0x2FB56A), Hex(0xE0303A)},  // peppermint
    {Hex(0x7A3FB5), Hex(0x2FB56A), Hex(0xFFD23F)},  // monster
    {Hex(0xFF5AA5), Hex(0xFFD23F), Hex(0x2FB5E8)},  // rainbow
}};
constexpr std::array<Palette, 5> RoadtrainPalettes{{
    {Hex(0xE0303A), Hex(0xC9CCD6), Hex(0xFFD23F)},
    {Hex(0x2F4FD0), Hex(0xE0303A), Hex(0xC9CCD6)},  // Cryptimus Prime
    {Hex(0xB01E2A), Hex(0xFFFFFF), Hex(0x1B1B1F)},  // cola
    {Hex(0x8A6A44), Hex(0x5A4A3A), Hex(0xC9A56B)},  // wasteland
    {Hex(0xDCE3EA), Hex(0x2FB5E8), Hex(0x7CFFEA)},  // hover
}};

// The ellipses are half as wide as high: r 0.13 gives a tyre of 0.065 by 0.13. Such a wheel looks
// round only where the picture is shown twice as wide as it is high.
void Wheel(Painter& p, float cx, float cy = 0.80f, float r = 0.13f) {
    p.Ellipse(cx, cy, r * 0.5f, r, Ink);
    p.Ellipse(cx, cy, r * 0.23f, r * 0.46f, Hub);
}

// A police car facing left with its light bar; the racing look is lower, the SWAT look boxier.
PixelImage PaintPolice(int skin) {
    const Palette c = PolicePalettes[static_cast<std::size_t>(skin)];
    Painter p(128);
    p.Ellipse(0.5f, 0.92f, 0.46f, 0.05f, Shadow);
    // A smaller value is higher up. The cab's height comes from the distance to the body line at
    // 0.66: 0.16 for look 4, 0.28 for looks 1 and 3, and 0.22 for the others.
    const float roof = skin == 4 ? 0.50f : (skin == 1 || skin == 3 ? 0.38f : 0.44f);
    p.Box(0.50f, 0.66f, 0.45f, 0.13f, 0.06f, c.body);
    p.Box(0.54f, roof, skin == 3 ? 0.28f : 0.24f, 0.66f - roof, skin == 3 ? 0.03f : 0.09f, c.body);
    p.Box(0.50f, 0.70f, 0.44f, 0.035f, 0.01f, c.trim);
    p.Box(0.43f, roof + 0.02f, 0.09f, 0.07f, 0.03f, Glass);
    p.Box(0.65f, roof + 0.02f, 0.09f, 0.07f, 0.03f, Glass);
    // The light bar: red and blue halves.
    p.Box(0.48f, roof - 0.11f, 0.06f, 0.035f, 0.01f, Hex(0xE0303A));
    // This half follows the palette: blue in looks 0 and 1, red in 2 and 4, near white in 3.
    p.Box(0.60f, roof - 0.11f, 0.06f, 0.035f, 0.01f, c.accent);
    p.Box(0.07f, 0.63f, 0.03f, 0.04f, 0.01f, Headlight);
    if (skin == 4) p.Line(0.2f, 0.60f, 0.9f, 0.60f, 0.015f, c.accent);
    Wheel(p, 0.24f);
    Wheel(p, 0.76f);
    return p.Take();
}

// A tank facing left: tracks, hull, turret and a long barrel.
PixelImage PaintTank(int skin) {
    const Palette c = TankPalettes[static_cast<std::size_t>(skin)];
    Painter p(128);
    p.Ellipse(0.5f, 0.93f, 0.47f, 0.05f, Shadow);
    p.Box(0.52f, 0.78f, 0.42f, 0.12f, 0.12f, Ink);
    // Six road wheels at 0.19, 0.323 and so on up to 0.855, which keeps them inside the dark track
    // drawn just before.
    for (int i = 0; i < 6; ++i) p.Circle(0.19f + 0.133f * static_cast<float>(i), 0.78f, 0.045f, Hub);
    p.Box(0.52f, 0.60f, 0.44f, 0.09f, 0.03f, c.body);
    p.Box(0.58f, 0.42f, 0.20f, 0.10f, 0.08f, c.trim);
    // The Goliath look gets a thicker barrel that reaches the left edge; the others stop at 0.04,
    // where the nerfed look puts its dart.
    p.Line(0.40f, 0.40f, skin == 1 ? 0.0f : 0.04f, 0.36f, skin == 1 ? 0.04f : 0.025f, c.trim);
    p.Circle(0.62f, 0.40f, 0.04f, c.accent);
    if (skin == 2) p.Circle(0.04f, 0.36f, 0.05f, c.accent);    // the foam dart of the nerfed look
    if (skin == 4) p.Box(0.52f, 0.60f, 0.40f, 0.015f, 0.0f, c.accent);
    return p.Take();
}

// A motorbike facing left with its rider.
PixelImage PaintBike(int skin) {
    const Palette c = BikePalettes[static_cast<std::size_t>(skin)];
    Painter p(128);
    p.Ellipse(0.5f, 0.93f, 0.40f, 0.04f, Shadow);
    Wheel(p, 0.22f, 0.76f, 0.17f);
    Wheel(p, 0.78f, 0.76f, 0.17f);
    if (skin == 4) {
        p.Ring(0.22f, 0.76f, 0.07f, 0.01f, c.accent);
        p.Ring(0.78f, 0.76f, 0.07f, 0.01f, c.accent);
    }
    p.Polygon({{0.24f, 0.66f}, {0.42f, 0.50f}, {0.72f, 0.52f}, {0.80f, 0.70f}, {0.50f, 0.72f}}, c.body);
    p.Line(0.22f, 0.76f, 0.32f, 0.46f, 0.02f, c.trim);
    p.Box(0.56f, 0.48f, 0.12f, 0.03f, 0.02f, c.trim);
    // The rider leans forward over the tank.
    p.Line(0.58f, 0.46f, 0.46f, 0.26f, 0.05f, c.accent);
    p.Circle(0.42f, 0.17f, 0.08f, skin == 3 ? Hex(0xF4F6FA) : c.trim);
    p.Box(0.39f, 0.17f, 0.04f, 0.025f, 0.01f, Glass);
    p.Box(0.16f, 0.50f, 0.025f, 0.035f, 0.01f, Headlight);
    return p.Take();
}

// An ice-cream van facing left with a cone on the roof.
PixelImage PaintIcecream(int skin) {
    const Palette c = IcecreamPalettes[static_cast<std::size_t>(skin)];
    Painter p(128);
    p.Ellipse(0.5f, 0.92f, 0.46f, 0.05f, Shadow);
    p.Box(0.55f, 0.56f, 0.40f, 0.22f, 0.06f, c.body);
    p.Box(0.14f, 0.64f, 0.10f, 0.14f, 0.05f, c.body);
    p.Box(0.12f, 0.56f, 0.06f, 0.06f, 0.02f, Glass);
    p.Box(0.58f, 0.52f, 0.22f, 0.09f, 0.02f, c.trim);
    // Five dots from 0.40 to 0.76 along the upper edge of the hatch (0.52 - 0.09 = 0.43) give it a
    // scalloped awning.
    for (int i = 0; i < 5; ++i) p.Circle(0.40f + 0.09f * static_cast<float>(i), 0.43f, 0.04f, c.accent);
    p.Polygon({{0.50f, 0.24f}, {0.62f, 0.24f}, {0.56f, 0.34f}}, Hex(0xE0A95A));
    // The rainbow look's scoop colour is written out here, so it does not follow a change of that
    // palette's accent.
    p.Circle(0.56f, 0.20f, 0.06f, skin == 4 ? Hex(0x2FB5E8) : c.accent);
    p.Box(0.05f, 0.70f, 0.025f, 0.035f, 0.01f, Headlight);
    if (skin == 3) {
        p.Circle(0.30f, 0.44f, 0.04f, Hex(0xFFFFFF));
        p.Circle(0.30f, 0.44f, 0.02f, Ink);
    }
    Wheel(p, 0.22f);
    Wheel(p, 0.78f);
    return p.Take();
}

// The road train's tractor facing left: a tall cab with exhaust stacks.
void Tractor(Painter& p, const Palette& c, float x0, float w, bool hover) {
    // Horizontal places and sizes are fractions of w added to x0, so the same cab serves the road
    // train at w 0.25 and the single picture at w 0.92. Its middle lands at 0.125 in the first
    // case and at 0.5 in the second. Heights and wheel sizes stay fixed, which makes the narrow
    // cab look taller.
    p.Box(x0 + w * 0.5f, 0.52f, w * 0.42f, 0.28f, 0.05f, c.body);
    p.Box(x0 + w * 0.30f, 0.42f, w * 0.18f, 0.10f, 0.02f, Glass);
    p.Line(x0 + w * 0.86f, 0.18f, x0 + w * 0.86f, 0.46f, w * 0.04f, c.trim);
    p.Box(x0 + w * 0.14f, 0.72f, w * 0.05f, 0.04f, 0.01f, Headlight);
    if (hover) {
        p.Ellipse(x0 + w * 0.5f, 0.86f, w * 0.40f, 0.05f, c.accent);
    } else {
        Wheel(p, x0 + w * 0.30f, 0.82f, 0.12f);
        Wheel(p, x0 + w * 0.72f, 0.82f, 0.12f);
    }
}

// The body box lies on a slightly larger trim box, leaving a visible frame of 0.06 of w at the
// sides and 0.06 at top and bottom. The load goes on top of both, and the wheels are drawn for the
// hover look too.
void Trailer(Painter& p, const Palette& c, float x0, float w, bool loaded) {
    p.Box(x0 + w * 0.5f, 0.50f, w * 0.46f, 0.26f, 0.02f, c.trim);
    p.Box(x0 + w * 0.5f, 0.50f, w * 0.40f, 0.20f, 0.01f, c.body);
    if (loaded) {
        p.Box(x0 + w * 0.34f, 0.46f, w * 0.12f, 0.10f, 0.01f, c.accent);
        p.Box(x0 + w * 0.64f, 0.46f, w * 0.12f, 0.10f, 0.01f, c.accent);
    }
    Wheel(p, x0 + w * 0.25f, 0.82f, 0.12f);
    Wheel(p, x0 + w * 0.75f, 0.82f, 0.12f);
}

PixelImage PaintRoadtrain(int skin) {
    const Palette c = RoadtrainPalettes[static_cast<std::size_t>(skin)];
    Painter p(128);
    p.Ellipse(0.5f, 0.94f, 0.48f, 0.04f, Shadow);
    Tractor(p, c, 0.0f, 0.25f, skin == 4);
    for (int i = 0; i < 3; ++i) {
        // Trailers start at 0.26, 0.505 and 0.75. With a width of 0.24 the last one ends at 0.99,
        // so a fourth would need narrower ones. The short dark line is the coupling across the gap
        // in front.
        const float x0 = 0.26f + 0.245f * static_cast<float>(i);
        p.Line(x0 - 0.01f, 0.74f, x0 + 0.01f, 0.74f, 0.01f, Ink);
        Trailer(p, c, x0, 0.24f, true);
    }
    return p.Take();
}

PixelImage PaintTractor(int skin) {
    Painter p(128);
    p.Ellipse(0.5f, 0.94f, 0.44f, 0.04f, Shadow);
    Tractor(p, RoadtrainPalettes[static_cast<std::size_t>(skin)], 0.04f, 0.92f, skin == 4);
    return p.Take();
}

PixelImage PaintTrailer(bool loaded) {
    Painter p(128);
    // A trailer drawn alone has no look number and brings its own colours.
    const Palette c{Hex(0xC9CCD6), Hex(0x5A6170), Hex(0xF2B33B)};
    Trailer(p, c, 0.02f, 0.96f, loaded);
    if (!loaded) p.Box(0.5f, 0.50f, 0.38f, 0.18f, 0.01f, Hex(0x2A2F3A, 0.6f));  // the open, empty box
    return p.Take();
}

// A quadcopter: four rotors round a small body with a camera eye.
PixelImage PaintDrone() {
    Painter p(128);
    p.Ellipse(0.5f, 0.95f, 0.25f, 0.03f, Shadow);
    p.Line(0.22f, 0.38f, 0.78f, 0.38f, 0.03f, Hex(0x3F5527));
    for (float x : {0.18f, 0.40f, 0.60f, 0.82f}) p.Ellipse(x, 0.28f, 0.10f, 0.025f, Hex(0xB8C2CC, 0.8f));
    p.Box(0.5f, 0.50f, 0.16f, 0.10f, 0.06f, Hex(0x5E7A3A));
    p.Circle(0.44f, 0.54f, 0.05f, Ink);
    p.Circle(0.44f, 0.54f, 0.02f, Hex(0xE0303A));
    return p.Take();
}

// The getaway car: a dark sedan with a sack of loot on the back seat.
PixelImage PaintGetaway() {
    Painter p(128);
    p.Ellipse(0.5f, 0.92f, 0.44f, 0.05f, Shadow);
    p.Box(0.50f, 0.66f, 0.44f, 0.13f, 0.05f, Hex(0x2A2F3A));
    p.Box(0.55f, 0.46f, 0.26f, 0.12f, 0.08f, Hex(0x2A2F3A));
    p.Box(0.44f, 0.46f, 0.09f, 0.07f, 0.03f, Glass);
    // The sack must come after the cab, whose box covers this spot.
    p.Circle(0.66f, 0.47f, 0.07f, Hex(0xC9A56B));
    p.Box(0.66f, 0.47f, 0.02f, 0.03f, 0.0f, Hex(0x2FB56A));
    p.Box(0.07f, 0.63f, 0.03f, 0.04f, 0.01f, Headlight);
    Wheel(p, 0.24f);
    Wheel(p, 0.76f);
    return p.Take();
}

// The ordinary truck with its cargo box piled up with boxes.
PixelImage PaintTruckLoaded() {
    Painter p(128);
    p.Ellipse(0.5f, 0.92f, 0.46f, 0.05f, Shadow);
    p.Box(0.62f, 0.56f, 0.34f, 0.20f, 0.02f, Hex(0x6B4E2E));
    for (int i = 0; i < 3; ++i) {
        // Boxes at 0.40, 0.55 and 0.70. Their lower edge, 0.30 + 0.08 = 0.38, dips just below the
        // top of the cargo box at 0.56 - 0.20 = 0.36, so no gap shows between them.
        const float x = 0.40f + 0.15f * static_cast<float>(i);
        p.Box(x, 0.30f, 0.065f, 0.08f, 0.01f, Hex(0xE0A95A));
        p.Line(x, 0.22f, x, 0.38f, 0.008f, Hex(0x8B4A2B));
    }
    p.Box(0.17f, 0.58f, 0.13f, 0.19f, 0.05f, Hex(0x2F6FD0));
    p.Box(0.13f, 0.50f, 0.07f, 0.08f, 0.02f, Glass);
    p.Box(0.06f, 0.70f, 0.03f, 0.04f, 0.01f, Headlight);
    Wheel(p, 0.17f);
    Wheel(p, 0.62f);
    Wheel(p, 0.82f);
    return p.Take();
}

PixelImage PaintScoop() {
    Painter p(64);
    p.Circle(0.5f, 0.55f, 0.40f, Hex(0xFFF4D6));
    p.Circle(0.38f, 0.45f, 0.10f, Hex(0xFFFFFF, 0.8f));
    return p.Take();
}

PixelImage PaintCherry() {
    Painter p(64);
    p.Line(0.5f, 0.55f, 0.65f, 0.10f, 0.03f, Hex(0x2FB56A));
    p.Circle(0.45f, 0.65f, 0.28f, Hex(0xD01E3A));
    p.Circle(0.36f, 0.56f, 0.07f, Hex(0xFFFFFF, 0.7f));
    return p.Take();
}

// A perk icon: the vehicle's colour as a badge, with a mark per perk: more often (arrows up),
// better loot (star), company (two dots), the special perk (a diamond).
PixelImage PaintPerkIcon(int vehicle, int perk) {
    // In vehicle order, and separate from the palettes: the badge colour belongs to the vehicle,
    // whatever look is chosen.
    const std::array<unsigned, 5> colours{0x1FC6FF, 0x9BFF00, 0xFFFF00, 0xFF4BFF, 0xFF0000};
    Painter p(128);
    p.Circle(0.5f, 0.5f, 0.46f, Hex(0x1E1A2E));
    p.Circle(0.5f, 0.5f, 0.40f, Hex(colours[static_cast<std::size_t>(vehicle)]));
    const Color mark = Hex(0x1E1A2E);
    switch (perk) {
        case 0:
            p.Polygon({{0.5f, 0.22f}, {0.72f, 0.48f}, {0.28f, 0.48f}}, mark);
            p.Polygon({{0.5f, 0.46f}, {0.72f, 0.72f}, {0.28f, 0.72f}}, mark);
            break;
        case 1: {
            std::vector<engine::Vector2> star;
            for (int i = 0; i < 10; ++i) {
                // Starts at minus a quarter turn, which points up because y grows downwards, and
                // steps by a tenth of a turn. Even points lie at radius 0.28 and odd ones at 0.12:
                // point 0 is (0.5, 0.24), point 1 about (0.571, 0.423).
                const float a = -1.5708f + 0.6283f * static_cast<float>(i);
                const float r = i % 2 == 0 ? 0.28f : 0.12f;
                star.push_back({0.5f + r * std::cos(a), 0.52f + r * std::sin(a)});
            }
            p.Polygon(star, mark);
            break;
        }
        case 2:
            p.Circle(0.36f, 0.5f, 0.12f, mark).Circle(0.64f, 0.5f, 0.12f, mark);
            break;
        default:
            p.Polygon({{0.5f, 0.22f}, {0.74f, 0.5f}, {0.5f, 0.78f}, {0.26f, 0.5f}}, mark);
            break;
    }
    return p.Take();
}

// A neutral grey icon with no vehicle colour, registered once under vehicle_perk_empty.
PixelImage PaintPerkEmpty() {
    Painter p(128);
    p.Circle(0.5f, 0.5f, 0.46f, Hex(0x1E1A2E));
    p.Circle(0.5f, 0.5f, 0.40f, Hex(0x3A3D4A));
    p.Ring(0.5f, 0.42f, 0.12f, 0.04f, Hex(0x8A8FA0));
    p.Circle(0.5f, 0.68f, 0.05f, Hex(0x8A8FA0));
    return p.Take();
}

// The driver each vehicle unlocks: a face with the vehicle's hat colour.
PixelImage PaintCharacter(int vehicle, bool female) {
    // These repeat the body or trim colour of the vehicle's base look as plain numbers, so a
    // change in a palette's first row has to be made here too. The same colour serves shoulders
    // and hat.
    const std::array<unsigned, 5> hats{0x1F3C88, 0x5E7A3A, 0x2A2F3A, 0xFFB3D9, 0xE0303A};
    Painter p(128);
    p.Circle(0.5f, 0.5f, 0.48f, Hex(0x2A2F5A));
    p.Box(0.5f, 0.92f, 0.34f, 0.16f, 0.12f, Hex(hats[static_cast<std::size_t>(vehicle)]));
    // The hair is wider than the face painted over it, 0.27 against 0.22, so a rim stays visible.
    if (female) p.Ellipse(0.5f, 0.52f, 0.27f, 0.30f, Hex(0x8B4A2B));
    p.Circle(0.5f, 0.50f, 0.22f, Hex(0xF2C9A0));
    p.Circle(0.42f, 0.48f, 0.03f, Ink).Circle(0.58f, 0.48f, 0.03f, Ink);
    p.Arc(0.5f, 0.55f, 0.09f, 0.015f, 0.3f, 2.8f, Ink);
    p.Box(0.5f, 0.28f, 0.24f, 0.07f, 0.04f, Hex(hats[static_cast<std::size_t>(vehicle)]));
    return p.Take();
}

using SkinPainter = PixelImage (*)(int);
// Called by vehicle number; swapping two entries would register pictures under the wrong vehicle's
// ids.
constexpr std::array<SkinPainter, 5> SkinPainters{PaintPolice, PaintTank, PaintBike, PaintIcecream, PaintRoadtrain};

}  // namespace

// Gives the middle part of the ids. A number outside 0 to 4 gives unknown, for which nothing is
// registered here.
std::string VehicleKindWord(int vehicleId) {
    static constexpr std::array<const char*, 5> words{"police", "tank", "bike", "icecream", "roadtrain"};
    return vehicleId >= 0 && vehicleId < 5 ? words[static_cast<std::size_t>(vehicleId)] : "unknown";
}

// Vehicle 2 with look 3 becomes vehicle_bike_3. Registration uses this function too, so a lookup
// through it gets the same spelling.
std::string VehicleSkinId(int vehicleId, int skin) { return "vehicle_" + VehicleKindWord(vehicleId) + "_" + std::to_string(skin); }

std::string VehiclePerkIconId(int vehicleId, int perk) {
    return "vehicle_perk_" + VehicleKindWord(vehicleId) + "_" + std::to_string(perk);
}

std::string VehicleCharacterId(int vehicleId, bool female) {
    return "vehicle_character_" + VehicleKindWord(vehicleId) + (female ? "_w" : "_m");
}

// Registers 11 ids per vehicle (five looks, four perk icons, two faces), then five tractors and
// eight single pictures: 68 in total. The callbacks copy the loop numbers, because references to
// them would dangle once the loops have ended.
void RegisterVehicleSprites(engine::ui::SpriteLibrary& library) {
    for (int vehicle = 0; vehicle < 5; ++vehicle) {
        for (int skin = 0; skin < 5; ++skin) {
            library.Register(VehicleSkinId(vehicle, skin),
                             [vehicle, skin] { return SkinPainters[static_cast<std::size_t>(vehicle)](skin); });
        }
        for (int perk = 0; perk < 4; ++perk) {
            library.Register(VehiclePerkIconId(vehicle, perk), [vehicle, perk] { return PaintPerkIcon(vehicle, perk); });
        }
        library.Register(VehicleCharacterId(vehicle, false), [vehicle] { return PaintCharacter(vehicle, false); });
        library.Register(VehicleCharacterId(vehicle, true), [vehicle] { return PaintCharacter(vehicle, true); });
    }
    for (int skin = 0; skin < 5; ++skin) {
        library.Register("vehicle_tractor_" + std::to_string(skin), [skin] { return PaintTractor(skin); });
    }
    library.Register("vehicle_trailer", [] { return PaintTrailer(false); });
    library.Register("vehicle_trailer_load", [] { return PaintTrailer(true); });
    library.Register("vehicle_drone", [] { return PaintDrone(); });
    library.Register("vehicle_getaway", [] { return PaintGetaway(); });
    library.Register("vehicle_truck_loaded", [] { return PaintTruckLoaded(); });
    library.Register("vehicle_scoop", [] { return PaintScoop(); });
    library.Register("vehicle_cherry", [] { return PaintCherry(); });
    library.Register("vehicle_perk_empty", [] { return PaintPerkEmpty(); });
}

}  // namespace ui::sprites
