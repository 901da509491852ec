/*
 * Turns local position, scale and rotation into world values through an affine map that World()
 * builds on demand, parents first, and keeps. Setters change the local values and call Moved(),
 * which drops the kept maps here and below; a changed position may also mark the engine's layout
 * as changed. Hierarchy calls are passed on to the owning GameObject.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

// Scale acts first, then the turn, then the shift. At 90 degrees with scale 1 the map is about a =
// 0, b = 1, c = -1, d = 0, so the point (1, 0) goes to (0, 1).
Transform::Affine Transform::Affine::Local(const Transform& t) {
    const Vector3 s = t.LocalScale();
    const Vector3 p = t.LocalPosition();
    const float degrees = t.LocalEulerAngles().z;
    if (degrees == 0.0f) return {s.x, 0.0f, 0.0f, s.y, p.x, p.y, s.z, p.z};  // most objects never turn
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * s.x, sine * s.x, -sine * s.y, cosine * s.y, p.x, p.y, s.z, p.z};
}

// The inner map acts first: with an outer scale of 2 and shift of 10, an inner shift of 3 becomes
// 2 * 3 + 10 = 16.
Transform::Affine Transform::Affine::Then(const Affine& inner) const {  // this ∘ inner
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty,
            zScale * inner.zScale, zScale * inner.tz + tz};
}

Vector3 Transform::Affine::Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, zScale * p.z + tz}; }

// Undoes Apply: takes off the shift, then multiplies by the inverse of the 2x2 matrix. With scale
// 2 and shift 10, 16 comes back as 3.
Vector3 Transform::Affine::Invert(Vector3 p) const {
    const float det = a * d - b * c;
    const float x = p.x - tx;
    const float y = p.y - ty;
    // Avoids dividing by zero. As a result, SetPosition under a parent scaled to zero puts the
    // local position at the origin.
    if (det == 0.0f || zScale == 0.0f) return {0.0f, 0.0f, 0.0f};  // a zero scale collapses everything
    return {(d * x - c * y) / det, (-b * x + a * y) / det, (p.z - tz) / zScale};
}

const Transform::Affine& Transform::World() const {
    if (worldKnown_) return world_;
    const Affine local = Affine::Local(*this);
    const Transform* parent = Parent();
    world_ = parent != nullptr ? parent->World().Then(local) : local;
    worldKnown_ = true;
    return world_;
}

// A known map below an unknown one cannot exist (working one out works out its parents first),
// so the walk stops at the first object already dropped. Below it nothing can hold values newer
// than its own drop: whatever read them made the map known again.
void Transform::Moved() {
    // Counted before the early return, so this object's version moves on even when its map was
    // already dropped.
    ++worldVersion_;
    if (!worldKnown_) return;
    worldKnown_ = false;
    for (std::size_t i = 0; i < owner_->ChildCount(); ++i) owner_->Child(i).transform().Moved();
}

// Needs only the parent's map: an object's own scale and rotation don't affect where it stands.
Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->World().Apply(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 worldPosition) {
    const Vector3 before = localPosition_;
    const Transform* parent = Parent();
    localPosition_ = parent != nullptr ? parent->World().Invert(worldPosition) : worldPosition;
    PositionChanged(before);
}

void Transform::SetLocalPosition(Vector3 position) {
    const Vector3 before = localPosition_;
    localPosition_ = position;
    PositionChanged(before);
}

namespace {

// A car driving or a coin flying moves a rectangle that no layout places: laying the whole
// canvas out again for it would leave every layout as it was.
bool PlacedByLayout(const GameObject& object) {
    // Asks the object's own components and its parent's; objects further up are not asked.
    const auto places = [&object](const GameObject& holder) {
        return std::any_of(holder.Components().begin(), holder.Components().end(),
                           [&object](const auto& component) { return component->PlacesInLayout(object); });
    };
    return places(object) || (object.Parent() != nullptr && places(*object.Parent()));
}

}  // namespace

// Compares with the old value, so that setting the same position again neither drops maps nor asks
// for a layout. A real move always drops the maps, but the layout is marked only for a
// RectTransform that some component places.
void Transform::PositionChanged(Vector3 before) {
    if (before == localPosition_) return;
    Moved();
    if (owner_->GetComponent<RectTransform>() == nullptr || !PlacedByLayout(*owner_)) return;
    Engine::Current().MarkLayoutChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    Moved();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    if (degrees == localEulerAngles_) return;
    localEulerAngles_ = degrees;
    Moved();
}

// Multiplied from the local scales rather than read from the map, where scale is mixed with
// rotation.
Vector3 Transform::LossyScale() const {
    Vector3 scale = localScale_;
    for (const Transform* up = Parent(); up != nullptr; up = up->Parent()) {
        scale = Vector3::Scale(scale, up->localScale_);
    }
    return scale;
}

// A plain sum, not wrapped to one turn: 350 under a parent at 20 gives 370.
float Transform::WorldRotationZ() const {
    float degrees = localEulerAngles_.z;
    for (const Transform* up = Parent(); up != nullptr; up = up->Parent()) {
        degrees += up->localEulerAngles_.z;
    }
    return degrees;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const { return World().Apply(localPoint); }

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const { return World().Invert(worldPoint); }

Transform* Transform::Parent() const {
    GameObject* parent = owner_->Parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_->SetParent(parent != nullptr ? &parent->gameObject() : nullptr, worldPositionStays);
}

std::size_t Transform::ChildCount() const { return owner_->ChildCount(); }

Transform* Transform::GetChild(std::size_t index) const {
    if (index >= owner_->ChildCount()) return nullptr;
    return &owner_->Child(index).transform();
}

Transform* Transform::Find(std::string_view name) const {
    for (std::size_t i = 0; i < owner_->ChildCount(); ++i) {
        GameObject& child = owner_->Child(i);
        if (child.Name() == name) return &child.transform();
    }
    return nullptr;
}

std::size_t Transform::GetSiblingIndex() const { return owner_->SiblingIndex(); }
void Transform::SetSiblingIndex(std::size_t index) { owner_->SetSiblingIndex(index); }
// -1 cast to size_t is the largest index there is, past every sibling.
void Transform::SetAsLastSibling() { owner_->SetSiblingIndex(static_cast<std::size_t>(-1)); }
void Transform::SetAsFirstSibling() { owner_->SetSiblingIndex(0); }

// Sets all three values and drops the maps once, without the setters' comparisons or the layout
// mark.
void Transform::CopyValuesFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localScale_ = other.localScale_;
    localEulerAngles_ = other.localEulerAngles_;
    Moved();
}

}  // namespace engine
