/*
 * Draws the shop's pictures in code and registers them under string ids. RegisterShopSprites gives
 * the library a drawing function per id, and each function paints shapes on a fresh square Painter
 * and hands over the finished image. Coordinates are fractions of the image with y growing
 * downwards, and later shapes cover earlier ones, so the order of the calls is part of the
 * picture. The tier and id functions index fixed tables or divide by counts, and rely on the loop
 * bounds in RegisterShopSprites to stay in range.
 */
#include "shop/ShopSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteShapes.h"
#include "ui/SpritePaint.h"

namespace shop::sprites {
namespace {

using engine::Color;
using engine::ui::PixelImage;
using engine::ui::shapes::Painter;

constexpr int Size = 128;
constexpr float Pi = std::numbers::pi_v<float>;

using ui::sprites::paint::Hex;

constexpr Color White = Hex(0xFFFFFF);
constexpr Color Ink = Hex(0x1E1A2E);
constexpr Color Gold = Hex(0xFFC93C);
constexpr Color GoldDark = Hex(0xC98A12);
constexpr Color Cyan = Hex(0x4CD2FF);
constexpr Color Magenta = Hex(0xF03CF0);
constexpr Color MagentaDark = Hex(0x9C1FA8);
constexpr Color Green = Hex(0x3FD46A);
constexpr Color Red = Hex(0xF05050);
constexpr Color Skin = Hex(0xF2C8A0);

// Tier colours, from plain to precious.
constexpr std::array<Color, 6> kTier = {Hex(0x4CD2FF), Hex(0x3FD46A), Hex(0xFFC93C), Hex(0xF03CF0), Hex(0xFF7A2A), Hex(0xFFFFFF)};

// The smaller disc leaves a dark rim 0.18 r wide. Every measure scales with r, so the same coin
// serves the large single one and the small one in a bundle.
void Coin(Painter& p, float cx, float cy, float r) {
    p.Circle(cx, cy, r, GoldDark).Circle(cx, cy, r * 0.82f, Gold);
    p.Line(cx, cy - r * 0.45f, cx, cy + r * 0.45f, r * 0.12f, GoldDark);
    p.Line(cx - r * 0.25f, cy - r * 0.25f, cx + r * 0.25f, cy - r * 0.25f, r * 0.10f, GoldDark);
    p.Line(cx - r * 0.25f, cy + r * 0.25f, cx + r * 0.25f, cy + r * 0.25f, r * 0.10f, GoldDark);
}

// Two nested five-cornered shapes, the dark one showing as an outline. The flat top lies at cy - r
// and the point at cy + r, as y grows downwards.
void OneGem(Painter& p, float cx, float cy, float r) {
    p.Polygon({{cx - r, cy - r * 0.3f}, {cx - r * 0.5f, cy - r}, {cx + r * 0.5f, cy - r}, {cx + r, cy - r * 0.3f}, {cx, cy + r}},
              MagentaDark);
    p.Polygon({{cx - r * 0.7f, cy - r * 0.3f}, {cx - r * 0.35f, cy - r * 0.8f}, {cx + r * 0.35f, cy - r * 0.8f},
               {cx + r * 0.7f, cy - r * 0.3f}, {cx, cy + r * 0.65f}},
              Magenta);
}

// The tip lies at cy - w, which is up on the image; the stem is centred below the triangle's base.
void UpArrow(Painter& p, float cx, float cy, float w, Color color) {
    p.Polygon({{cx, cy - w}, {cx + w, cy}, {cx - w, cy}}, color);
    p.Box(cx, cy + w * 0.45f, w * 0.4f, w * 0.5f, 0, color);
}

// A finger on a button with one tap ring per tier.
PixelImage AutoTapper(int tier) {
    Painter p(Size);
    for (int ring = 0; ring <= tier; ++ring) {
        // Tier 2 draws rings of radius 0.10, 0.16 and 0.22, each in its own tier colour.
        p.Ring(0.5f, 0.36f, 0.10f + 0.06f * static_cast<float>(ring), 0.014f, kTier[std::min(ring, 5)]);
    }
    // This index is not clamped like the one above, so the tier must be 0 to 5. The finger is
    // painted afterwards to lie over the button.
    p.Circle(0.5f, 0.36f, 0.08f, kTier[tier]);
    p.Box(0.5f, 0.66f, 0.09f, 0.22f, 0.09f, Skin);
    p.Box(0.5f, 0.47f, 0.05f, 0.05f, 0.04f, White);
    p.Box(0.5f, 0.88f, 0.14f, 0.06f, 0.03f, Hex(0x3A4A8A));
    return p.Take();
}

// A calendar page with one gem per tier over it.
PixelImage DailyGems(int tier) {
    Painter p(Size);
    p.Box(0.5f, 0.58f, 0.36f, 0.32f, 0.06f, White);
    p.Box(0.5f, 0.32f, 0.36f, 0.07f, 0.04f, Red);
    p.Circle(0.34f, 0.24f, 0.035f, Ink).Circle(0.66f, 0.24f, 0.035f, Ink);
    const int gems = tier + 1;
    // Shares the width from 0.2 to 0.8 among the gems; the lower limit of 1 keeps the divisor from
    // being zero.
    const float step = 0.6f / static_cast<float>(std::max(gems, 1));
    // Each gem sits in the middle of its share. One gem lands at 0.5 with radius 0.12; five stand
    // 0.12 apart with radius 0.054, so that neighbours do not touch.
    for (int i = 0; i < gems; ++i) OneGem(p, 0.2f + step * (static_cast<float>(i) + 0.5f), 0.62f, std::min(0.12f, step * 0.45f));
    return p.Take();
}

// A stack of coins: two, three, four.
PixelImage CryptoDoubler(int tier) {
    Painter p(Size);
    // At least two coins for tier 0 and up, which keeps the division by coins - 1 below valid.
    const int coins = tier + 2;
    for (int i = 0; i < coins; ++i) {
        // Spreads the coins evenly from 0.30 to 0.70: three stand at 0.30, 0.50 and 0.70, with the
        // middle one raised.
        const float x = 0.30f + 0.40f * static_cast<float>(i) / static_cast<float>(coins - 1);
        Coin(p, x, 0.56f + (i % 2 == 0 ? 0.06f : -0.06f), 0.20f);
    }
    return p.Take();
}

// A coin with one rising arrow per tier.
PixelImage CryptoValue(int tier) {
    Painter p(Size);
    Coin(p, 0.42f, 0.58f, 0.28f);
    // Arrows stack upwards in steps of 0.15, so tier 4 has five of them, from 0.78 up to 0.18.
    for (int i = 0; i <= tier; ++i) UpArrow(p, 0.80f, 0.78f - 0.15f * static_cast<float>(i), 0.07f, Green);
    return p.Take();
}

// A premium character: its own suit, hair and badge colours; the female look wears long hair.
PixelImage Character(int id, bool female) {
    // Both tables are indexed by id without a check, so id must be 0 to 8.
    static constexpr std::array<unsigned, 9> suits = {0x2D6CDF, 0x7A2DDF, 0xDF2D6C, 0x2DDF8A, 0x222222,
                                                      0xFF7A2A, 0xD4AF37, 0x6C6C6C, 0x8A4A20};
    static constexpr std::array<unsigned, 9> hair = {0x3A2A1A, 0xF0D060, 0xD02020, 0x101010, 0xE0E0E0,
                                                     0x40C040, 0x202020, 0x803080, 0xA05020};
    Painter p(Size);
    p.Circle(0.5f, 0.5f, 0.48f, Hex(0x1B1F38)).Circle(0.5f, 0.5f, 0.44f, Hex(suits[id], 0.35f));
    // Painted before the head, so the long hair shows behind the face; the fringe below is painted
    // after the head to lie on top.
    if (female) p.Box(0.5f, 0.46f, 0.22f, 0.24f, 0.12f, Hex(hair[id]));
    // Centred on the bottom edge, so just the upper half is seen, as shoulders.
    p.Ellipse(0.5f, 1.0f, 0.34f, 0.30f, Hex(suits[id]));
    p.Polygon({{0.44f, 0.72f}, {0.56f, 0.72f}, {0.5f, 0.86f}}, White);
    p.Circle(0.5f, 0.44f, 0.17f, Skin);
    p.Box(0.5f, 0.30f, 0.17f, 0.06f, 0.05f, Hex(hair[id]));
    p.Circle(0.44f, 0.45f, 0.022f, Ink).Circle(0.56f, 0.45f, 0.022f, Ink);
    // A badge with one notch per id, so no two characters share a picture.
    for (int i = 0; i <= id; ++i) {
        // Starts at the top, since -Pi / 2 points up when y grows downwards, and moves on by 40
        // degrees per notch. Id 2 gets notches at -90, -50 and -10 degrees; id 8 closes the circle
        // with nine.
        const float a = -Pi / 2 + 2 * Pi * static_cast<float>(i) / 9.0f;
        p.Circle(0.5f + std::cos(a) * 0.40f, 0.5f + std::sin(a) * 0.40f, 0.03f, Gold);
    }
    return p.Take();
}

PixelImage Offline() {
    Painter p(Size);
    // Cutting a second circle out of the disc leaves a crescent moon. The cut comes before the
    // clock because the two areas overlap: their centres are 0.34 apart, less than the radii 0.27
    // and 0.16 together.
    p.Circle(0.46f, 0.5f, 0.32f, Hex(0xFFE48A)).CutCircle(0.60f, 0.40f, 0.27f);
    p.Circle(0.76f, 0.70f, 0.16f, White).Ring(0.76f, 0.70f, 0.16f, 0.02f, Ink);
    // The longer hand points up and the shorter one right, so the clock reads three.
    p.Line(0.76f, 0.70f, 0.76f, 0.60f, 0.018f, Ink).Line(0.76f, 0.70f, 0.83f, 0.70f, 0.018f, Ink);
    return p.Take();
}

PixelImage RemoveAds() {
    Painter p(Size);
    p.Box(0.5f, 0.5f, 0.34f, 0.24f, 0.05f, Hex(0xE8E8F0));
    p.Box(0.5f, 0.5f, 0.28f, 0.18f, 0.03f, Hex(0x4A5494));
    p.Polygon({{0.44f, 0.40f}, {0.60f, 0.50f}, {0.44f, 0.60f}}, White);
    p.Ring(0.5f, 0.5f, 0.40f, 0.045f, Red);
    // The slash reaches about 0.396 from the centre on both sides, so its ends meet the ring of
    // radius 0.40.
    p.Line(0.22f, 0.22f, 0.78f, 0.78f, 0.045f, Red);
    return p.Take();
}

// A box: its lid colour tells the kind, the legendary one glows.
PixelImage Box(Color body, Color band, bool glow) {
    Painter p(Size);
    // Painted first so that the glow stays behind the box.
    if (glow) p.Circle(0.5f, 0.56f, 0.46f, Hex(0xFFE14D, 0.35f));
    p.Box(0.5f, 0.64f, 0.32f, 0.24f, 0.04f, body);
    p.Box(0.5f, 0.38f, 0.36f, 0.08f, 0.03f, band);
    p.Box(0.5f, 0.62f, 0.06f, 0.26f, 0, band);
    p.Circle(0.5f, 0.52f, 0.06f, White);
    return p.Take();
}

PixelImage Casino() {
    Painter p(Size);
    p.Box(0.46f, 0.56f, 0.34f, 0.30f, 0.06f, Red);
    p.Box(0.46f, 0.52f, 0.27f, 0.14f, 0.03f, White);
    // The reels stand at 0.29, 0.46 and 0.63, centred on the cabinet's own 0.46.
    for (int i = 0; i < 3; ++i) p.Circle(0.29f + 0.17f * static_cast<float>(i), 0.52f, 0.06f, i == 1 ? Gold : Magenta);
    p.Line(0.86f, 0.40f, 0.86f, 0.64f, 0.025f, Hex(0xB8C2CC)).Circle(0.86f, 0.36f, 0.05f, Red);
    return p.Take();
}

PixelImage Deal() {
    Painter p(Size);
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * Pi * static_cast<float>(i) / 12.0f;
        // One spike of a twelve-pointed star. Its base spans 0.6 radians, about 34 degrees, which
        // is wider than the 30-degree step, so neighbours overlap. The base corners at 0.30 lie
        // under the gold disc of radius 0.32 painted next.
        p.Polygon({{0.5f + std::cos(a) * 0.46f, 0.5f + std::sin(a) * 0.46f},
                   {0.5f + std::cos(a + 0.3f) * 0.30f, 0.5f + std::sin(a + 0.3f) * 0.30f},
                   {0.5f + std::cos(a - 0.3f) * 0.30f, 0.5f + std::sin(a - 0.3f) * 0.30f}},
                  Gold);
    }
    p.Circle(0.5f, 0.5f, 0.32f, Gold).Circle(0.5f, 0.5f, 0.26f, Red);
    // A slash with a dot at the upper left and one at the lower right makes a percent sign.
    p.Line(0.38f, 0.62f, 0.62f, 0.38f, 0.03f, White).Circle(0.40f, 0.40f, 0.05f, White).Circle(0.60f, 0.60f, 0.05f, White);
    return p.Take();
}

PixelImage Purchased() {
    Painter p(Size);
    p.Circle(0.5f, 0.5f, 0.46f, Green);
    // Both strokes share the point (0.44, 0.68), which joins them into a tick.
    p.Line(0.28f, 0.52f, 0.44f, 0.68f, 0.06f, White).Line(0.44f, 0.68f, 0.74f, 0.34f, 0.06f, White);
    return p.Take();
}

PixelImage ArrowDown() {
    Painter p(Size);
    p.Box(0.5f, 0.30f, 0.12f, 0.24f, 0.02f, White);
    p.Polygon({{0.18f, 0.50f}, {0.82f, 0.50f}, {0.5f, 0.92f}}, White);
    return p.Take();
}

PixelImage Bundle() {
    Painter p(Size);
    Coin(p, 0.32f, 0.62f, 0.18f);
    OneGem(p, 0.66f, 0.62f, 0.16f);
    // The ribbon is painted last to lie across the tops of the coin and the gem.
    p.Box(0.5f, 0.34f, 0.30f, 0.10f, 0.04f, Magenta);
    p.Box(0.5f, 0.34f, 0.05f, 0.10f, 0, Gold);
    return p.Take();
}

}  // namespace

