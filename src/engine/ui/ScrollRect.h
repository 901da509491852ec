#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"

namespace engine::ui {

// A scrollable list: its content (a child of the viewport) moves under a dragging finger or the
// mouse wheel, keeps gliding after a flick, and stays within the viewport: clamped hard at the
// ends, elastic (stretching past an end and springing back), or unrestricted. A drag starts on
// any press that lands on the view or on a widget inside it and moves more than DragThreshold
// pixels; a button pressed for that drag does not click.
class ScrollRect : public ComponentOf<ScrollRect> {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    static constexpr float kDragThreshold = 10.0f;  // screen pixels

    RectTransform* Content() const;
    void SetContent(RectTransform& content);
    // The visible window; the scroll view's own rectangle when none is set.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform& viewport);

    bool Horizontal() const { return horizontal_; }
    bool Vertical() const { return vertical_; }
    void SetAxes(bool horizontal, bool vertical) { horizontal_ = horizontal; vertical_ = vertical; }
    MovementType GetMovementType() const { return movement_; }
    void SetMovementType(MovementType type) { movement_ = type; }
    // Seconds an elastic list takes to spring back.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    // The share of glide speed kept after one second.
    float DecelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float rate) { deceleration_ = rate; }
    // Canvas units per wheel notch.
    float ScrollSensitivity() const { return sensitivity_; }
    void SetScrollSensitivity(float units) { sensitivity_ = units; }

    // 0 shows the left (bottom) end, 1 the right (top) end; 0 when the content fits.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);

    Vector2 ContentSize() const;
    Vector2 ViewportSize() const;
    Vector2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }
    // Whether this finger's press turned into a drag of this list.
    bool DraggedFinger(int fingerId) const { return dragging_ && trackedFinger_ == fingerId; }

    Event<Vector2>& OnValueChanged() { return onValueChanged_; }

    // One wheel step at a screen point: the nearest scroll view above what lies there scrolls.
    // Positive y scrolls toward the top of the list.
    static void DispatchWheel(Vector2 screenPosition, Vector2 notches);
    void OnScroll(Vector2 notches);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // How far the content must move to sit within the view, were it moved by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    Vector2 ContentPosition() const;
    void SetContentPosition(Vector2 position);
    Vector2 ScreenToViewport(Vector2 screen) const;
    void TrackTouches();
    void Glide(float dt);

    std::weak_ptr<Component> content_;
    std::weak_ptr<Component> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float sensitivity_ = 40.0f;

    int trackedFinger_ = -1;
    bool dragging_ = false;
    Vector2 pressScreen_;
    Vector2 pressViewport_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    Vector2 velocity_;
    Event<Vector2> onValueChanged_;
};

}  // namespace engine::ui
