/*
 * Paints avatars, medals and a cloud in code and offers them to the sprite library under text ids.
 * RegisterAccountSprites pairs each id with a lambda that runs the matching paint function at a
 * fixed size. Each paint function fills a new Painter and hands over the picture with Take.
 * Positions and sizes are fractions of the image, with y growing downwards, and later shapes cover
 * earlier ones, so the order of the calls is the stacking order.
 */
#include "ui/AccountSprites.h"

#include <array>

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
constexpr Color White = Hex(0xFFFFFF);

struct Look {
    unsigned skin, hair, shirt;
};
// The row order is part of the sprite ids, because row N - 1 belongs to avatar N; moving a row
// changes the face behind an id. If AvatarsPerGender grows without new rows, the missing entries
// are filled with zeros.
constexpr std::array<Look, AvatarsPerGender> kMale{{{0xF2C9A0, 0x3B2A1E, 0x3FA7F5},
                                                   {0xC98D5E, 0x121212, 0xE8433A},
                                                   {0xF5D7B8, 0xD9A441, 0x5BD46A},
                                                   {0x8D5A3B, 0x2A1A12, 0xFF8A2A},
                                                   {0xE8B48A, 0xA0522D, 0x8E5BD9},
                                                   {0xF0C2A0, 0x9BA3AB, 0x2E7D6B}}};
constexpr std::array<Look, AvatarsPerGender> kFemale{{{0xF2C9A0, 0x7A3E1D, 0xE85A9B},
                                                     {0xC98D5E, 0x121212, 0xFFC93C},
                                                     {0xF5D7B8, 0xE0B040, 0x3FA7F5},
                                                     {0x8D5A3B, 0x2A1A12, 0x5BD46A},
                                                     {0xE8B48A, 0xC0392B, 0x8E5BD9},
                                                     {0xF0C2A0, 0x6A4C93, 0xFF8A2A}}};

// characterId must lie between 1 and AvatarsPerGender, since it becomes an array index without a
// check; the registration loop keeps to that range.
PixelImage PaintAvatar(bool male, int characterId, int size) {
    const Look look = (male ? kMale : kFemale)[static_cast<std::size_t>(characterId - 1)];
    const Color skin = Hex(look.skin), hair = Hex(look.hair), shirt = Hex(look.shirt);
    Painter p(size);
    p.Circle(0.5f, 0.5f, 0.49f, Hex(0x2A3055));
    if (!male) p.Box(0.5f, 0.55f, 0.27f, 0.2f, 0.12f, hair);  // long hair behind the face
    p.Ellipse(0.5f, 0.98f, 0.34f, 0.24f, shirt);                // shoulders
    p.Box(0.5f, 0.72f, 0.07f, 0.07f, 0.02f, skin);               // neck
    p.Circle(0.5f, 0.47f, 0.22f, skin);
    if (male) {
        p.Ellipse(0.5f, 0.3f, 0.23f, 0.1f, hair).Box(0.5f, 0.33f, 0.22f, 0.05f, 0.02f, hair);
    } else {
        p.Ellipse(0.5f, 0.29f, 0.25f, 0.12f, hair).Ellipse(0.28f, 0.45f, 0.05f, 0.16f, hair).Ellipse(0.72f, 0.45f, 0.05f, 0.16f, hair);
    }
    p.Circle(0.42f, 0.48f, 0.025f, Ink).Circle(0.58f, 0.48f, 0.025f, Ink);
    // The angles are radians centred on straight down: (0.5 + 2.64) / 2 = 1.57, so both corners of
    // the mouth end at the same height.
    p.Arc(0.5f, 0.53f, 0.08f, 0.012f, 0.5f, 2.64f, Ink);  // smile
    // Ids 3 and 6 get glasses; the rings share their centres with the eyes, so both must move
    // together.
    if (characterId % 3 == 0) p.Ring(0.42f, 0.48f, 0.05f, 0.008f, Ink).Ring(0.58f, 0.48f, 0.05f, 0.008f, Ink);  // glasses
    return p.Take();
}

