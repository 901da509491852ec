/*
 * Turns a label's string into placed runs and draws them as textured quads. Measure cuts the text
 * into styled spans and then unbreakable pieces, fills lines greedily and settles vertical places
 * in a second pass. Layout, PreferredSize and Populate go through CachedAt, which keeps recent
 * results, while the best-fit search calls Measure directly. Populate then asks DrawnSpans for
 * horizontal places at the real pixel scale and adds alignment, transform and alpha. The caches
 * are mutable and change inside const methods without locking, so one label must not be laid out
 * or drawn from two threads at once.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/FontLibrary.h"

namespace engine::ui {
namespace {

int PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

// The font size in screen pixels a run of pixelSize units is rasterised at.
int DrawnPixels(int pixelSize, float pixelsPerUnit) {
    // Stays at one pixel or more at small scales: 15 units at 0.5 give 7.5, which rounds to 8, and
    // 1 unit at 0.1 still gives 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelSize) * pixelsPerUnit)));
}

// Pieces that wrapping may not split: a word with its trailing spaces, a line break, a sprite.
struct Piece {
    std::string text;
    // Points into the vector handed to Split, so that vector must outlive the pieces.
    const RichSpan* span = nullptr;
    bool lineBreak = false;
};

// The end of a span closes a piece too, so a word whose style changes midway becomes two pieces
// and may wrap between them.
std::vector<Piece> Split(const std::vector<RichSpan>& spans) {
    std::vector<Piece> pieces;
    for (const RichSpan& span : spans) {
        if (span.sprite >= 0) {
            pieces.push_back({"", &span, false});
            continue;
        }
        std::string word;
        for (std::size_t i = 0; i < span.text.size(); ++i) {
            const char c = span.text[i];
            if (c == '\n') {
                if (!word.empty()) pieces.push_back({std::exchange(word, {}), &span, false});
                pieces.push_back({"", &span, true});
                continue;
            }
            word += c;
            // A word ends at the last of its spaces: "a  b" gives "a  " and "b", so the gap stays
            // with the line before a wrap.
            const bool endOfWord = c == ' ' && (i + 1 == span.text.size() || span.text[i + 1] != ' ');
            if (endOfWord) pieces.push_back({std::exchange(word, {}), &span, false});
        }
        if (!word.empty()) pieces.push_back({word, &span, false});
    }
    return pieces;
}

struct Line {
    std::vector<PlacedRun> runs;
    float width = 0.0f;
    float ascent = 0.0f;
    float height = 0.0f;
};

std::string TrimRight(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

Text::Text() { SetRaycastTarget(false); }

std::string Text::VisibleText() const { return richText_ ? RichText::StripTags(text_) : text_; }

// The returned reference holds only until the next miss, which may erase an entry or move the
// storage. The oldest entry goes first, and a hit does not renew it. Alpha is forced to 1 in the
// key, so fading a label reuses its layout.
const Text::CachedLayout& Text::CachedAt(float maxWidth, float fontSize) const {
    constexpr std::size_t kKept = 2;
    LayoutKey key{text_, fontSize, bold_, richText_, lineSpacing_, GetColor().WithAlpha(1.0f), maxWidth};
    const auto hit = std::find_if(layouts_.begin(), layouts_.end(), [&](const CachedLayout& cached) { return cached.key == key; });
    if (hit != layouts_.end()) return *hit;
    if (layouts_.size() >= kKept) layouts_.erase(layouts_.begin());
    layouts_.push_back({std::move(key), Measure(maxWidth, fontSize)});
    return layouts_.back();
}

const std::vector<Text::DrawnSpan>& Text::DrawnSpans(const CachedLayout& cached, float pixelsPerUnit) {
    if (cached.drawnPixelsPerUnit == pixelsPerUnit && cached.drawn.size() == cached.layout.runs.size()) return cached.drawn;
    FontLibrary& fonts = FontLibrary::Shared();
    const std::vector<PlacedRun>& runs = cached.layout.runs;
    cached.drawn.assign(runs.size(), {});
    // At scale 1 the laid-out places already hold; a scale of zero or less keeps them too, which
    // avoids dividing by it.
    const bool rescaled = pixelsPerUnit > 0.0f && pixelsPerUnit != 1.0f;
    // A line drawn wider than laid out is drawn squeezed to its laid-out width, so that it
    // stays inside the box it was fitted to.
    auto fitLine = [&](std::size_t first, std::size_t end, float drawnWidth) {
        if (first >= end) return;
        const float laidOut = runs[end - 1].x + runs[end - 1].width;
        if (drawnWidth <= laidOut || drawnWidth <= 0.0f) return;
        // Places and widths shrink by one factor, so runs stay adjacent: a line laid out 100 wide
        // but drawn 125 wide gets 0.8, which moves a run from 50 to 40.
        const float squeeze = laidOut / drawnWidth;
        for (std::size_t j = first; j < end; ++j) cached.drawn[j] = {cached.drawn[j].x * squeeze, cached.drawn[j].width * squeeze};
    };
    std::size_t lineStart = 0;
    float cursor = 0.0f;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const PlacedRun& run = runs[i];
        if (run.x <= 0.0f && i > 0) {  // each line's first run starts at its left edge
            if (rescaled) fitLine(lineStart, i, cursor);
            lineStart = i;
            cursor = 0.0f;
        }
        float width = run.width;
        // Measured at the drawn size, then divided back into local units: size 20 at scale 0.5 is
        // measured at 10 pixels, and 48 pixels there count as 96 units. Sprites scale exactly and
        // keep their width.
        if (rescaled && run.sprite < 0) width = fonts.Width(run.text, DrawnPixels(run.pixelSize, pixelsPerUnit), run.bold) / pixelsPerUnit;
        cached.drawn[i] = {rescaled ? cursor : run.x, width};
        cursor += width;
    }
    if (rescaled) fitLine(lineStart, runs.size(), cursor);
    cached.drawnPixelsPerUnit = pixelsPerUnit;
    return cached.drawn;
}

// A piece wider than maxWidth is not split: it is placed whole on an empty line and overflows.
TextLayoutResult Text::Measure(float maxWidth, float fontSize) const {
    FontLibrary& fonts = FontLibrary::Shared();
    const Color base = GetColor().WithAlpha(1.0f);
    const std::vector<RichSpan> spans =
        richText_ ? RichText::Parse(text_, base, fontSize, bold_) : std::vector<RichSpan>{{text_, base, fontSize, bold_, -1}};
    const std::vector<Piece> pieces = Split(spans);

    std::vector<Line> lines(1);
    auto measure = [&](const std::string& text, const RichSpan& span) { return fonts.Width(text, PixelSize(span.size), span.bold); };
    auto extendMetrics = [&](Line& line, const RichSpan& span) {
        line.ascent = std::max(line.ascent, fonts.Ascent(PixelSize(span.size), span.bold));
        line.height = std::max(line.height, fonts.LineHeight(PixelSize(span.size), span.bold) * lineSpacing_);
    };
    for (const Piece& piece : pieces) {
        Line& line = lines.back();
        const RichSpan& span = *piece.span;
        // The break's own span gives its height to the line it ends, so a blank line between two
        // breaks does not collapse.
        if (piece.lineBreak) {
            extendMetrics(line, span);
            lines.emplace_back();
            continue;
        }
        if (span.sprite >= 0) {
            const float side = span.size;
            if (line.width > 0.0f && line.width + side > maxWidth) lines.emplace_back();
            // Fetched again because emplace_back may have moved the lines, leaving the earlier
            // reference dangling.
            Line& target = lines.back();
            target.runs.push_back({"", span.sprite, target.width, 0.0f, side, side, PixelSize(span.size), false, Color::White()});
            target.width += side;
            extendMetrics(target, span);
            continue;
        }
        // Trailing spaces do not force a wrap: at width 60 of 100, a word of 40 plus a space of 5
        // still fits. The line then stands at 105 until the space is trimmed.
        const float visibleWidth = measure(TrimRight(piece.text), span);
        if (line.width > 0.0f && line.width + visibleWidth > maxWidth) {
            // The previous line loses its trailing spaces.
            if (!line.runs.empty() && line.runs.back().sprite < 0) {
                PlacedRun& last = line.runs.back();
                last.text = TrimRight(last.text);
                last.width = fonts.Width(last.text, last.pixelSize, last.bold);
                line.width = last.x + last.width;
            }
            lines.emplace_back();
        }
        Line& target = lines.back();
        PlacedRun* previous = target.runs.empty() ? nullptr : &target.runs.back();
        const bool sameStyle = previous != nullptr && previous->sprite < 0 && previous->pixelSize == PixelSize(span.size) &&
                               previous->bold == span.bold && previous->color == span.color;
        if (sameStyle) {
            // The joined text is measured again as a whole instead of adding widths, so the run's
            // width is the font's own for exactly that text.
            previous->text += piece.text;
            previous->width = measure(previous->text, span);
            target.width = previous->x + previous->width;
        } else {
            const float width = measure(piece.text, span);
            target.runs.push_back({piece.text, -1, target.width, 0.0f, width, fonts.Height(PixelSize(span.size), span.bold),
                                   PixelSize(span.size), span.bold, span.color});
            target.width += width;
        }
        extendMetrics(target, span);
    }

    TextLayoutResult result;
    float top = 0.0f;
    for (Line& line : lines) {
        // No piece has reached this line, as with empty text or after a final line break, so the
        // label's base font gives it a height.
        if (line.height == 0.0f) {
            line.ascent = fonts.Ascent(PixelSize(fontSize), bold_);
            line.height = fonts.LineHeight(PixelSize(fontSize), bold_) * lineSpacing_;
        }
        if (!line.runs.empty() && line.runs.back().sprite < 0) {
            // Trailing spaces count for neither width nor alignment.
            PlacedRun& last = line.runs.back();
            const std::string trimmed = TrimRight(last.text);
            // Only the line's width shrinks. The run keeps its spaces and its full width, which
            // must match for the quad in Populate.
            if (trimmed.size() != last.text.size()) line.width = last.x + fonts.Width(trimmed, last.pixelSize, last.bold);
        }
        for (PlacedRun& run : line.runs) {
            run.lineWidth = line.width;
            // Runs on a line share a baseline: with a line ascent of 30, a run of ascent 12 starts
            // 18 below the line's top. A sprite of side 20 counts as ascent 16, leaving 4 below
            // the baseline.
            const float runAscent = run.sprite >= 0 ? run.height * 0.8f : fonts.Ascent(run.pixelSize, run.bold);
            run.top = top + line.ascent - runAscent;
            result.runs.push_back(run);
        }
        result.size.x = std::max(result.size.x, line.width);
        top += line.height;
    }
    result.size.y = top;
    return result;
}

float Text::WrapWidth() const {
    const float width = rectTransform().Size().x;
    // With an infinite width no overflow test in Measure can succeed, so only explicit breaks
    // start lines. A rectangle without width counts as unwrapped too.
    return wrap_ && width > 0.0f ? width : std::numeric_limits<float>::infinity();
}

TextLayoutResult Text::Layout() const { return LayoutAt(WrapWidth(), FittedFontSize()); }

Vector2 Text::PreferredSize() const {
    // Both calls use the full font size, so a best-fit reduction does not feed back into the
    // preferred size. Only the number is kept from the first call, since the second may evict or
    // move its entry.
    const float unwrapped = LayoutAt(std::numeric_limits<float>::infinity(), fontSize_).size.x;
    return {unwrapped, LayoutAt(WrapWidth(), fontSize_).size.y};
}

bool Text::FitsRect(float fontSize) const {
    // Half a unit of slack: a block that fits exactly must not lose a size to rounding.
    constexpr float kSlack = 0.5f;
    const Vector2 room = rectTransform().Size();
    // Bypasses the cache so that trial sizes do not push out the layouts kept for drawing.
    const Vector2 size = Measure(WrapWidth(), fontSize).size;
    return size.x <= room.x + kSlack && size.y <= room.y + kSlack;
}

float Text::SearchFittedSize() const {
    const Vector2 room = rectTransform().Size();
    if (text_.empty() || room.x <= 0.0f || room.y <= 0.0f || FitsRect(fontSize_)) return fontSize_;
    // Whole sizes between the minimum and the font size: the largest that fits, or the minimum.
    int low = std::max(1, static_cast<int>(std::ceil(std::min(minFontSize_, fontSize_))));
    int high = static_cast<int>(std::floor(fontSize_));
    // The limits can cross when no whole size lies between them: a minimum of 10.2 and a font size
    // of 10.5 give low 11 and high 10, and 10 is returned.
    if (high <= low || !FitsRect(static_cast<float>(low))) return static_cast<float>(std::min(low, std::max(1, high)));
    // Throughout the search low is a size known to fit.
    while (low < high) {
        // Rounds up so the range always shrinks: with low 10 and high 11, rounding down would test
        // 10 again and loop forever.
        const int middle = (low + high + 1) / 2;
        if (FitsRect(static_cast<float>(middle))) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return static_cast<float>(low);
}

Text::FitKey Text::CurrentFitKey() const {
    // Colour and alignment are left out because they do not change the measured size.
    return {text_, rectTransform().Size(), fontSize_, minFontSize_, bold_, richText_, wrap_, lineSpacing_};
}

float Text::FittedFontSize() const {
    if (!bestFit_) return fontSize_;
    FitKey key = CurrentFitKey();
    // A negative size marks that no search has run yet.
    if (fittedSize_ < 0.0f || !(key == fittedFor_)) {
        fittedFor_ = std::move(key);
        fittedSize_ = SearchFittedSize();
    }
    return fittedSize_;
}

void Text::Populate(DrawList& out, const DrawContext& context) const {
    if (text_.empty()) return;
    const CachedLayout& cached = CachedAt(WrapWidth(), FittedFontSize());
    const TextLayoutResult& layout = cached.layout;
    const std::vector<DrawnSpan>& drawn = DrawnSpans(cached, context.pixelsPerUnit);
    const Rect r = rectTransform().GetRect();
    const Vector2 align = AnchorFraction(alignment_);
    // Local y points up. In a rectangle 100 high, a block of 40 with align.y 0.5 starts 30 below
    // the top edge; a block of 160 would start 30 above it.
    const float blockTop = r.YMax() - (r.height - layout.size.y) * (1.0f - align.y);
    const Transform& t = transform();
    // Layouts are cached with an opaque base colour, so the label's alpha has to be applied here.
    const float alpha = GetAlpha() * context.alpha;
    for (std::size_t i = 0; i < layout.runs.size(); ++i) {
        const PlacedRun& run = layout.runs[i];
        // Each line is aligned by its own width, so all runs of one line shift together.
        const float left = r.x + (r.width - run.lineWidth) * align.x + drawn[i].x;
        const float right = left + drawn[i].width;
        const float top = blockTop - run.top;
        auto corner = [&](float x, float y) { return context.ToScreen(t.TransformPoint(Vector2{x, y})); };
        const Vector2 corners[4] = {corner(left, top - run.height), corner(left, top), corner(right, top),
                                    corner(right, top - run.height)};
        if (run.sprite >= 0) {
            // An index without a picture draws nothing, but its space stays in the layout.
            if (static_cast<std::size_t>(run.sprite) >= sprites_.size()) continue;
            const TextureSource texture{TextureSource::Kind::Sprite, sprites_[static_cast<std::size_t>(run.sprite)].id, 0, false};
            out.AddQuad(texture, corners, Color::White().WithAlpha(alpha), context.clip);
            continue;
        }
        const std::string visible = TrimRight(run.text);
        if (visible.empty()) continue;
        // The untrimmed text is passed because the quad's width includes its trailing spaces. The
        // pixel size must be computed as in DrawnSpans, or glyphs would be stretched to a width
        // measured for another size.
        const TextureSource texture{TextureSource::Kind::TextRun, run.text, DrawnPixels(run.pixelSize, context.pixelsPerUnit), run.bold};
        out.AddQuad(texture, corners, run.color.WithAlpha(run.color.a * alpha), context.clip);
    }
}

}  // namespace engine::ui