// Gives ids such as shop_autotapper_3, or shop_offline from the overload without an index. Lookups
// must build the same text, so a change of format has to reach them too.
std::string ShopSpriteId(const std::string& kind, int index) { return "shop_" + kind + "_" + std::to_string(index); }
std::string ShopSpriteId(const std::string& name) { return "shop_" + name; }

// Registers 47 ids. The loop bounds match what the drawing functions can take: six tier colours,
// nine characters, and five tiers for daily gems and crypto value, the same icon numbers that
// ShopRowLook hands out.
void RegisterShopSprites(engine::ui::SpriteLibrary& library) {
    // The lambda copies the tier; a reference to the loop variable would be dangling when the
    // library draws the sprite after the loop.
    for (int tier = 0; tier < 6; ++tier) library.Register(ShopSpriteId("autotapper", tier), [=] { return AutoTapper(tier); });
    for (int tier = 0; tier < 5; ++tier) {
        library.Register(ShopSpriteId("dailygems", tier), [=] { return DailyGems(tier); });
        library.Register(ShopSpriteId("cryptovalue", tier), [=] { return CryptoValue(tier); });
    }
    for (int tier = 0; tier < 3; ++tier) library.Register(ShopSpriteId("cryptodoubler", tier), [=] { return CryptoDoubler(tier); });
    for (int id = 0; id < 9; ++id) {
        // Every character has two pictures under the same index, so the player's gender changes
        // the kind and not the number.
        library.Register(ShopSpriteId("char_m", id), [=] { return Character(id, false); });
        library.Register(ShopSpriteId("char_w", id), [=] { return Character(id, true); });
    }
    library.Register(ShopSpriteId("offline"), [] { return Offline(); });
    library.Register(ShopSpriteId("removeads"), [] { return RemoveAds(); });
    library.Register(ShopSpriteId("box_normal"), [] { return Box(Hex(0x3A78D8), Hex(0x9AD0FF), false); });
    library.Register(ShopSpriteId("box_epic"), [] { return Box(Hex(0x7A2DDF), Hex(0xF03CF0), false); });
    library.Register(ShopSpriteId("box_legendary"), [] { return Box(Hex(0xD4A020), Hex(0xFFF0A0), true); });
    library.Register(ShopSpriteId("casino"), [] { return Casino(); });
    library.Register(ShopSpriteId("deal"), [] { return Deal(); });
    library.Register(ShopSpriteId("purchased"), [] { return Purchased(); });
    library.Register(ShopSpriteId("bundle"), [] { return Bundle(); });
    library.Register(ShopSpriteId("arrowdown"), [] { return ArrowDown(); });
}

}  // namespace shop::sprites
