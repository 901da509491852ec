#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/ui/Alignment.h"

namespace engine::ui {

// Implemented by components that know the size they would like (texts, layout groups).
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual Vector2 PreferredSize() const = 0;
};

// Overrides what layout groups see of an object: preferred sizes (negative = not set) or
// leaving the object out of the layout altogether.
class LayoutElement : public ComponentOf<LayoutElement> {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { SetLayoutSetting(ignoreLayout_, ignore); }
    float PreferredWidth() const { return preferred_.x; }
    float PreferredHeight() const { return preferred_.y; }
    void SetPreferredWidth(float width) { SetLayoutSetting(preferred_.x, width); }
    void SetPreferredHeight(float height) { SetLayoutSetting(preferred_.y, height); }

private:
    bool ignoreLayout_ = false;
    Vector2 preferred_{-1.0f, -1.0f};
};

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    bool operator==(const Padding&) const = default;
};

// The preferred size of an object: its LayoutElement's values where set, else the largest of
// its layout sources, else its rectangle's current size.
Vector2 PreferredSizeOf(const GameObject& object);

// Places the active children of its object (those with a rectangle and not ignoring layout).
// Layout runs once a frame for every canvas, before drawing; ForceRebuild does it at once.
class LayoutGroup : public Component, public ILayoutSource {
public:
    Padding GetPadding() const { return padding_; }
    void SetPadding(Padding padding) { SetLayoutSetting(padding_, padding); }
    TextAnchor ChildAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor alignment) { SetLayoutSetting(alignment_, alignment); }

    // Positions (and, where the group controls them, sizes) the children now.
    virtual void SetLayout() = 0;
    // Lays out this group's subtree now (fitters and groups below included).
    void ForceRebuild();
    // A child moved by hand is put back in its place by the next layout.
    bool PlacesInLayout(const GameObject& object) const override { return object.Parent() == &gameObject(); }

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Moves child so that its rectangle occupies box (in the group's own space).
    static void PlaceChild(RectTransform& child, const Rect& box);

    Padding padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

// Children in one row (horizontal) or one column (vertical, top first), with spacing between.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { SetLayoutSetting(spacing_, spacing); }
    // A controlled size is the child's preferred size, grown to fill when force-expanded.
    bool ChildControlWidth() const { return controlWidth_; }
    bool ChildControlHeight() const { return controlHeight_; }
    void SetChildControl(bool width, bool height) {
        SetLayoutSetting(controlWidth_, width);
        SetLayoutSetting(controlHeight_, height);
    }
    bool ChildForceExpandWidth() const { return expandWidth_; }
    bool ChildForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpand(bool width, bool height) {
        SetLayoutSetting(expandWidth_, width);
        SetLayoutSetting(expandHeight_, height);
    }

    void SetLayout() override;
    Vector2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    Vector2 ChildSize(const RectTransform& child, Vector2 inner, bool controlMain, bool controlCross) const;

    bool vertical_;
    float spacing_ = 0.0f;
    bool controlWidth_ = false;
    bool controlHeight_ = false;
    bool expandWidth_ = false;
    bool expandHeight_ = false;
};

class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    VerticalLayoutGroup() : ComponentOf(true) {}
};

class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    HorizontalLayoutGroup() : ComponentOf(false) {}
};

// Children in cells of one size, row by row from the top left.
class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { SetLayoutSetting(cellSize_, size); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { SetLayoutSetting(spacing_, spacing); }
    void SetConstraint(Constraint constraint, int count = 1) {
        SetLayoutSetting(constraint_, constraint);
        SetLayoutSetting(count_, count < 1 ? 1 : count);
    }

    void SetLayout() override;
    Vector2 PreferredSize() const override;

private:
    // Columns and rows for n children in a group of this inner width.
    std::pair<int, int> GridShape(int n, float innerWidth) const;

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{};
    Constraint constraint_ = Constraint::Flexible;
    int count_ = 1;
};

// Sizes its own rectangle to its preferred size on the chosen axes (a list's content).
class ContentSizeFitter : public ComponentOf<ContentSizeFitter> {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    void SetFit(FitMode horizontal, FitMode vertical) {
        SetLayoutSetting(horizontal_, horizontal);
        SetLayoutSetting(vertical_, vertical);
    }
    FitMode HorizontalFit() const { return horizontal_; }
    FitMode VerticalFit() const { return vertical_; }
    void Apply();

private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

class LayoutRebuilder {
public:
    // Fitters bottom up, then groups top down, over the active part of the subtree.
    static void RebuildSubtree(GameObject& root);
    static void ForceRebuildLayoutImmediate(RectTransform& rect) { RebuildSubtree(rect.gameObject()); }
};

}  // namespace engine::ui
