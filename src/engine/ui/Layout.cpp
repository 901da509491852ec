/*
 * Sizes and places child rectangles in rows, columns and grids, and fits rectangles to their
 * content. Groups work from LayoutChildren, compute a box per child in the coordinates of their
 * own rectangle and hand it to PlaceChild. PreferredSize runs the same sums without moving
 * anything, so that a parent group or a fitter can ask first. A rebuild applies the fitters from
 * the leaves up and then the groups from the root down, because sizes wanted come from below and
 * space given comes from above.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/UiObject.h"

namespace engine::ui {

// Later steps override earlier ones: the rectangle's current size, then the largest wish per axis
// among enabled layout sources, then an enabled LayoutElement. Sources wanting 100x20 and 80x30
// give 100x30; an element with width 50 and a negative height turns that into 50x30.
Vector2 PreferredSizeOf(const GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    Vector2 size = rect != nullptr ? rect->Size() : Vector2::Zero();
    bool fromSource = false;
    Vector2 sourced{};
    for (const ILayoutSource* source : object.GetComponents<ILayoutSource>()) {
        // The enabled flag belongs to Component, so it is reached by a cast; a source that is no
        // component counts as enabled.
        const auto* component = dynamic_cast<const Component*>(source);
        if (component != nullptr && !component->Enabled()) continue;
        const Vector2 preferred = source->PreferredSize();
        sourced = fromSource ? Vector2{std::max(sourced.x, preferred.x), std::max(sourced.y, preferred.y)} : preferred;
        fromSource = true;
    }
    if (fromSource) size = sourced;
    if (const LayoutElement* element = object.GetComponent<LayoutElement>(); element != nullptr && element->Enabled()) {
        // A negative value means unset and leaves that axis alone, while zero is a real wish.
        if (element->PreferredWidth() >= 0.0f) size.x = element->PreferredWidth();
        if (element->PreferredHeight() >= 0.0f) size.y = element->PreferredHeight();
    }
    return size;
}

// Child order is layout order. What is skipped here takes no room and no spacing, and keeps its
// own size and position.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const GameObject& self = gameObject();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        GameObject& child = self.Child(i);
        if (!child.ActiveSelf()) continue;
        RectTransform* rect = child.GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        const LayoutElement* element = child.GetComponent<LayoutElement>();
        if (element != nullptr && element->Enabled() && element->IgnoreLayout()) continue;
        children.push_back(rect);
    }
    return children;
}

// The box is given by its bottom left corner in the parent's local space, but the position set is
// that of the pivot: x 10, width 40 and pivot 0.5 give local x 30. Depth is kept.
void LayoutGroup::PlaceChild(RectTransform& child, const Rect& box) {
    child.SetSize(box.Size());
    const Vector2 pivot = child.Pivot();
    const Vector3 local = child.transform().LocalPosition();
    child.transform().SetLocalPosition({box.x + pivot.x * box.width, box.y + pivot.y * box.height, local.z});
}

void LayoutGroup::ForceRebuild() { LayoutRebuilder::RebuildSubtree(gameObject()); }

// --- Horizontal and vertical ---------------------------------------------------------------

Vector2 HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, Vector2 inner, bool controlMain,
                                                   bool controlCross) const {
    const Vector2 current = child.Size();
    // Preferred sizes are asked for only when an axis is controlled, as the question may pass down
    // through nested layouts.
    const Vector2 preferred = (controlMain || controlCross) ? PreferredSizeOf(child.gameObject()) : current;
    const bool expandCross = vertical_ ? expandWidth_ : expandHeight_;
    float main = vertical_ ? current.y : current.x;
    float cross = vertical_ ? current.x : current.y;
    if (controlMain) main = vertical_ ? preferred.y : preferred.x;
    // Across the main axis each child can take the full inner size by itself; expansion along it
    // waits for SetLayout, which knows the total of all children.
    if (controlCross) cross = expandCross ? (vertical_ ? inner.x : inner.y) : (vertical_ ? preferred.x : preferred.y);
    return vertical_ ? Vector2{cross, main} : Vector2{main, cross};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    // Also protects the unsigned size() - 1 below, which would wrap around at zero.
    if (children.empty()) return;
    const Rect area = RectOf(gameObject()).GetRect();
    const Vector2 inner{area.width - padding_.left - padding_.right, area.height - padding_.top - padding_.bottom};
    const bool controlMain = vertical_ ? controlHeight_ : controlWidth_;
    const bool controlCross = vertical_ ? controlWidth_ : controlHeight_;
    const bool expandMain = vertical_ ? expandHeight_ : expandWidth_;

    std::vector<Vector2> sizes;
    float total = spacing_ * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, inner, controlMain, controlCross));
        total += vertical_ ? sizes.back().y : sizes.back().x;
    }
    const float innerMain = vertical_ ? inner.y : inner.x;
    float leftover = innerMain - total;
    // Spare room is split evenly. Three children of 60 with spacing 10 in an inner 300 total 200,
    // so each gains 100 / 3. Nothing is left over then, and alignment along this axis has no
    // effect.
    if (controlMain && expandMain && leftover > 0.0f) {
        const float share = leftover / static_cast<float>(children.size());
        for (Vector2& size : sizes) (vertical_ ? size.y : size.x) += share;
        leftover = 0.0f;
    }
    const Vector2 align = AnchorFraction(alignment_);
    // Distance along the main axis from the inner area's start (top, or left) to the first child.
    float cursor = std::max(0.0f, leftover) * (vertical_ ? (1.0f - align.y) : align.x);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 size = sizes[i];
        Rect box{0.0f, 0.0f, size.x, size.y};
        if (vertical_) {
            box.x = area.x + padding_.left + (inner.x - size.x) * align.x;
            // With y up, a column is filled downwards and box.y is the child's lower edge. In an
            // area from 0 to 200 with top padding 10, spacing 5 and children 30 high, the first
            // box sits at 160 and the second at 125.
            box.y = area.YMax() - padding_.top - cursor - size.y;
            cursor += size.y + spacing_;
        } else {
            box.x = area.x + padding_.left + cursor;
            box.y = area.y + padding_.bottom + (inner.y - size.y) * align.y;
            cursor += size.x + spacing_;
        }
        PlaceChild(*children[i], box);
    }
}

// Adds up the children along the main axis and takes the largest across it. An axis that isn't
// controlled counts the current size, just as SetLayout will use it, and expansion plays no part.
Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const std::vector<RectTransform*> children = LayoutChildren();
    float main = children.empty() ? 0.0f : spacing_ * static_cast<float>(children.size() - 1);
    float cross = 0.0f;
    const bool controlMain = vertical_ ? controlHeight_ : controlWidth_;
    const bool controlCross = vertical_ ? controlWidth_ : controlHeight_;
    for (const RectTransform* child : children) {
        const Vector2 current = child->Size();
        const Vector2 preferred = PreferredSizeOf(child->gameObject());
        const Vector2 mainSource = controlMain ? preferred : current;
        const Vector2 crossSource = controlCross ? preferred : current;
        main += vertical_ ? mainSource.y : mainSource.x;
        cross = std::max(cross, vertical_ ? crossSource.x : crossSource.y);
    }
    const float padMain = vertical_ ? padding_.top + padding_.bottom : padding_.left + padding_.right;
    const float padCross = vertical_ ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    return vertical_ ? Vector2{cross + padCross, main + padMain} : Vector2{main + padMain, cross + padCross};
}

// --- Grid -----------------------------------------------------------------------------------

std::pair<int, int> GridLayoutGroup::GridShape(int n, float innerWidth) const {
    // Works out the columns first, then the rows needed to hold n children, both at least 1.
    int columns = 1;
    switch (constraint_) {
        case Constraint::FixedColumnCount: columns = count_; break;
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        case Constraint::FixedRowCount: columns = std::max(1, (n + count_ - 1) / count_); break;
        case Constraint::Flexible:
            // Adding one spacing to the width pairs each cell with a gap, the last included: (320
            // + 10) / (100 + 10) fits 3. The small extra keeps an exact fit from losing a column
            // to float rounding.
            columns = std::max(1, static_cast<int>(std::floor((innerWidth + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
            break;
    }
    // No more columns than children, so that alignment centres the cells in use and not empty
    // ones.
    columns = std::max(1, std::min(columns, std::max(n, 1)));
    const int rows = std::max(1, (n + columns - 1) / columns);
    return {columns, rows};
}

void GridLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    const Rect area = RectOf(gameObject()).GetRect();
    const Vector2 inner{area.width - padding_.left - padding_.right, area.height - padding_.top - padding_.bottom};
    const auto [columns, rows] = GridShape(static_cast<int>(children.size()), inner.x);
    const Vector2 block{static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x,
                        static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y};
    const Vector2 align = AnchorFraction(alignment_);
    // The block of cells is aligned as a whole; one larger than the inner area starts at the top
    // left padding.
    const float left = area.x + padding_.left + std::max(0.0f, inner.x - block.x) * align.x;
    const float top = area.YMax() - padding_.top - std::max(0.0f, inner.y - block.y) * (1.0f - align.y);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Cells fill row by row from the top left: with 3 columns, child 4 lands in column 1, row
        // 1.
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const Rect box{left + static_cast<float>(column) * (cellSize_.x + spacing_.x),
                       top - static_cast<float>(row) * (cellSize_.y + spacing_.y) - cellSize_.y, cellSize_.x, cellSize_.y};
        PlaceChild(*children[i], box);
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int n = static_cast<int>(LayoutChildren().size());
    // A flexible grid derives its columns from the width it has now, so its answer changes with
    // that width. With no children GridShape still gives one cell.
    const float innerWidth = RectOf(gameObject()).Size().x - padding_.left - padding_.right;
    const auto [columns, rows] = GridShape(n, innerWidth);
    return {padding_.left + padding_.right + static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x,
            padding_.top + padding_.bottom + static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y};
}

// --- Fitter and rebuild ---------------------------------------------------------------------

void ContentSizeFitter::Apply() {
    if (horizontal_ == FitMode::Unconstrained && vertical_ == FitMode::Unconstrained) return;
    RectTransform& rect = RectOf(gameObject());
    Vector2 size = rect.Size();
    // The fitter's own object may be a layout source; its rectangle's current size is not asked.
    Vector2 preferred = size;
    bool found = false;
    for (const ILayoutSource* source : gameObject().GetComponents<ILayoutSource>()) {
        const Vector2 p = source->PreferredSize();
        preferred = found ? Vector2{std::max(preferred.x, p.x), std::max(preferred.y, p.y)} : p;
        found = true;
    }
    // Without a source there is nothing to fit to, and the rectangle keeps its size.
    if (!found) return;
    if (horizontal_ == FitMode::PreferredSize) size.x = preferred.x;
    if (vertical_ == FitMode::PreferredSize) size.y = preferred.y;
    rect.SetSize(size);
}

namespace {

void ApplyFitters(GameObject& node) {
    if (!node.ActiveSelf()) return;
    // Children go first because a parent's preferred size may be built from their current sizes.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) ApplyFitters(node.Child(i));
    if (auto* fitter = node.GetComponent<ContentSizeFitter>(); fitter != nullptr && fitter->Enabled()) fitter->Apply();
}

void ApplyGroups(GameObject& node) {
    if (!node.ActiveSelf()) return;
    // The node's own groups go before its children: they set the child rectangles that nested
    // groups then divide up.
    for (LayoutGroup* group : node.GetComponents<LayoutGroup>()) {
        if (group->Enabled()) group->SetLayout();
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) ApplyGroups(node.Child(i));
}

}  // namespace

void LayoutRebuilder::RebuildSubtree(GameObject& root) {
    // Fitters must come first, since the groups read the rectangles the fitters resize. An
    // inactive node ends either walk for its whole subtree.
    ApplyFitters(root);
    ApplyGroups(root);
}

}  // namespace engine::ui
