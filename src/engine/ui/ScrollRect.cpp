/*
 * Scrolls a content rectangle behind a viewport by changing its anchored position. Each LateUpdate
 * follows a touch first; during a drag the content tracks the finger and its speed is measured,
 * otherwise Glide carries that speed on or springs the content back. Edges are compared in the
 * viewport's space, where CalculateOffset gives the correction that brings the content back into
 * range. Wheel, drag, glide and normalized positions all end in SetContentPosition, which holds
 * locked axes still and notifies listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiRaycaster.h"

namespace engine::ui {
namespace {

// Maps a distance past the edge to a shorter one with the same sign. The result grows ever more
// slowly and stays below viewSize, so the content resists more the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - 1.0f / ((std::abs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize * sign;
}

// A critically damped spring toward target that takes about smoothTime to settle.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // If the step passed the target, it lands exactly on it and stops, so a long frame cannot make
    // the spring swing.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::Content() const {
    // Null when no content was set or it has since been destroyed. The cast relies on SetContent
    // being what stores a RectTransform here.
    return static_cast<RectTransform*>(content_.lock().get());
}

void ScrollRect::SetContent(RectTransform& content) { content_ = content.WeakSelf<Component>(); }

RectTransform& ScrollRect::Viewport() const {
    // Without a live viewport, the object's own rectangle serves as the view.
    if (auto viewport = viewport_.lock()) return static_cast<RectTransform&>(*viewport);
    return RectOf(gameObject());
}

void ScrollRect::SetViewport(RectTransform& viewport) { viewport_ = viewport.WeakSelf<Component>(); }

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = Viewport().GetRect();
    return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* content = Content();
    // Reporting the view itself as the content makes every offset and scroll range zero.
    if (content == nullptr) return ViewBounds();
    const RectTransform& viewport = Viewport();
    // Starts inside out, so that the first corner replaces both limits.
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Vector3& corner : content->GetWorldCorners()) {
        const Vector2 p = viewport.transform().InverseTransformPoint(corner).XY();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view sits where its pivot puts it (a top pivot: at the top).
    const Bounds view = ViewBounds();
    const Vector2 pivot = content->Pivot();
    // On an axis where the content is smaller, the box is widened to the view's size. Content 60
    // high in a view of 100 has an excess of 40; with pivot y = 1 all of it goes below, so the
    // content rests at the top.
    const Vector2 excess{(view.max.x - view.min.x) - (b.max.x - b.min.x), (view.max.y - view.min.y) - (b.max.y - b.min.y)};
    if (excess.x > 0.0f) {
        b.min.x -= excess.x * pivot.x;
        b.max.x += excess.x * (1.0f - pivot.x);
    }
    if (excess.y > 0.0f) {
        b.min.y -= excess.y * pivot.y;
        b.max.y += excess.y * (1.0f - pivot.y);
    }
    return b;
}

// Returns what must be added, after moving by delta, to leave no gap at an edge. With a view from
// 0 to 100 and content from -50 to 150, a delta of 60 puts the content at 10 to 210, so the offset
// is -10. Axes that do not scroll give zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movement_ == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const Vector2 min = content.min + delta;
    const Vector2 max = content.max + delta;
    if (horizontal_) {
        if (min.x > view.min.x) {
            offset.x = view.min.x - min.x;
        } else if (max.x < view.max.x) {
            offset.x = view.max.x - max.x;
        }
    }
    if (vertical_) {
        if (max.y < view.max.y) {
            offset.y = view.max.y - max.y;
        } else if (min.y > view.min.y) {
            offset.y = view.min.y - min.y;
        }
    }
    return offset;
}

Vector2 ScrollRect::ContentPosition() const {
    const RectTransform* content = Content();
    return content != nullptr ? content->AnchoredPosition() : Vector2{};
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = Content();
    if (content == nullptr) return;
    const Vector2 current = content->AnchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    // Returning here means listeners hear only of real changes, even though Glide calls this every
    // idle frame.
    if (position == current) return;
    content->SetAnchoredPosition(position);
    onValueChanged_.Invoke(NormalizedPosition());
}

Vector2 ScrollRect::ContentSize() const {
    const RectTransform* content = Content();
    return content != nullptr ? content->Size() : Vector2{};
}

Vector2 ScrollRect::ViewportSize() const { return Viewport().Size(); }

// Zero means the content's left or bottom edge meets the view's, one means the right or top edges
// meet. With a view from 0 to 100 and content from -50 to 150, the result is 50 / 100 = 0.5. An
// axis with nothing to scroll gives zero.
Vector2 ScrollRect::NormalizedPosition() const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
        const float range = contentSize - viewSize;
        if (range <= 0.0f) return 0.0f;
        return (viewMin - contentMin) / range;
    };
    return {axis(view.min.x, view.max.x - view.min.x, content.min.x, content.max.x - content.min.x),
            axis(view.min.y, view.max.y - view.min.y, content.min.y, content.max.y - content.min.y)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    Vector2 target = ContentPosition();
    const float rangeX = (content.max.x - content.min.x) - (view.max.x - view.min.x);
    const float rangeY = (content.max.y - content.min.y) - (view.max.y - view.min.y);
    // Inverts NormalizedPosition: the content's minimum should lie position * range below the
    // view's, and the target shifts by the difference from where it is now. For a view starting at
    // 0, a range of 100 and position 0.25, that minimum is -25.
    if (rangeX > 0.0f) target.x += (view.min.x - position.x * rangeX) - content.min.x;
    if (rangeY > 0.0f) target.y += (view.min.y - position.y * rangeY) - content.min.y;
    // Stops any glide, which would otherwise carry the content away from the place just set.
    velocity_ = {};
    SetContentPosition(target);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({NormalizedPosition().x, value});
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, NormalizedPosition().y});
}

Vector2 ScrollRect::ScreenToViewport(Vector2 screen) const {
    return Viewport().transform().InverseTransformPoint(screen).XY();
}

void ScrollRect::DispatchWheel(Vector2 screenPosition, Vector2 notches) {
    GameObject* hit = UiRaycaster::HitObject(screenPosition);
    for (GameObject* at = hit; at != nullptr; at = at->Parent()) {
        ScrollRect* scroll = at->GetComponent<ScrollRect>();
        // A disabled scroll view is passed over, so an enabled one further up gets the wheel.
        if (scroll != nullptr && scroll->IsActiveAndEnabled()) {
            scroll->OnScroll(notches);
            return;
        }
    }
}

void ScrollRect::OnScroll(Vector2 notches) {
    if (Content() == nullptr) return;
    Vector2 delta = notches * sensitivity_;
    // Wheel up brings the top of the list into view: the content moves down.
    delta.y = -delta.y;
    // Lets a sideways wheel move a list that scrolls only vertically.
    if (vertical_ && !horizontal_ && delta.y == 0.0f) delta.y = -notches.x * sensitivity_;
    Vector2 position = ContentPosition() + delta;
    // Only clamped movement is cut at the edge here; elastic content may go past it and is pulled
    // back by Glide.
    if (movement_ == MovementType::Clamped) position += CalculateOffset(position - ContentPosition());
    velocity_ = {};
    SetContentPosition(position);
}

void ScrollRect::TrackTouches() {
    const std::vector<Touch>& touches = Input::Touches();
    if (trackedFinger_ < 0) {
        for (const Touch& touch : touches) {
            if (touch.phase != TouchPhase::Began) continue;
            GameObject* hit = UiRaycaster::HitObject(touch.position);
            // The nearest scroll view above what was pressed takes the drag.
            ScrollRect* owner = nullptr;
            for (GameObject* at = hit; at != nullptr && owner == nullptr; at = at->Parent()) {
                ScrollRect* scroll = at->GetComponent<ScrollRect>();
                if (scroll != nullptr && scroll->IsActiveAndEnabled()) owner = scroll;
            }
            // Every scroll view looks at the same touches, so this test lets only the nearest one
            // claim the finger.
            if (owner != this) continue;
            trackedFinger_ = touch.fingerId;
            dragging_ = false;
            pressScreen_ = touch.position;
            pressViewport_ = ScreenToViewport(touch.position);
            contentStart_ = ContentPosition();
            velocity_ = {};
            break;
        }
        return;
    }
    const auto it = std::find_if(touches.begin(), touches.end(), [this](const Touch& t) { return t.fingerId == trackedFinger_; });
    // A finger missing from the list counts as lifted, so a drag cannot hang on it.
    if (it == touches.end() || it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) {
        trackedFinger_ = -1;
        dragging_ = false;
        return;
    }
    if (!dragging_) {
        const Vector2 moved = it->position - pressScreen_;
        // Only movement along axes that scroll counts, so a sideways swipe on a vertical list
        // never starts a drag.
        const float along = (horizontal_ ? std::abs(moved.x) : 0.0f) + (vertical_ ? std::abs(moved.y) : 0.0f);
        if (along < kDragThreshold) return;
        dragging_ = true;
        // Start from here, so that the list does not jump by the threshold.
        pressViewport_ = ScreenToViewport(it->position);
        contentStart_ = ContentPosition();
    }
    const Vector2 pointerDelta = ScreenToViewport(it->position) - pressViewport_;
    // Measured from the start of the drag rather than from the last frame, so corrections at the
    // edges do not build up and the content stays under the finger.
    Vector2 position = contentStart_ + pointerDelta;
    const Vector2 offset = CalculateOffset(position - ContentPosition());
    position += offset;
    if (movement_ == MovementType::Elastic) {
        const Bounds view = ViewBounds();
        // The offset has already brought the content back to the edge; this gives part of the
        // overshoot back. Pulled 100 past the edge of a view 100 wide, it ends about 35 past.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.max.x - view.min.x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.max.y - view.min.y);
    }
    SetContentPosition(position);
}

void ScrollRect::Glide(float dt) {
    Vector2 position = ContentPosition();
    const Vector2 offset = CalculateOffset(Vector2{});
    float* velocity[2] = {&velocity_.x, &velocity_.y};
    float* coordinate[2] = {&position.x, &position.y};
    const float offsets[2] = {offset.x, offset.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (movement_ == MovementType::Elastic && offsets[axis] != 0.0f) {
            *coordinate[axis] = SmoothDamp(*coordinate[axis], *coordinate[axis] + offsets[axis], *velocity[axis], elasticity_, dt);
            if (std::abs(*velocity[axis]) < 1.0f && std::abs(offsets[axis]) < 0.5f) {
                *coordinate[axis] += offsets[axis];
                *velocity[axis] = 0.0f;
            }
        } else if (inertia_) {
            *velocity[axis] *= std::pow(deceleration_, dt);
            // Raising deceleration_ to the power dt makes the slowing independent of the frame
            // rate: at 0.25, half a second leaves half the speed. Below one unit per second the
            // content stops instead of creeping.
            if (std::abs(*velocity[axis]) < 1.0f) *velocity[axis] = 0.0f;
            *coordinate[axis] += *velocity[axis] * dt;
        } else {
            *velocity[axis] = 0.0f;
        }
    }
    if (movement_ == MovementType::Clamped) {
        const Vector2 clamp = CalculateOffset(position - ContentPosition());
        position += clamp;
        // Only the axis that hit an edge loses its speed; the other glides on.
        if (clamp.x != 0.0f) velocity_.x = 0.0f;
        if (clamp.y != 0.0f) velocity_.y = 0.0f;
    }
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    if (Content() == nullptr) return;
    // Unscaled time keeps scrolling alive while the game's time is slowed or paused.
    const float dt = Time::UnscaledDeltaTime();
    // Must be read before TrackTouches, which clears dragging_ when the finger lifts.
    const bool wasDragging = dragging_;
    TrackTouches();
    if (dragging_) {
        if (dt > 0.0f) {
            const Vector2 frameVelocity = (ContentPosition() - previousPosition_) / dt;
            // Blends in the newest frame's speed, a fifth of it at dt = 0.02, so that one jerky
            // frame does not decide the glide after release.
            velocity_ = Vector2::Lerp(velocity_, frameVelocity, std::min(1.0f, dt * 10.0f));
        }
    } else if (dt > 0.0f) {
        // Released past an edge, the content springs back from rest instead of being flung further
        // out.
        if (wasDragging && movement_ != MovementType::Unrestricted && CalculateOffset({}) != Vector2{}) velocity_ = {};
        Glide(dt);
    }
    // Recorded after all movement, as the base for the next frame's drag speed.
    previousPosition_ = ContentPosition();
}

// Forgets the finger and the speed, so that enabling the view again does not resume an old drag or
// glide.
void ScrollRect::OnDisable() {
    trackedFinger_ = -1;
    dragging_ = false;
    velocity_ = {};
}

}  // namespace engine::ui
