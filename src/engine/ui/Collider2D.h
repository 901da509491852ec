#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace engine::ui {

class Collider2D;

// Components on a collider's object that want to hear of trigger contacts implement this.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) = 0;
};

// A 2D area in world units on an object (position and scale from its transform). Trigger
// colliders report each new overlap with another trigger once, when it begins: to the
// ITriggerListener components of their object and to OnTriggerEnter listeners. Contacts are
// checked after every frame's updates.
class Collider2D : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger) { isTrigger_ = trigger; }
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) {
        offset_ = offset;
        ShapeChanged();
    }

    Event<Collider2D&>& OnTriggerEnter() { return onTriggerEnter_; }

    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
    // How far along the ray (a unit direction, or zero for a point test at the origin) it enters
    // the collider: 0 when the origin is inside, nothing when the ray misses.
    virtual std::optional<float> RayEntry(Vector2 origin, Vector2 direction) const = 0;
    bool Overlaps(const Collider2D& other) const;
    // The world box around the collider.
    virtual Rect Bounds() const = 0;
    Vector2 WorldCenter() const;
    // The world radius of a round collider; nothing for a box. Lets overlap checks, which run
    // for every pair of triggers each frame, tell the shapes apart without a cast.
    virtual std::optional<float> RoundRadius() const { return std::nullopt; }

    // A collider's place in the world, for the overlap checks.
    struct WorldShape {
        Rect bounds;
        Vector2 centre;
        std::optional<float> radius;
    };
    // Every trigger checks itself against every other trigger each frame, and most of them stand
    // still: the shape is kept until the object, an object above it or the collider's own size
    // changes.
    const WorldShape& Shape() const;

protected:
    void LateUpdate() override;
    // Active and enabled colliders are listed, so that a trigger's contacts never walk the scene.
    void OnEnable() override;
    void OnDisable() override;
    // A setter of the shape's own size calls this.
    void ShapeChanged() { kept_.shape.reset(); }

private:
    bool isTrigger_ = true;
    Vector2 offset_{};
    // A copy (Instantiate) stands on a transform of its own, so it starts without a kept shape.
    struct KeptShape {
        std::optional<WorldShape> shape;
        std::uint64_t at = 0;  // the transform's world version the shape was taken at
        KeptShape() = default;
        KeptShape(const KeptShape&) {}
        KeptShape& operator=(const KeptShape&) {
            shape.reset();
            return *this;
        }
    };
    mutable KeptShape kept_;
    std::vector<std::weak_ptr<Component>> contacts_;
    Event<Collider2D&> onTriggerEnter_;
};

class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) {
        size_ = size;
        ShapeChanged();
    }
    bool OverlapPoint(Vector2 worldPoint) const override;
    std::optional<float> RayEntry(Vector2 origin, Vector2 direction) const override;
    Rect Bounds() const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

class CircleCollider2D : public ComponentOf<CircleCollider2D, Collider2D> {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }
    // The radius scaled by the larger of the object's x and y scales.
    float WorldRadius() const;
    std::optional<float> RoundRadius() const override { return WorldRadius(); }
    bool OverlapPoint(Vector2 worldPoint) const override;
    std::optional<float> RayEntry(Vector2 origin, Vector2 direction) const override;
    Rect Bounds() const override;

private:
    float radius_ = 0.5f;
};

// What a ray cast met: the collider (for the current frame only), where and how far along.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    float distance = 0.0f;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    // The first active, enabled collider along the ray from origin, within distance: the nearest
    // entry first, and among colliders entered at the same distance (such as all of those that
    // contain the origin) the OverlapPoint order. A zero direction tests the origin alone, which
    // is what a ray from an orthographic camera comes to (Camera::ScreenPointToRay). Colliders are
    // taken where their objects are now, so moving ones are met where they stand this frame.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity());

    // The first active, enabled collider containing the point: the one nearest the camera
    // (smallest world z) first, and at equal z the one later in the hierarchy (drawn on top).
    static Collider2D* OverlapPoint(Vector2 worldPoint);
    // Every such collider, in that order.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint);
};

}  // namespace engine::ui
