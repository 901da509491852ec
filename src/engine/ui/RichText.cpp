/*
 * Parse walks the markup once, gathering plain characters in a pending string and keeping the
 * current style beside a stack of open tags. Each understood tag first flushes the pending text as
 * a span in the old style, then changes the style or adds a sprite. Tags that fail to parse go
 * back into the pending text unchanged. StripTags runs the same parser, so both agree on what
 * counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine::ui {
namespace {

struct Style {
    Color color;
    float size;
    bool bold;
};

enum class TagKind { Color, Size, Bold };

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Removes one pair of matching quotes, single or double. A value with a quote at one end only, or
// with two different ones, is returned as it is and then fails in the number or colour parser.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The whole text must be a number: empty text, leading spaces or trailing characters such as the
// "px" in "12px" give nullopt.
std::optional<float> ParseNumber(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> ParseIndex(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// A percentage applies to the size in force where the tag stands, so nested tags multiply: from a
// base of 40, <size=50%> gives 20 and another inside it gives 10. Negative sizes are refused, zero
// is accepted.
std::optional<float> ParseSize(std::string_view value, float current) {
    value = Unquote(value);
    if (!value.empty() && value.back() == '%') {
        const auto percent = ParseNumber(value.substr(0, value.size() - 1));
        if (!percent || *percent < 0.0f) return std::nullopt;
        return current * *percent / 100.0f;
    }
    const auto absolute = ParseNumber(value);
    if (!absolute || *absolute < 0.0f) return std::nullopt;
    return *absolute;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view raw) {
    // The table below holds lower case names, so lowering the value makes the match ignore case.
    const std::string value = Lower(Unquote(raw));
    if (!value.empty() && value[0] == '#') {
        const std::string_view hex = std::string_view(value).substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        unsigned int bits = 0;
        const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
        if (error != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
        // Six digits get an opaque alpha byte appended, so both forms share one layout: #ff8000
        // becomes 0xff8000ff, which reads as red 1, green about 0.5, blue 0 and alpha 1.
        if (hex.size() == 6) bits = (bits << 8) | 0xFFu;
        auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xFFu) / 255.0f; };
        return Color{channel(24), channel(16), channel(8), channel(0)};
    }
    static constexpr std::array<std::pair<std::string_view, unsigned int>, 22> kNames{{
        {"aqua", 0x00ffffff}, {"black", 0x000000ff}, {"blue", 0x0000ffff}, {"brown", 0xa52a2aff},
        {"cyan", 0x00ffffff}, {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},
        {"grey", 0x808080ff}, {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff}, {"magenta", 0xff00ffff},
        {"maroon", 0x800000ff}, {"navy", 0x000080ff}, {"olive", 0x808000ff}, {"orange", 0xffa500ff},
        {"purple", 0x800080ff}, {"red", 0xff0000ff}, {"silver", 0xc0c0c0ff}, {"teal", 0x008080ff},
        {"white", 0xffffffff}, {"yellow", 0xffff00ff},
    }};
    // The table has only the "grey" spelling, so "gray" is mapped to it first.
    const std::string_view name = value == "gray" ? std::string_view("grey") : std::string_view(value);
    for (const auto& [known, bits] : kNames) {
        if (known != name) continue;
        return Color{static_cast<float>((bits >> 24) & 0xFF) / 255.0f, static_cast<float>((bits >> 16) & 0xFF) / 255.0f,
                     static_cast<float>((bits >> 8) & 0xFF) / 255.0f, 1.0f};
    }
    return std::nullopt;
}

std::vector<RichSpan> RichText::Parse(std::string_view markup, Color baseColor, float baseSize, bool baseBold) {
    std::vector<RichSpan> spans;
    std::vector<std::pair<TagKind, Style>> stack;  // each open tag and the style before it
    Style style{baseColor, baseSize, baseBold};
    std::string pending;
    // Must run before the style changes, since the pending text belongs to the old one. Text that
    // continues the look of the last span is joined to it, so "a<b></b>b" yields the single span
    // "ab"; a sprite span is never extended.
    auto flush = [&] {
        if (pending.empty()) return;
        if (!spans.empty() && spans.back().sprite < 0 && spans.back().color == style.color &&
            spans.back().size == style.size && spans.back().bold == style.bold) {
            spans.back().text += pending;
        } else {
            spans.push_back({pending, style.color, style.size, style.bold, -1});
        }
        pending.clear();
    };
    // Closes the innermost open tag of this kind (and any opened inside it).
    auto close = [&](TagKind kind) {
        // Searches from the innermost tag outward and restores the style saved when the match was
        // opened, which also undoes tags opened inside it. In "<b><color=red>x</b>y</color>" the
        // </b> ends the red too, y has the base style, and </color> then finds nothing to close.
        for (std::size_t i = stack.size(); i-- > 0;) {
            if (stack[i].first != kind) continue;
            flush();
            style = stack[i].second;
            stack.resize(i);
            return true;
        }
        return false;
    };

    std::size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] != '<') {
            pending += markup[i++];
            continue;
        }
        // A tag runs to the first '>', even across another '<': in "a < b <b>x" the piece "< b
        // <b>" is one unknown tag and stays text. Without a '>' the rest of the markup is text.
        const std::size_t end = markup.find('>', i + 1);
        if (end == std::string_view::npos) {
            pending += markup.substr(i);
            break;
        }
        const std::string_view inner = markup.substr(i + 1, end - i - 1);
        const std::size_t equals = inner.find('=');
        // With no '=' in the tag, equals is npos and substr takes all of inner, so the name is the
        // whole tag.
        const std::string name = Lower(inner.substr(0, equals));
        const std::string_view value = equals == std::string_view::npos ? std::string_view{} : inner.substr(equals + 1);
        bool understood = true;
        if (name == "b" && equals == std::string_view::npos) {
            flush();
            stack.push_back({TagKind::Bold, style});
            style.bold = true;
        } else if (name == "/b" || name == "/color" || name == "/size") {
            const TagKind kind = name == "/b" ? TagKind::Bold : name == "/color" ? TagKind::Color : TagKind::Size;
            close(kind);  // a stray closing tag is dropped silently
        } else if (name == "color" && equals != std::string_view::npos) {
            // The value is parsed before anything is flushed or pushed, so a malformed tag leaves
            // the style and the stack untouched.
            if (const auto color = ParseColor(value)) {
                flush();
                stack.push_back({TagKind::Color, style});
                style.color = *color;
            } else {
                understood = false;
            }
        } else if (name == "size" && equals != std::string_view::npos) {
            if (const auto size = ParseSize(value, style.size)) {
                flush();
                stack.push_back({TagKind::Size, style});
                style.size = *size;
            } else {
                understood = false;
            }
        } else if ((name == "sprite" && equals != std::string_view::npos) || name == "sprite index") {
            // Accepts <sprite=3> and <sprite index=3>. A bare "sprite index" reaches this with an
            // empty value, which ParseIndex refuses, so it stays text.
            if (const auto index = ParseIndex(Unquote(value))) {
                flush();
                // The sprite takes the colour and size in force here. It opens no tag, so nothing
                // is pushed on the stack.
                spans.push_back({"", style.color, style.size, style.bold, *index});
            } else {
                understood = false;
            }
        } else {
            understood = false;
        }
        if (!understood) {
            pending += markup.substr(i, end - i + 1);
        }
        i = end + 1;
    }
    // Text after the last tag is still pending; tags left open simply last to the end.
    flush();
    return spans;
}

std::string RichText::StripTags(std::string_view markup) {
    std::string out;
    // The base style passed here affects only the look of the spans, never their text.
    for (const RichSpan& span : Parse(markup, Color::White(), 1.0f, false)) out += span.text;
    return out;
}

}  // namespace engine::ui