// place must be 1, 2 or 3, as it indexes the metals after subtracting one.
PixelImage PaintMedal(int place, int size) {
    static constexpr std::array<unsigned, 3> kMetal{0xFFC93C, 0xC9D1D9, 0xCD7F45};
    const Color metal = Hex(kMetal[static_cast<std::size_t>(place - 1)]);
    Painter p(size);
    p.Polygon({{0.28f, 0.0f}, {0.46f, 0.0f}, {0.58f, 0.42f}, {0.42f, 0.46f}}, Hex(0xE8433A));
    p.Polygon({{0.54f, 0.0f}, {0.72f, 0.0f}, {0.58f, 0.46f}, {0.42f, 0.42f}}, Hex(0x3FA7F5));
    // The larger, darker disc stays visible as a rim 0.05 wide (0.33 - 0.28) around the metal.
    p.Circle(0.5f, 0.64f, 0.33f, Color::Lerp(metal, Ink, 0.3f)).Circle(0.5f, 0.64f, 0.28f, metal);
    // The place as strokes: one for 1, a hook for 2, two bows for 3.
    const float w = 0.035f;
    if (place == 1) {
        p.Line(0.5f, 0.5f, 0.5f, 0.78f, w, Ink).Line(0.5f, 0.5f, 0.43f, 0.56f, w, Ink);
    } else if (place == 2) {
        // An end angle above 6.28 carries the arc past the right-hand side: 6.9 stops near (0.565,
        // 0.626), where the slanted stroke takes over.
        p.Arc(0.5f, 0.58f, 0.08f, w, 3.3f, 6.9f, Ink).Line(0.56f, 0.64f, 0.42f, 0.78f, w, Ink).Line(0.42f, 0.78f, 0.59f, 0.78f, w, Ink);
    } else {
        // The upper bow ends at about y 0.645 and the lower one begins at about 0.64, so they join
        // in the middle.
        p.Arc(0.49f, 0.57f, 0.075f, w, 3.6f, 7.9f, Ink).Arc(0.49f, 0.715f, 0.075f, w, 4.4f, 8.7f, Ink);
    }
    return p.Take();
}

PixelImage PaintCloud(int size) {
    Painter p(size);
    p.Circle(0.36f, 0.56f, 0.17f, White).Circle(0.56f, 0.45f, 0.22f, White).Circle(0.74f, 0.6f, 0.14f, White);
    p.Box(0.55f, 0.66f, 0.3f, 0.08f, 0.08f, White);
    p.Line(0.55f, 0.74f, 0.55f, 0.5f, 0.04f, Hex(0x3FA7F5)).Line(0.55f, 0.5f, 0.46f, 0.59f, 0.04f, Hex(0x3FA7F5));
    p.Line(0.55f, 0.5f, 0.64f, 0.59f, 0.04f, Hex(0x3FA7F5));
    return p.Take();
}

}  // namespace

std::string AvatarId(bool male, int characterId) {
    return std::string(male ? "avatar_m_" : "avatar_f_") + std::to_string(characterId);
}

std::string MedalId(int place) { return "medal_" + std::to_string(place); }

void RegisterAccountSprites(engine::ui::SpriteLibrary& library) {
    for (int id = 1; id <= AvatarsPerGender; ++id) {
        // The id is captured by value, so the painter still has its own number after the loop has
        // moved on.
        library.Register(AvatarId(true, id), [=] { return PaintAvatar(true, id, 128); });
        library.Register(AvatarId(false, id), [=] { return PaintAvatar(false, id, 128); });
    }
    for (int place = 1; place <= 3; ++place) library.Register(MedalId(place), [=] { return PaintMedal(place, 96); });
    library.Register(CloudId, [] { return PaintCloud(128); });
}

}  // namespace ui::sprites
