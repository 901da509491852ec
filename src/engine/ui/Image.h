#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

// A picture (or a flat colour without one) stretched over its rectangle, tinted by its colour.
// A filled image shows only part of itself: a horizontal, vertical or radial share. A sliced
// image keeps its picture's corners at their own size (one picture pixel to a canvas unit, less
// when the rectangle is too small) and stretches only the middle, so a rounded panel keeps
// smooth corners of the radius it was drawn with at any size.
class Image : public ComponentOf<Image, Graphic> {
public:
    enum class Type { Simple, Filled, Sliced };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) {
        sprite_ = std::move(sprite);
        slicedSize_.reset();
        PrepareTint();
    }
    void SetSprite(std::string id) { SetSprite(Sprite{std::move(id)}); }

    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return clockwise_; }
    void SetFillClockwise(bool clockwise) { clockwise_ = clockwise; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // The tint effect: while enabled the picture's own colours give way to the effect colour
    // (its shape and transparency stay), so an icon reads as a flat silhouette of that colour.
    void SetTintEffect(bool enabled, Color color);
    bool TintEffectEnabled() const { return tintEnabled_; }
    Color TintEffectColor() const { return tintColor_; }
    // The library id of a sprite under a tint effect of this colour.
    static std::string TintedSpriteId(const std::string& id, Color color);

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Populate(DrawList& out, const DrawContext& context) const override;

private:
    TextureSource Texture() const;
    void PrepareTint();
    void PopulateLinear(DrawList& out, const DrawContext& context) const;
    void PopulateRadial(DrawList& out, const DrawContext& context) const;
    void PopulateSliced(DrawList& out, const DrawContext& context) const;

    Sprite sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = 0;
    bool clockwise_ = true;
    float fillAmount_ = 1.0f;
    bool tintEnabled_ = false;
    Color tintColor_;
    // The sliced picture's pixel size, looked up once per sprite rather than every frame.
    mutable std::optional<std::pair<int, int>> slicedSize_;
};

}  // namespace engine::ui
