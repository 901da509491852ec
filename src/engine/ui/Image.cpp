/*
 * Turns a picture or flat colour into draw commands, choosing between a plain quad, a part of one,
 * a radial fan and a sliced quad. Populate makes that choice, and each path maps points of the
 * local rectangle through the transform and then the context to the screen. The tint effect works
 * through the sprite id: PrepareTint registers a recoloured copy under a derived id, and Texture
 * names that same id when drawing. Setting either the sprite or the tint therefore has to run
 * PrepareTint.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

#include "engine/ui/SpriteLibrary.h"

namespace engine::ui {
namespace {

// Steps for a full turn, so one step covers 5 degrees.
constexpr int kRadialSegments = 72;

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    const auto [width, height] = SpriteLibrary::Shared().NativeSize(sprite_.id);
    // A size that isn't positive leaves the rectangle as it was.
    if (width > 0 && height > 0) rectTransform().SetSize({static_cast<float>(width), static_cast<float>(height)});
}

TextureSource Image::Texture() const {
    if (sprite_.Empty()) return {};
    if (tintEnabled_) return {TextureSource::Kind::Sprite, TintedSpriteId(sprite_.id, tintColor_), 0, false};
    return {TextureSource::Kind::Sprite, sprite_.id, 0, false};
}

std::string Image::TintedSpriteId(const std::string& id, Color color) {
    char suffix[24];
    const auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // Equal colours after rounding to bytes give equal ids and so share one entry: (1, 0.5, 0, 1)
    // becomes "@tintFF8000FF". The suffix takes 13 characters and the closing zero, which fits the
    // buffer.
    std::snprintf(suffix, sizeof suffix, "@tint%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    return id + suffix;
}

void Image::SetTintEffect(bool enabled, Color color) {
    tintEnabled_ = enabled;
    tintColor_ = color;
    PrepareTint();
}

// The tinted picture is a library entry of its own, made once from the original's pixels.
void Image::PrepareTint() {
    if (!tintEnabled_ || sprite_.Empty()) return;
    const std::string tinted = TintedSpriteId(sprite_.id, tintColor_);
    SpriteLibrary& library = SpriteLibrary::Shared();
    if (library.Contains(tinted) || !library.Contains(sprite_.id)) return;
    // The base id and colour are captured by value, so the callback does not depend on this Image
    // still existing or keeping its sprite.
    library.Register(tinted, [base = sprite_.id, color = tintColor_] {
        const PixelImage* source = SpriteLibrary::Shared().Pixels(base);
        if (source == nullptr) return PixelImage();
        PixelImage out = *source;
        const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        // Pixels hold red in the highest byte and alpha in the lowest, which is left clear here
        // for the pixel's own alpha.
        const std::uint32_t rgb = (byte(color.r) << 24) | (byte(color.g) << 16) | (byte(color.b) << 8);
        for (std::uint32_t& pixel : out.pixels) {
            // The picture's transparency is scaled, not replaced: alpha 200 under a tint alpha of
            // 0.5 becomes 100.
            const std::uint32_t alpha = static_cast<std::uint32_t>(std::lround(static_cast<float>(pixel & 0xFFu) * std::clamp(color.a, 0.0f, 1.0f)));
            pixel = rgb | alpha;
        }
        return out;
    });
}

void Image::Populate(DrawList& out, const DrawContext& context) const {
    if (type_ == Type::Filled && fillAmount_ <= 0.0f) return;
    // A full radial fill shows the whole picture, so it skips the fan and ends up as the plain
    // quad of PopulateLinear.
    if (type_ == Type::Filled && fillMethod_ == FillMethod::Radial360 && fillAmount_ < 1.0f) {
        PopulateRadial(out, context);
        return;
    }
    if (type_ == Type::Sliced && !sprite_.Empty()) {
        PopulateSliced(out, context);
        return;
    }
    PopulateLinear(out, context);
}

void Image::PopulateSliced(DrawList& out, const DrawContext& context) const {
    // Filled on first drawing and dropped by SetSprite, since another sprite may have another
    // size.
    if (!slicedSize_) slicedSize_ = SpriteLibrary::Shared().NativeSize(sprite_.id);
    const auto [width, height] = *slicedSize_;
    // At 2 or 3 pixels the border below would come out as zero and shrink would divide by it, so
    // tiny pictures are simply stretched.
    if (width < 4 || height < 4) {
        PopulateLinear(out, context);
        return;
    }
    const Rect r = rectTransform().GetRect();
    // Corners of half the picture less a pixel: the middle row and column stretch, and they
    // hold only the flat inside and straight edges of a symmetric shape.
    const float borderX = static_cast<float>(width / 2 - 1), borderY = static_cast<float>(height / 2 - 1);
    // Both axes shrink by the same factor so that corners keep their shape. A 64 pixel wide
    // picture has borderX 31; in a rectangle 31 units wide the factor is 31 / 62 = 0.5, bx is
    // 15.5, and the two corners fill the width with no middle left.
    const float shrink = std::min({1.0f, r.width / (2.0f * borderX), r.height / (2.0f * borderY)});
    if (shrink <= 0.0f) return;
    const float bx = borderX * shrink, by = borderY * shrink;
    const Transform& t = transform();
    auto corner = [&](float x, float y) { return context.ToScreen(t.TransformPoint(Vector2{r.x + x, r.y + y})); };
    const Vector2 corners[4] = {corner(0.0f, 0.0f), corner(0.0f, r.height), corner(r.width, r.height), corner(r.width, 0.0f)};
    // One quad that knows its nine pieces: a back end that keeps pictures scaled draws a panel
    // for the price of a plain image, any other cuts it up (ExpandSlices).
    DrawCommand& quad = out.AddQuad(Texture(), corners, DrawColor(context), context.clip);
    // The uv share comes from the full border and the quad share from the shrunken one: a small
    // rectangle still shows whole corners, only smaller.
    quad.slice = SliceBorder{{borderX / static_cast<float>(width), borderY / static_cast<float>(height)},
                             {bx / r.width, by / r.height}};
}

void Image::PopulateLinear(DrawList& out, const DrawContext& context) const {
    const Rect r = rectTransform().GetRect();
    // The shown share as a sub-rectangle in 0..1 of the image (y up).
    float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f;
    // Origin 1 moves the lower edge up instead of the upper edge down: a horizontal fill of 0.25
    // shows 0..0.25 from the left, or 0.75..1 from the right.
    if (type_ == Type::Filled && fillMethod_ == FillMethod::Horizontal) {
        (fillOrigin_ == 1 ? x0 : x1) = fillOrigin_ == 1 ? 1.0f - fillAmount_ : fillAmount_;
    } else if (type_ == Type::Filled && fillMethod_ == FillMethod::Vertical) {
        (fillOrigin_ == 1 ? y0 : y1) = fillOrigin_ == 1 ? 1.0f - fillAmount_ : fillAmount_;
    }
    const Transform& t = transform();
    auto corner = [&](float u, float v) {
        return context.ToScreen(t.TransformPoint(Vector2{r.x + r.width * u, r.y + r.height * v}));
    };
    const Vector2 corners[4] = {corner(x0, y0), corner(x0, y1), corner(x1, y1), corner(x1, y0)};
    // The picture is cropped, not squeezed, because uv follows the same share. The y range is
    // flipped as v runs downwards: y 0..0.25 reads v 0.75..1.
    out.AddQuad(Texture(), corners, DrawColor(context), context.clip, {x0, 1.0f - y1}, {x1, 1.0f - y0});
}

void Image::PopulateRadial(DrawList& out, const DrawContext& context) const {
    const Rect r = rectTransform().GetRect();
    const Transform& t = transform();
    const Color color = DrawColor(context);
    // Angles measured from the centre, counter-clockwise from +x; the origin picks the start.
    const float startAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    // The clamp keeps an origin outside 0..3 from reading past the table.
    const float start = startAngles[std::clamp(fillOrigin_, 0, 3)] * std::numbers::pi_v<float> / 180.0f;
    const float sweep = fillAmount_ * 2.0f * std::numbers::pi_v<float> * (clockwise_ ? -1.0f : 1.0f);
    // A point on the square's border in the direction of angle, in 0..1 coordinates.
    auto border = [](float angle) {
        const float dx = std::cos(angle), dy = std::sin(angle);
        // Stretches the direction until its longer component is 0.5. At 45 degrees both are about
        // 0.707, the scale is about 0.707 and the point is the corner (1, 1). Sine and cosine are
        // never both zero, so the divisor isn't either.
        const float scale = 0.5f / std::max(std::abs(dx), std::abs(dy));
        return Vector2{0.5f + dx * scale, 0.5f + dy * scale};
    };
    auto vertex = [&](Vector2 unit) {
        const Vector2 screen = context.ToScreen(t.TransformPoint(Vector2{r.x + r.width * unit.x, r.y + r.height * unit.y}));
        return UiVertex{screen, color, {unit.x, 1.0f - unit.y}};
    };
    DrawCommand command;
    command.texture = Texture();
    command.clip = context.clip;
    command.vertices.push_back(vertex({0.5f, 0.5f}));
    // The step count follows the share, so the angle per step stays at 5 degrees or less: 0.25
    // gives 18 steps over 90 degrees. The lower bound keeps the division by segments valid.
    const int segments = std::max(1, static_cast<int>(std::ceil(fillAmount_ * kRadialSegments)));
    for (int i = 0; i <= segments; ++i) {
        const float angle = start + sweep * static_cast<float>(i) / static_cast<float>(segments);
        command.vertices.push_back(vertex(border(angle)));
        // Vertex 0 is the centre, so border point i sits at index i + 1. Each triangle joins the
        // centre to the previous and the current point; the first point has no predecessor yet.
        if (i > 0) command.indices.insert(command.indices.end(), {0, i, i + 1});
    }
    out.Add(std::move(command));
}

}  // namespace engine::ui
