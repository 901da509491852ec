#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine::ui {

// One stretch of text with one look, or one inline sprite.
struct RichSpan {
    std::string text;
    Color color;
    float size = 0.0f;
    bool bold = false;
    int sprite = -1;  // index into the text's sprites; text is empty then

    bool operator==(const RichSpan&) const = default;
};

// The markup texts use: <color=red>, <color=#RRGGBB>, <color=#RRGGBBAA> (quotes allowed),
// <size=70%> or <size=40>, <b>, each closed by its </tag> and nestable, and <sprite=N>.
// A tag that is not one of these, or is malformed, stays as literal text; a stray closing
// tag is dropped.
class RichText {
public:
    static std::vector<RichSpan> Parse(std::string_view markup, Color baseColor, float baseSize, bool baseBold);
    // Named colours (as the 2D engine the game was written for knows them) and #hex forms.
    static std::optional<Color> ParseColor(std::string_view value);
    // The text without any recognised tag (sprites dropped).
    static std::string StripTags(std::string_view markup);
};

}  // namespace engine::ui
