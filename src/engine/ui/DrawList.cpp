/*
 * Gathers a frame's geometry as self-contained commands, each with its own vertices and indices,
 * in the order they were added. Drawing into a render texture goes through Target, which finds or
 * creates a nested list for that texture's id, so one texture never gets two passes. ExpandSlices
 * works on a finished command and cuts a sliced quad into plain quads. Both lists grow until Clear
 * empties them together.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>

namespace engine::ui {

void DrawList::Clear() {
    commands_.clear();
    targets_.clear();
}

DrawCommand& DrawList::AddQuad(const TextureSource& texture, const Vector2 (&corners)[4], Color color,
                               std::optional<Rect> clip, Vector2 uvMin, Vector2 uvMax) {
    DrawCommand command;
    command.texture = texture;
    command.clip = clip;
    command.vertices = {
        {corners[0], color, {uvMin.x, uvMax.y}},
        {corners[1], color, {uvMin.x, uvMin.y}},
        {corners[2], color, {uvMax.x, uvMin.y}},
        {corners[3], color, {uvMax.x, uvMax.y}},
    };
    // Two triangles that share the diagonal from bottom left to top right.
    command.indices = {0, 1, 2, 0, 2, 3};
    // The caller may go on to change the command through this reference, as Image does to set
    // slice; adding another command can move the storage and end its validity.
    return commands_.emplace_back(std::move(command));
}

std::vector<DrawCommand> ExpandSlices(const DrawCommand& command) {
    // The cutting below reads four vertices in AddQuad's corner order, so another vertex count
    // passes through uncut.
    if (!command.slice || command.vertices.size() != 4) return {command};
    const UiVertex& bl = command.vertices[0];
    const UiVertex& tl = command.vertices[1];
    const UiVertex& tr = command.vertices[2];
    const Vector2 across = command.vertices[3].position - bl.position;
    const Vector2 up = tl.position - bl.position;
    const SliceBorder& b = *command.slice;
    // Shares of the quad and of the picture's part at the four cuts of each direction.
    const float xs[4] = {0.0f, b.share.x, 1.0f - b.share.x, 1.0f};
    const float ys[4] = {0.0f, b.share.y, 1.0f - b.share.y, 1.0f};
    auto cut = [](float from, float to, float share) { return from + (to - from) * share; };
    // Each inner cut is measured from its nearer end, so it works whichever way the coordinate
    // runs. With v from 1 at the bottom to 0 at the top and a share of 0.25, vs becomes 1, 0.75,
    // 0.25, 0.
    const float us[4] = {bl.uv.x, cut(bl.uv.x, tr.uv.x, b.uv.x), cut(tr.uv.x, bl.uv.x, b.uv.x), tr.uv.x};
    const float vs[4] = {bl.uv.y, cut(bl.uv.y, tl.uv.y, b.uv.y), cut(tl.uv.y, bl.uv.y, b.uv.y), tl.uv.y};
    // Walking along the quad's own edges keeps the pieces in place on a rotated quad too.
    auto at = [&](float x, float y) { return bl.position + across * x + up * y; };
    constexpr float kEmpty = 1e-6f;
    std::vector<DrawCommand> pieces;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float x0 = xs[column], x1 = xs[column + 1], y0 = ys[row], y1 = ys[row + 1];
            // A share of 0.5 puts both inner cuts at 0.5, so that middle row or column has no
            // extent and is left out.
            if (x1 - x0 <= kEmpty || y1 - y0 <= kEmpty) continue;
            DrawCommand piece;
            piece.texture = command.texture;
            piece.clip = command.clip;
            piece.vertices = {
                {at(x0, y0), bl.color, {us[column], vs[row]}},
                {at(x0, y1), bl.color, {us[column], vs[row + 1]}},
                {at(x1, y1), bl.color, {us[column + 1], vs[row + 1]}},
                {at(x1, y0), bl.color, {us[column + 1], vs[row]}},
            };
            piece.indices = command.indices;
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

DrawList& DrawList::Target(const RenderTexture& texture) {
    const auto it = std::find_if(targets_.begin(), targets_.end(), [&](const RenderTargetPass& pass) { return pass.texture.id == texture.id; });
    if (it != targets_.end()) return it->list;
    targets_.push_back({texture, {}});
    return targets_.back().list;
}

const std::vector<RenderTargetPass>& DrawList::Targets() const { return targets_; }

}  // namespace engine::ui
