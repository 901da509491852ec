#pragma once

#include <memory>

#include "engine/Component.h"

namespace engine {
class RectTransform;
class Transform;
namespace ui {
class ScrollRect;
}
}  // namespace engine

// Snaps a scroll view's content so that a chosen child lines up with the view.
class ScrollScript : public engine::ComponentOf<ScrollScript> {
public:
    std::weak_ptr<engine::ui::ScrollRect> scrollRect;
    std::weak_ptr<engine::RectTransform> contentPanel;

    // The content moves at most half the difference of content and view height either way
    // (not at all when the content is shorter than the view).
    void SnapTo(const engine::Transform& target);
};
