#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// The rectangle of a screen object, as a component beside its Transform. Its pivot sits at the
// transform's position; its size is the anchors' share of the parent rectangle plus sizeDelta.
// The anchored position is the pivot's offset from the anchor point in the parent rectangle,
// and is stored as the transform's local position, so moving either moves both.
// Without a parent rectangle (a canvas root) the anchors span nothing and the size is sizeDelta.
// When a rectangle's size or pivot changes, every rectangle below it keeps its anchored
// position, so children follow their anchors (a resized window, a row laid out narrower).
class RectTransform : public ComponentOf<RectTransform> {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    // The pivot and anchors keep the anchored position: the object moves with them.
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 sizeDelta);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // Width and height in the parent's units.
    Vector2 Size() const;
    // Sets sizeDelta so that the size becomes this.
    void SetSize(Vector2 size);
    // The rectangle in the object's own space (the pivot at the origin).
    Rect GetRect() const;
    // Bottom left, top left, top right, bottom right, in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Whether a world (screen) point falls in the rectangle; rotation and scale included.
    bool Contains(Vector2 worldPoint) const;

    // Anchored positions of the rectangles below an object, parents first.
    using AnchoredPositions = std::vector<std::pair<RectTransform*, Vector2>>;
    static AnchoredPositions AnchoredPositionsBelow(const GameObject& root);
    // Puts them back, onto the same rectangles or, in the same order, onto a copy's.
    static void RestoreAnchoredPositions(const AnchoredPositions& kept);
    static void ApplyAnchoredPositions(const AnchoredPositions& kept, GameObject& copy);

private:
    const RectTransform* ParentRect() const;
    // The anchor reference point in the parent's space, where the anchored position counts from.
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
