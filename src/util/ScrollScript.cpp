#include "util/ScrollScript.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void ScrollScript::SnapTo(const engine::Transform& target) {
    const auto scroll = scrollRect.lock();
    const auto content = contentPanel.lock();
    if (!scroll || !content) return;
    const engine::Transform& view = scroll->transform();
    const float viewX = view.Position().x;
    const engine::Vector3 a = view.InverseTransformPoint({viewX, content->transform().Position().y, 0.0f});
    const engine::Vector3 b = view.InverseTransformPoint({viewX, target.Position().y, 0.0f});
    const auto* viewRect = scroll->GetComponent<engine::RectTransform>();
    const float viewHeight = viewRect != nullptr ? viewRect->GetRect().height : 0.0f;
    // A content shorter than the view has no room to move; a negative half would also make
    // the clamp's bounds cross.
    const float half = std::max(0.0f, content->GetRect().height * 0.5f - viewHeight * 0.5f);
    content->SetAnchoredPosition({a.x - b.x, std::clamp(a.y - b.y, -half, half)});
}
