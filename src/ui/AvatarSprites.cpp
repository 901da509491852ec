/*
 * Paints the avatars' heads and bodies from simple shapes instead of loading pictures.
 * RegisterAvatarSprites gives the sprite library one painting function per picture, under ids
 * built by the same two functions that callers can use to ask for them. Each painting function
 * looks up the avatar's row in one table and stacks shapes on a fresh Painter, later shapes
 * covering earlier ones, so the order of the calls is the layering. Coordinates are fractions of
 * the picture with y growing downward, and no state passes from one picture to the next.
 */
#include "ui/AvatarSprites.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteShapes.h"
#include "ui/SpritePaint.h"

namespace ui::sprites {
namespace {

using engine::Color;
using engine::ui::PixelImage;
using engine::ui::shapes::Painter;

constexpr float Pi = std::numbers::pi_v<float>;
// Edge length of a picture in pixels. A length of 0.01 in the shapes below is about 2 pixels.
constexpr int Size = 192;

using paint::Hex;

constexpr Color Ink = Hex(0x2A1E24);
constexpr Color White = Hex(0xFFFFFF);
constexpr Color Mouth = Hex(0x7A2330);
constexpr Color Tongue = Hex(0xE8707A);
constexpr Color Gold = Hex(0xFFC93C);
constexpr Color GoldDark = Hex(0xB8860B);
// Ordered from light to dark; Look::skin is an index into it, so it has to stay within 0 to 5.
constexpr std::array<Color, 6> Skins{Hex(0xF6D2B4), Hex(0xEEC08F), Hex(0xD59A6A), Hex(0xB7794B), Hex(0x8D5A36),
                                     Hex(0x5E3B24)};

// These styles are drawn by switches without a default. A new value compiles into a row of the
// table but draws nothing of its own until it gets a case there.
enum class Hair { Short, Spiky, Bald, Curly, SidePart, Mohawk, Buzz, Quiff, Long, Bun };
enum class Eyes { Dots, Big, Narrow, Glasses, Shades };
enum class Extra { None, Beard, Moustache, Freckles, Goatee, Stubble };
enum class Hat { None, Police, ArmyHelmet, MotoHelmet, Trucker, PaperHat, Crown, TopHat, Wizard, Headphones, Astronaut,
                 Bandana, Viking, Halo, Cowboy };
enum class Shirt { Plain, Stripes, Tie, Hoodie, Suit, Dollar, Vest, Badge, Camo, Leather, Apron };

// One avatar's appearance, shared by its male and female pictures. Colours are written as
// 0xRRGGBB. The table's size is AvatarCount: too many rows do not compile, but missing rows are
// filled with zeros, which gives skin 0, black short hair and a plain black shirt.
struct Look {
    int skin;
    unsigned hairColor;
    Hair hair;
    Eyes eyes;
    Extra extra;
    Hat hat;
    unsigned shirtColor;
    Shirt shirt;
};

// Index id - 1. Base avatars differ in at least two of hair, eyes, extras and clothes; the
// vehicle and premium avatars add headgear of their own.
constexpr std::array<Look, AvatarCount> Looks{{
    {0, 0x6B4226, Hair::Short, Eyes::Dots, Extra::None, Hat::None, 0x3A7BD5, Shirt::Plain},
    {2, 0x1C1C1C, Hair::Spiky, Eyes::Big, Extra::None, Hat::None, 0xD63A3A, Shirt::Stripes},
    {4, 0x1C1C1C, Hair::Bald, Eyes::Dots, Extra::Beard, Hat::None, 0x2E9E5B, Shirt::Hoodie},
    {1, 0xE8C55A, Hair::Quiff, Eyes::Narrow, Extra::None, Hat::None, 0x6A3FB5, Shirt::Tie},
    {3, 0xC2441C, Hair::Curly, Eyes::Big, Extra::Freckles, Hat::None, 0xF08A24, Shirt::Plain},
    {5, 0x141414, Hair::Buzz, Eyes::Glasses, Extra::Goatee, Hat::None, 0x1FA5A0, Shirt::Vest},
    {0, 0x9A9A9A, Hair::SidePart, Eyes::Glasses, Extra::Moustache, Hat::None, 0x7A5230, Shirt::Suit},
    {2, 0x5A3A1A, Hair::Mohawk, Eyes::Dots, Extra::Stubble, Hat::None, 0x303030, Shirt::Plain},
    {1, 0xF2D46B, Hair::Spiky, Eyes::Shades, Extra::None, Hat::None, 0xF2C81E, Shirt::Dollar},
    {4, 0x1C1C1C, Hair::Curly, Eyes::Dots, Extra::Moustache, Hat::None, 0xE86FA8, Shirt::Stripes},
    {3, 0x4A2E1A, Hair::Bun, Eyes::Narrow, Extra::Beard, Hat::None, 0x7C8A2E, Shirt::Hoodie},
    {5, 0xEDEDED, Hair::Bald, Eyes::Glasses, Extra::Moustache, Hat::None, 0x24305E, Shirt::Suit},
    {0, 0x1C1C1C, Hair::Long, Eyes::Big, Extra::None, Hat::None, 0x35C6E8, Shirt::Plain},
    {2, 0x3A6FF0, Hair::Mohawk, Eyes::Shades, Extra::Goatee, Hat::None, 0xC23AC2, Shirt::Vest},
    {1, 0x7A4A22, Hair::Buzz, Eyes::Big, Extra::Freckles, Hat::None, 0x8CD23A, Shirt::Stripes},
    {3, 0x1C1C1C, Hair::Quiff, Eyes::Shades, Extra::Stubble, Hat::None, 0xB82828, Shirt::Suit},
    {4, 0x3FBF5A, Hair::SidePart, Eyes::Big, Extra::Goatee, Hat::None, 0xF0F0F0, Shirt::Dollar},
    // Police car, tank, motorbike, road train, ice-cream truck.
    {1, 0x4A2E1A, Hair::Short, Eyes::Narrow, Extra::Moustache, Hat::Police, 0x1E2F6B, Shirt::Badge},
    {3, 0x2A2A2A, Hair::Buzz, Eyes::Dots, Extra::Stubble, Hat::ArmyHelmet, 0x5B6B2E, Shirt::Camo},
    {0, 0xC2441C, Hair::Long, Eyes::Shades, Extra::Beard, Hat::MotoHelmet, 0x262626, Shirt::Leather},
    {4, 0x6B4226, Hair::Short, Eyes::Dots, Extra::Beard, Hat::Trucker, 0xC0392B, Shirt::Stripes},
    {2, 0xE8C55A, Hair::Curly, Eyes::Big, Extra::None, Hat::PaperHat, 0xF5F5F5, Shirt::Apron},
    // Premium.
    {0, 0xE8C55A, Hair::Long, Eyes::Big, Extra::None, Hat::Crown, 0x8E2DB8, Shirt::Suit},
    {5, 0x1C1C1C, Hair::SidePart, Eyes::Narrow, Extra::Moustache, Hat::TopHat, 0x111111, Shirt::Tie},
    {1, 0xDADADA, Hair::Long, Eyes::Glasses, Extra::Beard, Hat::Wizard, 0x2B3FA8, Shirt::Plain},
    {3, 0xF04A9A, Hair::Spiky, Eyes::Big, Extra::None, Hat::Headphones, 0x19D3C5, Shirt::Hoodie},
    {2, 0x3A2A1A, Hair::Short, Eyes::Dots, Extra::None, Hat::Astronaut, 0xE8E8E8, Shirt::Badge},
    {4, 0x1C1C1C, Hair::Curly, Eyes::Narrow, Extra::Goatee, Hat::Bandana, 0x8B1A1A, Shirt::Stripes},
    {0, 0xD8702A, Hair::Long, Eyes::Big, Extra::Beard, Hat::Viking, 0x6B4A2A, Shirt::Leather},
    {1, 0xF5E6A8, Hair::Curly, Eyes::Big, Extra::None, Hat::Halo, 0xFFFFFF, Shirt::Plain},
    {3, 0x6B4226, Hair::Short, Eyes::Narrow, Extra::Stubble, Hat::Cowboy, 0xA0642A, Shirt::Vest},
}};

Color Darker(Color c, float f = 0.7f) { return {c.r * f, c.g * f, c.b * f, 1.0f}; }
// Moves each channel 35% of the way to white, so it cannot pass 1: 0.2 becomes 0.2 + 0.8 * 0.35 =
// 0.48.
Color Lighter(Color c) { return {c.r + (1 - c.r) * 0.35f, c.g + (1 - c.g) * 0.35f, c.b + (1 - c.b) * 0.35f, 1.0f}; }

// The head is a circle at (0.5, 0.55) of radius 0.3; everything else sits relative to it.
constexpr float Cx = 0.5f;
// With y growing downward the crown is at Cy - R = 0.25 and the chin at Cy + R = 0.85.
constexpr float Cy = 0.55f;
constexpr float R = 0.30f;

// Painted before the ears and the face, which then cover its middle and leave just the rim
// visible.
void HairBehind(Painter& p, const Look& look, bool male) {
    const Color hair = Hex(look.hairColor);
    // Every female head gets the long back hair, whatever style its row names; for a male head it
    // takes Hair::Long.
    const bool longHair = look.hair == Hair::Long || !male;
    if (look.hair == Hair::Bald && male) return;
    if (longHair) {
        // Falling down both sides of the face, never under the chin (it would read as a beard).
        const Color back = Darker(hair, 0.85f);
        // Reaches down to 0.51 + 0.32 = 0.83, just short of the chin at 0.85.
        p.Ellipse(Cx, Cy - 0.04f, R + 0.05f, R + 0.02f, back);
        // Box takes a centre and half sizes: the left lock spans x 0.13 to 0.29 and y 0.45 to
        // 0.89, and the right one mirrors it.
        p.Box(Cx - R + 0.01f, Cy + 0.12f, 0.08f, 0.22f, 0.06f, back).Box(Cx + R - 0.01f, Cy + 0.12f, 0.08f, 0.22f, 0.06f, back);
    }
    if (look.hair == Hair::Curly) {
        for (int i = 0; i < 9; ++i) {
            // Nine curls over the upper half of the head, from the left side (i = 0) over the top
            // (i = 4) to the right side (i = 8). They sit 22.5 degrees apart, close enough to
            // overlap into one mass.
            const float a = Pi + static_cast<float>(i) * Pi / 8.0f;
            p.Circle(Cx + std::cos(a) * (R + 0.02f), Cy - 0.02f + std::sin(a) * (R + 0.02f), 0.09f, hair);
        }
    }
    // Spans y 0.11 to 0.27, so its lower edge dips behind the crown at 0.25 and leaves no gap.
    if (look.hair == Hair::Bun) p.Circle(Cx, Cy - R - 0.06f, 0.08f, hair);
    if (!male && look.hair != Hair::Bun && look.hair != Hair::Long) {
        // A ponytail-free bob framing the face.
        p.Circle(Cx - R + 0.02f, Cy + 0.08f, 0.09f, hair).Circle(Cx + R - 0.02f, Cy + 0.08f, 0.09f, hair);
    }
}

// Painted over the face. Because y grows downward, angles from Pi to 2 Pi run over the top of the
// head, from the left side to the right, and 0 to Pi run under the chin.
void HairFront(Painter& p, const Look& look, bool male) {
    const Color hair = Hex(look.hairColor);
    switch (look.hair) {
        case Hair::Bald:
            // A female head keeps a hairline here, matching the long hair that HairBehind gives
            // it.
            if (!male) p.Arc(Cx, Cy, R, 0.06f, Pi * 1.05f, Pi * 1.95f, hair);
            return;
        case Hair::Short:
            p.Arc(Cx, Cy, R - 0.02f, 0.07f, Pi * 1.0f, Pi * 2.0f, hair);
            return;
        case Hair::Buzz:
            p.Arc(Cx, Cy, R - 0.01f, 0.035f, Pi * 1.1f, Pi * 1.9f, Darker(hair, 0.9f));
            return;
        case Hair::Spiky:
            // Six spikes with their centres from x 0.26 to 0.74. Each base is 0.13 wide but the
            // step is 0.096, so neighbours overlap; the tips lean slightly to the right.
            for (int i = 0; i < 6; ++i) {
                const float x = Cx - 0.24f + static_cast<float>(i) * 0.096f;
                p.Polygon({{x - 0.06f, Cy - 0.18f}, {x + 0.02f, Cy - R - 0.14f}, {x + 0.07f, Cy - 0.18f}}, hair);
            }
            p.Arc(Cx, Cy, R - 0.03f, 0.06f, Pi * 1.05f, Pi * 1.95f, hair);
            return;
        case Hair::Curly:
            // Five curls from x 0.3 to 0.7 form the fringe in front of the ring of curls painted
            // by HairBehind.
            for (int i = 0; i < 5; ++i) p.Circle(Cx - 0.2f + static_cast<float>(i) * 0.1f, Cy - R + 0.04f, 0.07f, hair);
            return;
        case Hair::SidePart:
            p.Arc(Cx, Cy, R - 0.02f, 0.07f, Pi * 1.0f, Pi * 2.0f, hair);
            p.Polygon({{Cx - 0.28f, Cy - 0.12f}, {Cx - 0.05f, Cy - 0.30f}, {Cx + 0.05f, Cy - 0.18f}}, hair);
            // A darker line marks the parting and has to come after the hair it divides.
            p.Line(Cx - 0.06f, Cy - 0.32f, Cx - 0.02f, Cy - 0.22f, 0.008f, Darker(hair));
            return;
        case Hair::Mohawk:
            p.Polygon({{Cx - 0.06f, Cy - 0.22f}, {Cx - 0.04f, Cy - R - 0.2f}, {Cx + 0.04f, Cy - R - 0.2f}, {Cx + 0.06f, Cy - 0.22f}},
                      hair);
            return;
        case Hair::Quiff:
            p.Arc(Cx, Cy, R - 0.02f, 0.06f, Pi * 1.0f, Pi * 2.0f, hair);
            p.Ellipse(Cx + 0.04f, Cy - R - 0.02f, 0.18f, 0.09f, hair);
            return;
        case Hair::Long:
            p.Arc(Cx, Cy, R - 0.02f, 0.07f, Pi * 1.0f, Pi * 2.0f, hair);
            p.Polygon({{Cx - 0.26f, Cy - 0.14f}, {Cx, Cy - 0.28f}, {Cx + 0.26f, Cy - 0.14f}, {Cx, Cy - 0.20f}}, hair);
            return;
        case Hair::Bun:
            p.Arc(Cx, Cy, R - 0.02f, 0.06f, Pi * 1.05f, Pi * 1.95f, hair);
            return;
    }
}

// A closed eye wins over a happy one, and both win over the avatar's own eye style. Those two
// return early, so they are painted without lashes.
void Eye(Painter& p, float x, float y, const Look& look, bool happy, bool closed, bool male) {
    if (closed) {
        p.Arc(x, y + 0.02f, 0.035f, 0.009f, Pi * 1.1f, Pi * 1.9f, Ink);
        return;
    }
    // Behind glasses or shades a happy face keeps its usual eyes, and the mouth and brows carry
    // the expression.
    if (happy && look.eyes != Eyes::Glasses && look.eyes != Eyes::Shades) {
        p.Arc(x, y + 0.015f, 0.035f, 0.011f, Pi * 1.05f, Pi * 1.95f, Ink);
        return;
    }
    switch (look.eyes) {
        case Eyes::Dots: p.Circle(x, y, 0.022f, Ink); break;
        case Eyes::Big:
            // White, pupil and highlight in that order, since each lies on top of the one before.
            p.Ellipse(x, y, 0.04f, 0.05f, White).Circle(x + 0.006f, y + 0.008f, 0.025f, Ink).Circle(x + 0.014f, y - 0.004f, 0.008f, White);
            break;
        case Eyes::Narrow: p.Box(x, y, 0.035f, 0.01f, 0.01f, Ink); break;
        case Eyes::Glasses: p.Circle(x, y, 0.02f, Ink); break;
        // Nothing to paint, because the dark lenses from Glasses cover this place.
        case Eyes::Shades: break;
    }
    if (!male) {
        // A short lash at each side of the eye, slanting up and outward.
        p.Line(x - 0.04f, y - 0.03f, x - 0.055f, y - 0.05f, 0.006f, Ink).Line(x + 0.04f, y - 0.03f, x + 0.055f, y - 0.05f, 0.006f, Ink);
    }
}

void Glasses(Painter& p, const Look& look) {
    // The same height as the eyes, and the lenses use the same offset of 0.11 from the middle. If
    // PaintFace moves the eyes, these must follow.
    const float y = Cy - 0.02f;
    if (look.eyes == Eyes::Glasses) {
        p.Ring(Cx - 0.11f, y, 0.06f, 0.009f, Ink).Ring(Cx + 0.11f, y, 0.06f, 0.009f, Ink);
        p.Line(Cx - 0.05f, y, Cx + 0.05f, y, 0.008f, Ink);
    } else if (look.eyes == Eyes::Shades) {
        p.Box(Cx - 0.11f, y, 0.075f, 0.045f, 0.03f, Hex(0x101018)).Box(Cx + 0.11f, y, 0.075f, 0.045f, 0.03f, Hex(0x101018));
        p.Line(Cx - 0.04f, y - 0.02f, Cx + 0.04f, y - 0.02f, 0.01f, Hex(0x101018));
        // One glint, on the left lens; it is painted last, or the lens would hide it.
        p.Line(Cx - 0.15f, y - 0.02f, Cx - 0.12f, y - 0.035f, 0.008f, White);
    }
}

// Face 1 is an open laugh, 2 a smirk, and any other number a straight neutral line.
void FaceMouth(Painter& p, int face, bool male) {
    const float y = Cy + 0.13f;
    const Color lips = male ? Mouth : Hex(0xC8324A);
    if (face == 1) {
        // The tongue and the row of teeth lie inside this shape, so they follow it. The lip colour
        // is not used for the open mouth.
        p.Polygon({{Cx - 0.10f, y - 0.02f}, {Cx + 0.10f, y - 0.02f}, {Cx + 0.07f, y + 0.05f}, {Cx, y + 0.075f}, {Cx - 0.07f, y + 0.05f}},
                  Mouth);
        p.Ellipse(Cx, y + 0.045f, 0.04f, 0.02f, Tongue);
        p.Box(Cx, y - 0.01f, 0.08f, 0.012f, 0.005f, White);
    } else if (face == 2) {
        // Angles below Pi give the lower part of a circle, so the line curves like a smile. It
        // runs from 27 to 135 degrees around a centre moved to the right, which leaves the right
        // end higher: y 0.676 against 0.697.
        p.Arc(Cx + 0.03f, y - 0.04f, 0.08f, 0.012f, Pi * 0.15f, Pi * 0.75f, lips);
    } else {
        p.Line(Cx - 0.06f, y, Cx + 0.06f, y, 0.011f, lips);
    }
}

void Extras(Painter& p, const Look& look, bool male, Color skin) {
    const Color hair = Hex(look.hairColor);
    // A female head gets cheeks and earrings, and of the row's extras just the freckles; beards,
    // moustaches and stubble are passed over.
    if (!male) {
        p.Circle(Cx - 0.17f, Cy + 0.07f, 0.035f, Hex(0xF29AA0)).Circle(Cx + 0.17f, Cy + 0.07f, 0.035f, Hex(0xF29AA0));
        p.Circle(Cx - R - 0.005f, Cy + 0.08f, 0.018f, Gold).Circle(Cx + R + 0.005f, Cy + 0.08f, 0.018f, Gold);
        if (look.extra == Extra::Freckles) {
            for (int i = 0; i < 3; ++i) {
                p.Circle(Cx - 0.16f + static_cast<float>(i) * 0.025f, Cy + 0.05f, 0.007f, Darker(skin));
                p.Circle(Cx + 0.11f + static_cast<float>(i) * 0.025f, Cy + 0.05f, 0.007f, Darker(skin));
            }
        }
        return;
    }
    switch (look.extra) {
        case Extra::None: break;
        case Extra::Beard:
            // The lower half of a ring along the jaw, joined by an ellipse on the chin. The mouth
            // is painted later and so stays visible on top.
            p.Arc(Cx, Cy, R - 0.03f, 0.06f, Pi * 0.05f, Pi * 0.95f, hair);
            p.Ellipse(Cx, Cy + 0.24f, 0.12f, 0.06f, hair);
            break;
        case Extra::Moustache:
            p.Ellipse(Cx - 0.05f, Cy + 0.09f, 0.06f, 0.022f, hair).Ellipse(Cx + 0.05f, Cy + 0.09f, 0.06f, 0.022f, hair);
            break;
        case Extra::Freckles:
            // Two rows of two on each cheek: i % 2 picks the column and i / 2 the row, so i = 3
            // lands at 0.03 to the right and 0.025 down.
            for (int i = 0; i < 4; ++i) {
                p.Circle(Cx - 0.17f + static_cast<float>(i % 2) * 0.03f, Cy + 0.04f + static_cast<float>(i / 2) * 0.025f, 0.008f, Darker(skin));
                p.Circle(Cx + 0.14f + static_cast<float>(i % 2) * 0.03f, Cy + 0.04f + static_cast<float>(i / 2) * 0.025f, 0.008f, Darker(skin));
            }
            break;
        case Extra::Goatee: p.Polygon({{Cx - 0.05f, Cy + 0.2f}, {Cx + 0.05f, Cy + 0.2f}, {Cx, Cy + 0.29f}}, hair); break;
        case Extra::Stubble:
            for (int i = 0; i < 10; ++i) {
                // Ten dots along the jaw, from 0.15 Pi to 0.15 Pi + 9 * 0.07 Pi = 0.78 Pi.
                const float a = Pi * (0.15f + 0.07f * static_cast<float>(i));
                p.Circle(Cx + std::cos(a) * 0.22f, Cy + std::sin(a) * 0.22f, 0.008f, Darker(skin, 0.6f));
            }
            break;
    }
}

// Returns the outline in order around the centre, with tips and notches alternating from the top.
// Five points give 10 corners 36 degrees apart. The inner value is a share of r, not a radius: r
// 0.045 with 0.45 puts the notches at about 0.02.
std::vector<engine::Vector2> StarPoints(float cx, float cy, float r, float inner, int points) {
    std::vector<engine::Vector2> out;
    for (int i = 0; i < points * 2; ++i) {
        const float a = -Pi / 2 + static_cast<float>(i) * Pi / static_cast<float>(points);
        const float radius = i % 2 == 0 ? r : r * inner;
        out.push_back({cx + std::cos(a) * radius, cy + std::sin(a) * radius});
    }
    return out;
}

// Headgear drawn over the hair; the astronaut's bowl goes round the whole head.
void HatShape(Painter& p, Hat hat) {
    // The crown of the head, y 0.25. A negative offset from it goes up into the free space above
    // the head, a positive one down over the forehead.
    const float top = Cy - R;
    switch (hat) {
        case Hat::None: return;
        case Hat::Police:
            p.Box(Cx, top + 0.0f, R + 0.01f, 0.09f, 0.05f, Hex(0x1E2F6B));
            p.Box(Cx, top + 0.09f, R + 0.07f, 0.025f, 0.02f, Ink);
            p.Polygon(StarPoints(Cx, top + 0.0f, 0.045f, 0.45f, 5), Gold);
            return;
        case Hat::ArmyHelmet:
            p.Ellipse(Cx, top + 0.08f, R + 0.06f, 0.16f, Hex(0x4E5E24));
            p.CutBox(Cx, top + 0.22f, 0.5f, 0.06f);
            p.Box(Cx, top + 0.14f, R + 0.08f, 0.018f, 0.01f, Hex(0x3A4619));
            p.Circle(Cx - 0.12f, top + 0.02f, 0.03f, Hex(0x6E7E3A)).Circle(Cx + 0.08f, top + 0.06f, 0.025f, Hex(0x3A4619));
            return;
        case Hat::MotoHelmet:
            // Runs past the upper half by 0.15 Pi on both sides, so the shell comes down beside
            // the cheeks while the face stays open.
            p.Arc(Cx, Cy, R + 0.02f, 0.06f, Pi * 0.85f, Pi * 2.15f, Hex(0xD62828));
            p.Arc(Cx, Cy, R + 0.02f, 0.015f, Pi * 1.3f, Pi * 1.7f, White);
            return;
        case Hat::Trucker:
            p.Box(Cx, top + 0.02f, R - 0.02f, 0.08f, 0.06f, Hex(0xC0392B));
            p.Box(Cx, top + 0.06f, R - 0.04f, 0.04f, 0.02f, White);
            // The peak is moved to the right, x 0.46 to 0.86, so the cap looks turned to that
            // side.
            p.Box(Cx + 0.16f, top + 0.11f, 0.2f, 0.025f, 0.02f, Hex(0x8E2A20));
            return;
        case Hat::PaperHat:
            p.Polygon({{Cx - R, top + 0.1f}, {Cx, top - 0.12f}, {Cx + R, top + 0.1f}}, White);
            p.Line(Cx - R + 0.05f, top + 0.06f, Cx + R - 0.05f, top + 0.06f, 0.015f, Hex(0xF28AB8));
            p.Circle(Cx, top - 0.12f, 0.035f, Hex(0xF28AB8));
            return;
        case Hat::Crown:
            p.Polygon({{Cx - 0.2f, top + 0.06f}, {Cx - 0.22f, top - 0.12f}, {Cx - 0.1f, top - 0.02f}, {Cx, top - 0.16f},
                       {Cx + 0.1f, top - 0.02f}, {Cx + 0.22f, top - 0.12f}, {Cx + 0.2f, top + 0.06f}},
                      Gold);
            p.Circle(Cx, top + 0.0f, 0.025f, Hex(0xD62850)).Circle(Cx - 0.12f, top + 0.02f, 0.018f, Hex(0x2E7BF0));
            p.Circle(Cx + 0.12f, top + 0.02f, 0.018f, Hex(0x2EB85A));
            return;
        case Hat::TopHat:
            p.Box(Cx, top - 0.08f, 0.17f, 0.14f, 0.02f, Hex(0x151515));
            p.Box(Cx, top + 0.06f, 0.3f, 0.025f, 0.02f, Hex(0x151515));
            // The band has the same half width as the tall part, so it ends flush with it.
            p.Box(Cx, top + 0.02f, 0.17f, 0.025f, 0.0f, Hex(0xA01E2A));
            return;
        case Hat::Wizard:
            p.Polygon({{Cx - R - 0.04f, top + 0.09f}, {Cx + 0.06f, top - 0.26f}, {Cx + R + 0.04f, top + 0.09f}}, Hex(0x2B3FA8));
            p.Polygon(StarPoints(Cx, top - 0.04f, 0.04f, 0.45f, 5), Hex(0xFFE94A));
            p.Polygon(StarPoints(Cx - 0.1f, top + 0.04f, 0.025f, 0.45f, 5), Hex(0xFFE94A));
            return;
        case Hat::Headphones:
            // The strap runs over the head at radius 0.33 and ends where the ear cups are painted
            // over it, at x 0.17 and 0.83.
            p.Arc(Cx, Cy, R + 0.03f, 0.025f, Pi * 1.0f, Pi * 2.0f, Hex(0x222222));
            p.Box(Cx - R - 0.03f, Cy, 0.045f, 0.08f, 0.03f, Hex(0x19D3C5)).Box(Cx + R + 0.03f, Cy, 0.045f, 0.08f, 0.03f, Hex(0x19D3C5));
            return;
        case Hat::Astronaut:
            p.Ring(Cx, Cy, R + 0.06f, 0.025f, Hex(0xDDE3EA));
            // A reflection on the upper left of the bowl, just inside its rim.
            p.Arc(Cx, Cy, R + 0.02f, 0.012f, Pi * 1.15f, Pi * 1.45f, Hex(0xBFE8FF));
            p.Box(Cx, Cy + R + 0.07f, 0.14f, 0.025f, 0.01f, Hex(0xDDE3EA));
            return;
        case Hat::Bandana:
            p.Arc(Cx, Cy, R - 0.01f, 0.07f, Pi * 1.0f, Pi * 2.0f, Hex(0x8B1A1A));
            p.Polygon({{Cx + R - 0.02f, Cy - 0.08f}, {Cx + R + 0.12f, Cy - 0.02f}, {Cx + R + 0.06f, Cy + 0.06f}}, Hex(0x8B1A1A));
            p.Circle(Cx - 0.1f, top + 0.05f, 0.015f, White).Circle(Cx + 0.06f, top + 0.04f, 0.015f, White);
            // The eye patch and its strap.
            p.Line(Cx - R, Cy - 0.1f, Cx + R, Cy + 0.02f, 0.008f, Ink);
            // Centred on the right eye, the one that winks, so this avatar's wink shows in the
            // mouth alone.
            p.Ellipse(Cx + 0.11f, Cy - 0.02f, 0.055f, 0.045f, Ink);
            return;
        case Hat::Viking:
            p.Ellipse(Cx, top + 0.06f, R + 0.02f, 0.12f, Hex(0x8A8F96));
            p.CutBox(Cx, top + 0.19f, 0.5f, 0.05f);
            p.Polygon({{Cx - R + 0.02f, top + 0.04f}, {Cx - R - 0.12f, top - 0.14f}, {Cx - R + 0.1f, top - 0.02f}}, Hex(0xF2EAD8));
            p.Polygon({{Cx + R - 0.02f, top + 0.04f}, {Cx + R + 0.12f, top - 0.14f}, {Cx + R - 0.1f, top - 0.02f}}, Hex(0xF2EAD8));
            return;
        case Hat::Halo:
            p.Ring(Cx, top - 0.08f, 0.18f, 0.02f, Gold);
            // A narrower, paler ring on the same circle gives the gold one a bright core.
            p.Ring(Cx, top - 0.08f, 0.18f, 0.008f, Hex(0xFFF3B0));
            return;
        case Hat::Cowboy:
            p.Ellipse(Cx, top + 0.07f, R + 0.16f, 0.05f, Hex(0x8A5424));
            // Painted after the brim so that it stands on it, with the band then laid over its
            // foot.
            p.Box(Cx, top - 0.02f, 0.19f, 0.09f, 0.06f, Hex(0xA0642A));
            p.Box(Cx, top + 0.04f, 0.19f, 0.02f, 0.0f, Hex(0x3A2412));
            return;
    }
}

// A head: hair behind, ears, face with eyes and mouth by face, extras, glasses, headgear.
PixelImage PaintFace(bool male, int face, int id) {
    // Ids start at 1 and are not checked here, so an id outside 1 to AvatarCount would read
    // outside the table.
    const Look& look = Looks[static_cast<std::size_t>(id - 1)];
    const Color skin = Skins[static_cast<std::size_t>(look.skin)];
    Painter p(Size);
    HairBehind(p, look, male);
    // Ears come before the face, which covers their inner part: the left one reaches x 0.27 while
    // the face begins at 0.22.
    p.Circle(Cx - R + 0.01f, Cy + 0.02f, 0.06f, Darker(skin, 0.92f)).Circle(Cx + R - 0.01f, Cy + 0.02f, 0.06f, Darker(skin, 0.92f));
    p.Ellipse(Cx, Cy, R - 0.02f, R, skin);
    HairFront(p, look, male);
    // Brows, raised on a happy face.
    const float browY = Cy - 0.09f - (face == 1 ? 0.02f : 0.0f);
    // A bald avatar takes its brows from the skin tone, the others from the hair colour.
    const Color brow = look.hair == Hair::Bald ? Darker(skin, 0.6f) : Darker(Hex(look.hairColor), 0.8f);
    p.Line(Cx - 0.15f, browY, Cx - 0.07f, browY - 0.01f, 0.011f, brow).Line(Cx + 0.07f, browY - 0.01f, Cx + 0.15f, browY, 0.011f, brow);
    Eye(p, Cx - 0.11f, Cy - 0.02f, look, face == 1, false, male);
    // Only this eye gets the closed flag; the left one stays open when the avatar winks.
    Eye(p, Cx + 0.11f, Cy - 0.02f, look, face == 1, face == 2, male);
    p.Ellipse(Cx, Cy + 0.05f, 0.028f, 0.022f, Darker(skin, 0.85f));
    // From here on the order matters: facial hair goes under the mouth, glasses over the eyes, and
    // headgear over all of it, hair included.
    Extras(p, look, male, skin);
    FaceMouth(p, face, male);
    Glasses(p, look);
    HatShape(p, look.hat);
    return p.Take();
}

// Shoulders and chest in the avatar's clothes.
PixelImage PaintBody(bool male, int id) {
    const Look& look = Looks[static_cast<std::size_t>(id - 1)];
    const Color cloth = Hex(look.shirtColor);
    const Color skin = Skins[static_cast<std::size_t>(look.skin)];
    Painter p(Size);
    // Half the width of the shoulders: the cloth spans x 0.08 to 0.92 for a male body and 0.14 to
    // 0.86 for a female one.
    const float shoulder = male ? 0.42f : 0.36f;
    // The neck starts at the top edge, where the head's chin overlaps it.
    p.Box(0.5f, 0.64f, shoulder, 0.40f, 0.18f, cloth);
    // Ends at y 0.28, below the upper edge of the cloth at 0.24, so the two join without a gap.
    p.Box(0.5f, 0.14f, 0.07f, 0.14f, 0.03f, skin);
    // A V-shaped neckline down to y 0.40. The clothes below begin at about 0.44 or lower and leave
    // it visible.
    p.Polygon({{0.40f, 0.24f}, {0.5f, 0.40f}, {0.60f, 0.24f}}, skin);
    switch (look.shirt) {
        case Shirt::Plain: break;
        case Shirt::Stripes:
            // Four stripes at y 0.58, 0.68, 0.78 and 0.88, held 0.02 inside the shoulder width so
            // they do not stick out at the sides.
            for (int i = 0; i < 4; ++i) p.Box(0.5f, 0.58f + 0.1f * static_cast<float>(i), shoulder - 0.02f, 0.018f, 0.0f, Lighter(cloth));
            break;
        case Shirt::Tie:
            p.Polygon({{0.47f, 0.52f}, {0.53f, 0.52f}, {0.55f, 0.80f}, {0.5f, 0.86f}, {0.45f, 0.80f}}, Hex(0xE03A3A));
            break;
        case Shirt::Hoodie:
            // The lower half of a ring, so the hood lies around the neck like a collar. The cords
            // and the pocket follow on top.
            p.Arc(0.5f, 0.44f, 0.16f, 0.04f, Pi * 0.0f, Pi * 1.0f, Darker(cloth));
            p.Line(0.45f, 0.5f, 0.44f, 0.66f, 0.008f, White).Line(0.55f, 0.5f, 0.56f, 0.66f, 0.008f, White);
            p.Box(0.5f, 0.86f, 0.16f, 0.06f, 0.04f, Darker(cloth, 0.85f));
            break;
        case Shirt::Suit:
            p.Polygon({{0.42f, 0.44f}, {0.5f, 0.60f}, {0.58f, 0.44f}, {0.56f, 0.98f}, {0.44f, 0.98f}}, White);
            p.Polygon({{0.47f, 0.50f}, {0.53f, 0.50f}, {0.54f, 0.78f}, {0.5f, 0.84f}, {0.46f, 0.78f}}, Ink);
            // The lapels are painted last because they cover the side edges of the white shirt
            // front.
            p.Line(0.42f, 0.44f, 0.47f, 0.98f, 0.02f, Darker(cloth)).Line(0.58f, 0.44f, 0.53f, 0.98f, 0.02f, Darker(cloth));
            break;
        case Shirt::Dollar:
            p.Circle(0.5f, 0.72f, 0.11f, Gold);
            p.Line(0.5f, 0.63f, 0.5f, 0.81f, 0.012f, GoldDark);
            // Two arcs make the S. The upper one leaves out its lower right quarter and the lower
            // one its upper left, and they meet near y 0.72. The lower arc ends at 3 Pi, not Pi,
            // so that its end stays greater than its start.
            p.Arc(0.5f, 0.69f, 0.04f, 0.012f, Pi * 0.5f, Pi * 2.0f, GoldDark).Arc(0.5f, 0.75f, 0.04f, 0.012f, Pi * 1.5f, Pi * 3.0f, GoldDark);
            break;
        case Shirt::Vest:
            // The two panels mirror each other around x 0.5 and leave a strip of the lighter cloth
            // between them, 0.04 wide at the bottom.
            p.Polygon({{0.16f, 0.5f}, {0.40f, 0.44f}, {0.48f, 0.98f}, {0.16f, 0.98f}}, Darker(cloth));
            p.Polygon({{0.84f, 0.5f}, {0.60f, 0.44f}, {0.52f, 0.98f}, {0.84f, 0.98f}}, Darker(cloth));
            break;
        case Shirt::Badge:
            p.Polygon(StarPoints(0.34f, 0.64f, 0.06f, 0.5f, 6), Gold);
            p.Box(0.66f, 0.62f, 0.06f, 0.02f, 0.0f, Darker(cloth, 0.6f));
            break;
        case Shirt::Camo:
            p.Circle(0.3f, 0.62f, 0.06f, Hex(0x3A4619)).Circle(0.62f, 0.70f, 0.07f, Hex(0x7A7A3A));
            p.Circle(0.46f, 0.86f, 0.05f, Hex(0x2E3812)).Circle(0.74f, 0.90f, 0.05f, Hex(0x3A4619));
            break;
        case Shirt::Leather:
            p.Line(0.5f, 0.5f, 0.56f, 0.98f, 0.012f, Hex(0xB8C2CC));
            // The collar flaps have a fixed grey, so they do not change with the row's shirt
            // colour.
            p.Polygon({{0.40f, 0.44f}, {0.32f, 0.62f}, {0.46f, 0.56f}}, Hex(0x3A3A3A));
            p.Polygon({{0.60f, 0.44f}, {0.68f, 0.62f}, {0.54f, 0.56f}}, Hex(0x3A3A3A));
            break;
        case Shirt::Apron:
            p.Box(0.5f, 0.78f, 0.2f, 0.22f, 0.04f, Hex(0xF28AB8));
            p.Circle(0.5f, 0.74f, 0.06f, Hex(0xFFF3D6));
            // The cone is a triangle pointing down, painted over the lower part of the scoop.
            p.Polygon({{0.45f, 0.78f}, {0.55f, 0.78f}, {0.5f, 0.9f}}, Hex(0xD9A066));
            break;
    }
    // A necklace, painted after the clothes so that no shirt covers it.
    if (!male) p.Box(0.5f, 0.47f, 0.12f, 0.015f, 0.01f, Gold);
    return p.Take();
}

// Indexed by the same face numbers that PaintFace and FaceMouth use. The names become part of the
// sprite ids, so reordering them would attach a picture to the wrong name.
constexpr std::array<const char*, 3> FaceNames{"neutral", "happy", "wink"};

}  // namespace

// Male avatar 3 gives "avatar_body_m_3".
std::string AvatarBodyId(bool male, int id) { return std::string("avatar_body_") + (male ? "m_" : "f_") + std::to_string(id); }

std::string AvatarFaceId(bool male, int face, int id) {
    // A face outside 0 to 2 falls back to neutral: male, face 5, id 7 gives
    // "avatar_face_m_neutral_7", while female, face 2, id 7 gives "avatar_face_f_wink_7". The
    // avatar id is not checked, so one out of range yields a name that is not registered below.
    const int index = face < 0 || face > 2 ? 0 : face;
    return std::string("avatar_face_") + (male ? "m_" : "f_") + FaceNames[static_cast<std::size_t>(index)] + "_" +
           std::to_string(id);
}

// Registers eight pictures per avatar: one body and three faces for each of the two sexes.
void RegisterAvatarSprites(engine::ui::SpriteLibrary& library) {
    for (int id = 1; id <= AvatarCount; ++id) {
        for (const bool male : {true, false}) {
            // The values are captured by copy because the loop variables are gone if the library
            // paints later. Capturing them by reference would leave the function with dangling
            // values.
            library.Register(AvatarBodyId(male, id), [male, id] { return PaintBody(male, id); });
            for (int face = 0; face < 3; ++face) {
                library.Register(AvatarFaceId(male, face, id), [male, face, id] { return PaintFace(male, face, id); });
            }
        }
    }
}

}  // namespace ui::sprites
