#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/RenderTexture.h"

namespace engine::ui {

// What a draw call samples: nothing (flat colour), a sprite of the SpriteLibrary (or a render
// texture, by its id), or a run of text the renderer rasterises in white and tints with the
// vertex colour.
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

    bool operator==(const UiVertex&) const = default;
};

// A sliced picture drawn as one quad: its four corners keep the picture's corners whole and only
// the middle row and column stretch. A back end may draw it as one piece (the software renderer
// keeps such a panel, scaled once, at the cost of a plain picture) or as its nine quads.
struct SliceBorder {
    Vector2 uv;     // a corner's share of the picture's part, across and up
    Vector2 share;  // a corner's share of the quad, across and up

    bool operator==(const SliceBorder&) const = default;
};

struct DrawCommand {
    TextureSource texture;
    std::vector<UiVertex> vertices;
    std::vector<int> indices;  // triangles
    std::optional<Rect> clip;  // screen box outside which nothing shows
    std::optional<SliceBorder> slice;  // a quad standing for its nine pieces
    // Changes every frame (a fading spark): a back end keeps no scaled copy of it, which would
    // be made for one frame and thrown away.
    bool transient = false;

    bool operator==(const DrawCommand&) const = default;
};

// The plain quads a sliced command stands for (nine, fewer where the middle has no room), in
// rows from the bottom, each row from the left; any other command as it is.
std::vector<DrawCommand> ExpandSlices(const DrawCommand& command);

struct RenderTargetPass;

// The frame's UI geometry in drawing order, built without any window, drawn by a back end.
// What draws into render textures forms one pass per texture, drawn before the screen's
// commands (and before later passes, which may show it).
class DrawList {
public:
    void Clear();
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    std::size_t Size() const { return commands_.size(); }

    // A quad from four screen corners: bottom left, top left, top right, bottom right, with
    // the texture's sub-rectangle uvMin..uvMax (v grows downwards in the texture).
    DrawCommand& AddQuad(const TextureSource& texture, const Vector2 (&corners)[4], Color color,
                         std::optional<Rect> clip, Vector2 uvMin = {0.0f, 0.0f}, Vector2 uvMax = {1.0f, 1.0f});
    void Add(DrawCommand command) { commands_.push_back(std::move(command)); }

    // The commands that draw into texture (in its pixels, y up), made at the first call of a
    // frame; the reference holds until the next call.
    DrawList& Target(const RenderTexture& texture);
    const std::vector<RenderTargetPass>& Targets() const;

private:
    std::vector<DrawCommand> commands_;
    std::vector<RenderTargetPass> targets_;
};

struct RenderTargetPass {
    RenderTexture texture;
    DrawList list;  // its own passes stay empty
};

}  // namespace engine::ui
