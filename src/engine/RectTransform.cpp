/*
 * Works out a rectangle's size and anchor point from its parent on demand, and changes its layout
 * while keeping anchored positions. Only the transform's local position is stored; the anchored
 * position is that minus AnchorReference, which depends on the parent's size and pivot and on this
 * object's own anchors and pivot. A setter that changes one of these inputs therefore records the
 * affected anchored positions first, then changes the fields, marks the layout and writes the
 * positions back.
 */
#include "engine/RectTransform.h"

#include "engine/GameObject.h"

namespace engine {
namespace {

// Depth first, each parent before its children. An object without a RectTransform adds no entry,
// but the walk still goes below it.
void CollectAnchoredPositions(const GameObject& node, RectTransform::AnchoredPositions& out) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        GameObject& child = node.Child(i);
        if (auto* rect = child.GetComponent<RectTransform>()) out.emplace_back(rect, rect->AnchoredPosition());
        CollectAnchoredPositions(child, out);
    }
}

// Walks in the same order as CollectAnchoredPositions and pairs rectangles purely by count, so
// both trees need the same shape. The recursion shares next, which advances only on a rectangle;
// the walk ends early once kept is used up.
void ApplyInOrder(const RectTransform::AnchoredPositions& kept, std::size_t& next, GameObject& node) {
    for (std::size_t i = 0; i < node.ChildCount() && next < kept.size(); ++i) {
        GameObject& child = node.Child(i);
        if (auto* rect = child.GetComponent<RectTransform>()) rect->SetAnchoredPosition(kept[next++].second);
        ApplyInOrder(kept, next, child);
    }
}

}  // namespace

RectTransform::AnchoredPositions RectTransform::AnchoredPositionsBelow(const GameObject& root) {
    AnchoredPositions kept;
    CollectAnchoredPositions(root, kept);
    return kept;
}

void RectTransform::RestoreAnchoredPositions(const AnchoredPositions& kept) {
    // The entries are raw pointers, so these rectangles must still exist here.
    for (const auto& [rect, position] : kept) rect->SetAnchoredPosition(position);
}

void RectTransform::ApplyAnchoredPositions(const AnchoredPositions& kept, GameObject& copy) {
    std::size_t next = 0;
    ApplyInOrder(kept, next, copy);
}

// Asks the immediate parent only: a plain object in between cuts the chain, and the rectangle
// below it is laid out as if it were a root.
const RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = gameObject().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent != nullptr ? parent->Size() : Vector2::Zero();
    // Anchors 0 and 1 in a 400-wide parent with sizeDelta 20 below zero give 400 - 20 = 380; when
    // the anchors coincide, sizeDelta alone is the size.
    return Vector2::Scale(anchorMax_ - anchorMin_, parentSize) + sizeDelta_;
}

void RectTransform::SetSize(Vector2 size) {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent != nullptr ? parent->Size() : Vector2::Zero();
    SetSizeDelta(size - Vector2::Scale(anchorMax_ - anchorMin_, parentSize));
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (sizeDelta == sizeDelta_) return;
    // Must come before the assignment: children's anchored positions are measured against this
    // rectangle's size, so reading them afterwards would pin the children to their old local
    // positions.
    const AnchoredPositions kept = AnchoredPositionsBelow(gameObject());
    sizeDelta_ = sizeDelta;
    MarkLayoutChanged();
    RestoreAnchoredPositions(kept);
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    // Size 100 by 40 with pivot (0.5, 0) gives {-50, 0, 100, 40}.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (parent == nullptr) return Vector2::Zero();
    const Rect area = parent->GetRect();
    const Vector2 minPoint = area.Min() + Vector2::Scale(anchorMin_, area.Size());
    const Vector2 maxPoint = area.Min() + Vector2::Scale(anchorMax_, area.Size());
    // The pivot picks a point between the two anchor points. In a 400-wide parent with a centred
    // pivot, area starts at -200; anchors 0 and 1 with pivot 0.25 give -200 + 400 * 0.25 = -100.
    return minPoint + Vector2::Scale(maxPoint - minPoint, pivot_);
}

Vector2 RectTransform::AnchoredPosition() const { return transform().LocalPosition().XY() - AnchorReference(); }

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector3 local = transform().LocalPosition();
    const Vector2 at = AnchorReference() + position;
    transform().SetLocalPosition({at.x, at.y, local.z});
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(anchorMin_, anchor); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    const Vector2 anchored = AnchoredPosition();
    if (min == anchorMin_ && max == anchorMax_) {
        SetAnchoredPosition(anchored);
        return;
    }
    // Anchors that span the parent change the size too.
    const AnchoredPositions kept = AnchoredPositionsBelow(gameObject());
    anchorMin_ = min;
    anchorMax_ = max;
    MarkLayoutChanged();
    SetAnchoredPosition(anchored);
    RestoreAnchoredPositions(kept);
}

void RectTransform::SetPivot(Vector2 pivot) {
    const Vector2 anchored = AnchoredPosition();
    if (pivot == pivot_) {
        SetAnchoredPosition(anchored);
        return;
    }
    const AnchoredPositions kept = AnchoredPositionsBelow(gameObject());
    pivot_ = pivot;
    MarkLayoutChanged();
    SetAnchoredPosition(anchored);
    RestoreAnchoredPositions(kept);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    const Transform& t = transform();
    return {t.TransformPoint(Vector2{r.XMin(), r.YMin()}), t.TransformPoint(Vector2{r.XMin(), r.YMax()}),
            t.TransformPoint(Vector2{r.XMax(), r.YMax()}), t.TransformPoint(Vector2{r.XMax(), r.YMin()})};
}

bool RectTransform::Contains(Vector2 worldPoint) const {
    // A rectangle scaled to nothing covers no point; the inverse of its collapsed mapping sends
    // every point to its pivot, so a banner shrunk away would take every tap on the screen.
    const Vector3 scale = transform().LossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    const Vector3 local = transform().InverseTransformPoint(worldPoint);
    return GetRect().Contains(local.XY());
}

}  // namespace engine
