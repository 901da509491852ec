#include "engine/ui/DrawList.h"

#include <algorithm>

namespace engine::ui {

void DrawList::Clear() {
    commands_.clear();
    targets_.clear();
}

void DrawList::AddQuad(const TextureSource& texture, const Vector2 (&corners)[4], Color color,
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
    command.indices = {0, 1, 2, 0, 2, 3};
    commands_.push_back(std::move(command));
}

DrawList& DrawList::Target(const RenderTexture& texture) {
    const auto it = std::find_if(targets_.begin(), targets_.end(), [&](const RenderTargetPass& pass) { return pass.texture.id == texture.id; });
    if (it != targets_.end()) return it->list;
    targets_.push_back({texture, {}});
    return targets_.back().list;
}

const std::vector<RenderTargetPass>& DrawList::Targets() const { return targets_; }

}  // namespace engine::ui
