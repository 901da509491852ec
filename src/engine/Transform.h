#pragma once

#include <cstddef>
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
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    Vector3 LocalEulerAngles() const { return localEulerAngles_; }
    void SetLocalEulerAngles(Vector3 degrees) { localEulerAngles_ = degrees; }

    Vector3 Position() const;
    void SetPosition(Vector3 worldPosition);
    // The product of the scales up the chain.
    Vector3 LossyScale() const;
    // Rotation about z in world space, degrees.
    float WorldRotationZ() const;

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

private:
    // A rectangle's position is placed by the layout group above it.
    void PositionChanged(Vector3 before) const;

    GameObject* owner_;
    Vector3 localPosition_{};
    Vector3 localScale_ = Vector3::One();
    Vector3 localEulerAngles_{};
};

}  // namespace engine
