#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Math.h"

namespace engine {

class GameObject;

// Where an object stands: local position, scale and Euler rotation (degrees) relative to its
// parent, and the world values derived from the chain of parents. Every object has exactly one,
// reached as gameObject.transform(). Rotation about z turns world positions; x and y rotation
// are kept for whoever draws in 3D and do not move anything in this 2D world.
// The hierarchy itself lives on GameObject; the child accessors here are a view of it.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    Vector3 LocalEulerAngles() const { return localEulerAngles_; }
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 Position() const;
    void SetPosition(Vector3 worldPosition);
    // The product of the scales up the chain.
    Vector3 LossyScale() const;
    // Rotation about z in world space, degrees.
    float WorldRotationZ() const;
    // Moves on whenever this object's world values may have changed (it or an object above it
    // moved, turned, scaled or changed parent), so that what is worked out from them can be kept
    // until then.
    std::uint64_t WorldVersion() const { return worldVersion_; }

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const;
    Transform* GetChild(std::size_t index) const;
    // The direct child of that name, or nullptr.
    Transform* Find(std::string_view name) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    void CopyValuesFrom(const Transform& other);
    // The chain of parents changed (the object moved to another parent): world values are
    // worked out again.
    void ParentChanged() { Moved(); }

private:
    // A rectangle's position is placed by the layout group above it.
    void PositionChanged(Vector3 before);

    // The 2D part of the world transform as an affine map: p' = M p + t, with z carried apart.
    struct Affine {
        float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;  // [a c; b d]
        float tx = 0.0f, ty = 0.0f;
        float zScale = 1.0f, tz = 0.0f;

        static Affine Local(const Transform& t);
        Affine Then(const Affine& inner) const;
        Vector3 Apply(Vector3 p) const;
        Vector3 Invert(Vector3 p) const;
    };
    // Drawing asks every rectangle for its corners each frame: the map is kept until this or an
    // object above it moves, instead of being multiplied down the whole chain for each point.
    const Affine& World() const;
    // Drops the kept map of this object and of everything below it.
    void Moved();

    GameObject* owner_;
    Vector3 localPosition_{};
    Vector3 localScale_ = Vector3::One();
    Vector3 localEulerAngles_{};
    mutable Affine world_;
    mutable bool worldKnown_ = false;
    std::uint64_t worldVersion_ = 0;
};

}  // namespace engine
