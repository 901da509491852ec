/*
 * Tests boxes and circles against points, rays and each other, and reports when triggers begin to
 * touch. Enabled colliders stand in a shared list; each trigger walks it in LateUpdate, compares
 * world shapes and tells listeners of those it did not touch in its previous pass. Shape keeps the
 * world measurements until the transform's world version moves or a setter drops them. The
 * Physics2D queries go through the scene's colliders instead and settle ties by z and place in the
 * hierarchy.
 */
#include "engine/ui/Collider2D.h"

#include <algorithm>
#include <optional>
#include <cmath>

#include "engine/EngineStatic.h"
#include "engine/SceneManager.h"

namespace engine::ui {
namespace {

EngineStatic<std::vector<Collider2D*>> enabledColliders;

bool BoxesMeet(const Rect& a, const Rect& b) {
    // Shared edges count as meeting, so boxes spanning 0 to 1 and 1 to 2 touch.
    return a.XMin() <= b.XMax() && b.XMin() <= a.XMax() && a.YMin() <= b.YMax() && b.YMin() <= a.YMax();
}

bool CircleMeetsBox(Vector2 centre, float radius, const Rect& box) {
    // Clamping the centre to the box gives the box's nearest point, which is the centre itself
    // when it lies inside. A circle of radius 1 at (3, 0) beside a box ending at x = 2 is at
    // distance 1 and just touches.
    const float x = std::clamp(centre.x, box.XMin(), box.XMax());
    const float y = std::clamp(centre.y, box.YMin(), box.YMax());
    return Vector2::Distance(centre, {x, y}) <= radius;
}

// Where a ray enters the box [-half, half] (local space), or nothing.
std::optional<float> EnterBox(Vector2 origin, Vector2 direction, Vector2 half) {
    constexpr float kParallel = 1e-12f;
    // The ray is inside the box where its spans on both axes overlap. Starting at 0 makes an
    // origin inside answer 0 and rules out boxes behind it, whose leave value is negative.
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::infinity();
    const float origins[] = {origin.x, origin.y};
    const float directions[] = {direction.x, direction.y};
    const float halves[] = {half.x, half.y};
    for (int axis = 0; axis < 2; ++axis) {
        const float o = origins[axis];
        const float d = directions[axis];
        const float h = halves[axis];
        // A ray that does not move along this axis can neither enter nor leave its span, so it is
        // a miss or no limit at all; this also avoids dividing by zero. A zero direction takes
        // this path on both axes and becomes a point test.
        if (std::abs(d) < kParallel) {
            if (std::abs(o) > h) return std::nullopt;
            continue;
        }
        const float near = (-h - o) / d;
        const float far = (h - o) / d;
        // A negative direction meets the far side first, hence the min and max. From -3 towards +1
        // with a half size of 1, the sides are at 2 and 4, so the ray enters at 2.
        enter = std::max(enter, std::min(near, far));
        leave = std::min(leave, std::max(near, far));
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

}  // namespace

Vector2 Collider2D::WorldCenter() const { return transform().TransformPoint(offset_).XY(); }

const Collider2D::WorldShape& Collider2D::Shape() const {
    const Transform& place = transform();
    // The version tells of moves of the transform; changes of offset, size or radius empty the
    // kept shape through ShapeChanged instead.
    if (kept_.shape && kept_.at == place.WorldVersion()) return *kept_.shape;
    WorldShape shape{Bounds(), {}, RoundRadius()};
    // A box leaves the centre at its default, as ShapesMeet reads it only together with a radius.
    if (shape.radius) shape.centre = WorldCenter();
    kept_.shape = shape;
    kept_.at = place.WorldVersion();
    return *kept_.shape;
}

namespace {

using WorldShape = Collider2D::WorldShape;

bool ShapesMeet(const WorldShape& a, const WorldShape& b) {
    // The cheap test comes first and settles most distant pairs. For two boxes it is also the
    // whole test, so a turned box is judged here by the upright box around it.
    if (!BoxesMeet(a.bounds, b.bounds)) return false;
    if (a.radius && b.radius) return Vector2::Distance(a.centre, b.centre) <= *a.radius + *b.radius;
    if (a.radius) return CircleMeetsBox(a.centre, *a.radius, b.bounds);
    if (b.radius) return CircleMeetsBox(b.centre, *b.radius, a.bounds);
    return true;
}

}  // namespace

bool Collider2D::Overlaps(const Collider2D& other) const { return ShapesMeet(Shape(), other.Shape()); }

void Collider2D::OnEnable() { enabledColliders.Get().push_back(this); }

void Collider2D::OnDisable() {
    std::erase(enabledColliders.Get(), this);
    // Forgetting the contacts means that a collider enabled again reports anew whatever it still
    // touches.
    contacts_.clear();
}

void Collider2D::LateUpdate() {
    if (!isTrigger_) return;
    std::vector<std::weak_ptr<Component>> now;
    std::vector<Collider2D*> entered;
    // Worked out only once another trigger could touch it.
    const WorldShape* self = nullptr;
    // Listeners run only after this walk, so nothing changes the list meanwhile.
    for (Collider2D* other : enabledColliders.Get()) {
        if (other == this || !other->IsActiveAndEnabled() || !other->IsTrigger()) continue;
        // Colliders on one object do not trigger each other.
        if (&other->gameObject() == &gameObject()) continue;
        // The pointer stays good through the walk, since asking another collider for its shape
        // writes only to that collider's own store.
        if (self == nullptr) self = &Shape();
        if (!ShapesMeet(*self, other->Shape())) continue;
        // Weak references neither keep a destroyed collider alive nor match a new one that happens
        // to get the same address.
        now.push_back(other->WeakSelf<Component>());
        const bool known = std::any_of(contacts_.begin(), contacts_.end(),
                                       [other](const std::weak_ptr<Component>& c) { return c.lock().get() == other; });
        if (!known) entered.push_back(other);
    }
    // Replaced as a whole, so a collider that moved away can be reported again when it returns.
    // Stored before any listener runs, so one that disables this collider does not have the
    // cleared list filled again.
    contacts_ = std::move(now);
    const std::weak_ptr<Component> alive = WeakSelf<Component>();
    for (Collider2D* other : entered) {
        for (ITriggerListener* listener : gameObject().GetComponents<ITriggerListener>()) {
            auto* component = dynamic_cast<Component*>(listener);
            // Listeners on switched-off components are not told; one that is no component at all
            // has no such state and is.
            if (component != nullptr && !component->IsActiveAndEnabled()) continue;
            listener->OnTriggerEnter2D(*other);
        }
        onTriggerEnter_.Invoke(*other);
        if (alive.expired() || !IsActiveAndEnabled()) return;  // a listener removed us
    }
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    // Testing in local space takes care of the object's rotation and scale, leaving an upright box
    // around zero once the offset is taken off.
    const Vector2 local = transform().InverseTransformPoint(worldPoint).XY() - Offset();
    return std::abs(local.x) <= size_.x * 0.5f && std::abs(local.y) <= size_.y * 0.5f;
}

std::optional<float> BoxCollider2D::RayEntry(Vector2 origin, Vector2 direction) const {
    // In the box's own space a rotated or scaled box is axis-aligned; the map is affine, so the
    // distance along the ray keeps its meaning.
    const Vector2 localOrigin = transform().InverseTransformPoint(origin).XY() - Offset();
    // Mapping a second point one step ahead and subtracting gives the local direction with scale
    // included and position cancelled. For a unit box at zero scaled by 2 and a ray from x = -5,
    // the local origin is -2.5 and the step 0.5, so the entry is 4, the world distance.
    const Vector2 ahead{origin.x + direction.x, origin.y + direction.y};
    const Vector2 localAhead = transform().InverseTransformPoint(ahead).XY() - Offset();
    return EnterBox(localOrigin, localAhead - localOrigin, {size_.x * 0.5f, size_.y * 0.5f});
}

Rect BoxCollider2D::Bounds() const {
    // The limits start inside out, so the first corner replaces both.
    Vector2 min{1e30f, 1e30f};
    Vector2 max{-1e30f, -1e30f};
    const Vector2 o = Offset();
    for (const Vector2 corner : {Vector2{-0.5f, -0.5f}, Vector2{-0.5f, 0.5f}, Vector2{0.5f, 0.5f}, Vector2{0.5f, -0.5f}}) {
        // Each corner is transformed by itself, as a rotation can make any of them the outermost:
        // a 2 x 2 box turned by 45 degrees has bounds about 2.83 wide.
        const Vector2 p = transform().TransformPoint(Vector2{o.x + corner.x * size_.x, o.y + corner.y * size_.y}).XY();
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

float CircleCollider2D::WorldRadius() const {
    const Vector3 scale = transform().LossyScale();
    // Scales of 2 and -3 turn a radius of 0.5 into 1.5; the circle stays round under uneven
    // scaling.
    return radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    return Vector2::Distance(WorldCenter(), worldPoint) <= WorldRadius();
}

std::optional<float> CircleCollider2D::RayEntry(Vector2 origin, Vector2 direction) const {
    const Vector2 centre = WorldCenter();
    const float radius = WorldRadius();
    const Vector2 m = origin - centre;
    // The squared distance to the centre less the squared radius, so zero or less means the origin
    // is in the circle or on its edge.
    const float beyond = m.x * m.x + m.y * m.y - radius * radius;
    if (beyond <= 0.0f) return 0.0f;
    const float along = m.x * direction.x + m.y * direction.y;
    if (along >= 0.0f) return std::nullopt;  // outside and heading away (or not moving at all)
    const float discriminant = along * along - beyond;
    if (discriminant < 0.0f) return std::nullopt;
    // The smaller root of t² + 2 · along · t + beyond = 0, which holds for a unit direction. From
    // (-5, 0) towards +x with radius 1 at zero, beyond is 24, along is -5 and the discriminant 1,
    // giving 5 - 1 = 4.
    return -along - std::sqrt(discriminant);
}

Rect CircleCollider2D::Bounds() const {
    const Vector2 c = WorldCenter();
    const float r = WorldRadius();
    return {c.x - r, c.y - r, 2.0f * r, 2.0f * r};
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 worldPoint) {
    std::vector<Collider2D*> hits;
    for (Collider2D* collider : SceneManager::FindObjectsOfType<Collider2D>()) {
        if (collider->IsActiveAndEnabled() && collider->OverlapPoint(worldPoint)) hits.push_back(collider);
    }
    // Later in the hierarchy first, then the nearest z first (stable keeps the first rule on ties).
    std::reverse(hits.begin(), hits.end());
    std::stable_sort(hits.begin(), hits.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->transform().Position().z < b->transform().Position().z;
    });
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
    const std::vector<Collider2D*> hits = OverlapPointAll(worldPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine::ui

namespace engine::ui {

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    const float length = direction.Magnitude();
    // RayEntry expects a unit direction, which also makes its answers world distances: (3, 4)
    // becomes (0.6, 0.8). A zero direction stays zero instead of being divided by its length.
    const Vector2 unit = length > 0.0f ? Vector2{direction.x / length, direction.y / length} : Vector2{};
    RaycastHit2D best;
    for (Collider2D* collider : SceneManager::FindObjectsOfType<Collider2D>()) {
        if (!collider->IsActiveAndEnabled()) continue;
        const std::optional<float> entry = collider->RayEntry(origin, unit);
        // An entry exactly at the limit still counts.
        if (!entry || *entry > distance) continue;
        // Later in the hierarchy wins ties, as in OverlapPointAll, so a later equal one replaces.
        const bool better = !best || *entry < best.distance ||
                            (*entry == best.distance &&
                             collider->transform().Position().z <= best.collider->transform().Position().z);
        if (better) best = {collider, {origin.x + unit.x * *entry, origin.y + unit.y * *entry}, *entry};
    }
    return best;
}

}  // namespace engine::ui
