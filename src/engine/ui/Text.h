#pragma once

#include <string>
#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

// A run of laid-out text (or one inline sprite), in the text's own space: x from the
// rectangle's left edge, top measured down from the rectangle's top edge.
struct PlacedRun {
    std::string text;
    int sprite = -1;
    float x = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    int pixelSize = 0;
    bool bold = false;
    Color color;
    float lineWidth = 0.0f;  // of the run's line, for alignment
};

struct TextLayoutResult {
    std::vector<PlacedRun> runs;
    Vector2 size;  // the block's width (longest line) and height
};

// A label drawn with the DejaVu fonts: rich-text markup (see RichText), alignment in its
// rectangle, word wrapping at the rectangle's width, and its measured size for layouts.
class Text : public ComponentOf<Text, Graphic>, public ILayoutSource {
public:
    Text();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { SetLayoutSetting(text_, std::move(text)); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { SetLayoutSetting(fontSize_, size); }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { SetLayoutSetting(bold_, bold); }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { SetLayoutSetting(alignment_, alignment); }
    bool RichTextEnabled() const { return richText_; }
    void SetRichText(bool enabled) { SetLayoutSetting(richText_, enabled); }
    bool WrapEnabled() const { return wrap_; }
    void SetWrap(bool wrap) { SetLayoutSetting(wrap_, wrap); }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { SetLayoutSetting(lineSpacing_, spacing); }
    // The pictures <sprite=N> shows, by index.
    const std::vector<Sprite>& Sprites() const { return sprites_; }
    void SetSprites(std::vector<Sprite> sprites) { SetLayoutSetting(sprites_, std::move(sprites)); }
    // Best fit: where the rectangle leaves no room, the text is laid out smaller (never below
    // the minimum size) until it fits; the font size stays the largest it may take.
    bool BestFit() const { return bestFit_; }
    void SetBestFit(bool enabled) { SetLayoutSetting(bestFit_, enabled); }
    float MinFontSize() const { return minFontSize_; }
    void SetMinFontSize(float size) { SetLayoutSetting(minFontSize_, size); }
    // The size the text is laid out at: the font size, or with best fit the largest that fits.
    float FittedFontSize() const;

    // The text as a player reads it (tags removed).
    std::string VisibleText() const;
    // Laid out within the current rectangle.
    TextLayoutResult Layout() const;
    // Unwrapped width; height when wrapped at the current width.
    Vector2 PreferredSize() const override;
    float PreferredWidth() const { return PreferredSize().x; }
    float PreferredHeight() const { return PreferredSize().y; }

    void Populate(DrawList& out, const DrawContext& context) const override;

private:
    // What a layout depends on: the text's own content and look, and the width it wraps at.
    struct LayoutKey {
        std::string text;
        float fontSize = 0.0f;
        bool bold = false;
        bool richText = false;
        float lineSpacing = 0.0f;
        Color color;
        float maxWidth = 0.0f;
        bool operator==(const LayoutKey&) const = default;
    };
    // Where a run is drawn along its line, in local units.
    struct DrawnSpan {
        float x = 0.0f;
        float width = 0.0f;
    };
    struct CachedLayout {
        LayoutKey key;
        TextLayoutResult layout;
        // The runs placed for the pixel size they are drawn at, and the scale that was for.
        mutable float drawnPixelsPerUnit = 0.0f;
        mutable std::vector<DrawnSpan> drawn;
    };

    // Measuring glyphs is the costly part of a frame's text: the last two layouts (the wrapped
    // and the unwrapped one that layouts ask for) are kept until something they depend on changes.
    const CachedLayout& CachedAt(float maxWidth, float fontSize) const;
    const TextLayoutResult& LayoutAt(float maxWidth, float fontSize) const { return CachedAt(maxWidth, fontSize).layout; }
    // Glyphs drawn smaller than laid out are not narrower in proportion (hinting rounds each
    // advance to whole pixels), so a run drawn at its laid-out place could run over the next
    // one and swallow the space between them: each run starts where the one before it ends
    // at the drawn size.
    static const std::vector<DrawnSpan>& DrawnSpans(const CachedLayout& cached, float pixelsPerUnit);
    TextLayoutResult Measure(float maxWidth, float fontSize) const;
    float WrapWidth() const;
    bool FitsRect(float fontSize) const;
    float SearchFittedSize() const;

    // What the last fitted size was found for, so a text drawn every frame is fitted once.
    struct FitKey {
        std::string text;
        Vector2 rectSize;
        float fontSize = 0.0f;
        float minFontSize = 0.0f;
        bool bold = false;
        bool richText = true;
        bool wrap = true;
        float lineSpacing = 1.0f;
        bool operator==(const FitKey&) const = default;
    };
    FitKey CurrentFitKey() const;

    std::string text_;
    float fontSize_ = 36.0f;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    std::vector<Sprite> sprites_;
    mutable std::vector<CachedLayout> layouts_;
    bool bestFit_ = false;
    float minFontSize_ = 10.0f;
    mutable FitKey fittedFor_;
    mutable float fittedSize_ = -1.0f;
};

}  // namespace engine::ui
