#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine::ui {

// What a draw call samples: nothing (flat colour), a sprite of the SpriteLibrary, or a run of
// text the renderer rasterises in white and tints with the vertex colour.
struct TextureSource {
    enum class Kind { None, Sprite, TextRun };
    Kind kind = Kind::None;
    std::string key;     // sprite id, or the run's text
    int pixelSize = 0;   // text runs: the font's pixel size on screen
    bool bold = false;   // text runs

    bool operator==(const TextureSource&) const = default;
};

// Screen pixels, origin bottom left, y up; uv 0..1 with v = 0 at the texture's top.
struct UiVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

struct DrawCommand {
    TextureSource texture;
    std::vector<UiVertex> vertices;
    std::vector<int> indices;  // triangles
    std::optional<Rect> clip;  // screen box outside which nothing shows
};

// The frame's UI geometry in drawing order, built without any window, drawn by a back end.
class DrawList {
public:
    void Clear() { commands_.clear(); }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    std::size_t Size() const { return commands_.size(); }

    // A quad from four screen corners: bottom left, top left, top right, bottom right, with
    // the texture's sub-rectangle uvMin..uvMax (v grows downwards in the texture).
    void AddQuad(const TextureSource& texture, const Vector2 (&corners)[4], Color color,
                 std::optional<Rect> clip, Vector2 uvMin = {0.0f, 0.0f}, Vector2 uvMax = {1.0f, 1.0f});
    void Add(DrawCommand command) { commands_.push_back(std::move(command)); }

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace engine::ui
