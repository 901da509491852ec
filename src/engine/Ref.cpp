#include "engine/Ref.h"

#include "engine/Engine.h"

namespace engine {

RefBase::RefBase(const RefBase& other, Copying)
    : life_(other.life_), object_(other.object_), component_(other.component_), target_(other.target_) {
    Note();
}

RefBase::~RefBase() {
    if (CopyMap* copying = Engine::CopyInProgress()) copying->Forget(*this);
}

void RefBase::Assign(const RefBase& other) {
    if (this == &other) return;
    life_ = other.life_;
    object_ = other.object_;
    component_ = other.component_;
    target_ = other.target_;
    Note();
}

void RefBase::Note() {
    if (CopyMap* copying = Engine::CopyInProgress()) copying->Note(*this);
}

GameObject* RefBase::TargetObject() const {
    if (Target() == nullptr) return nullptr;
    return component_ != nullptr ? &component_->gameObject() : object_;
}

void RefBase::BindObject(GameObject* object) {
    component_ = nullptr;
    object_ = object;
    target_ = object;
    life_ = object != nullptr ? std::weak_ptr<const void>(object->weak_from_this()) : std::weak_ptr<const void>();
}

void RefBase::BindComponent(Component* component, void* typed) {
    object_ = nullptr;
    component_ = component;
    target_ = component != nullptr ? typed : nullptr;
    // A component that no object owns (made on its own, outside a scene) has no lifetime to
    // watch: the reference reads empty rather than trusting it.
    life_ = component != nullptr ? std::weak_ptr<const void>(component->weak_from_this()) : std::weak_ptr<const void>();
    if (life_.expired()) target_ = nullptr;
}

void CopyMap::Remap() {
    for (RefBase* ref : refs_) Remap(*ref);
    refs_.clear();
}

void CopyMap::Remap(RefBase& ref) const {
    if (ref.object_ != nullptr) {
        const auto found = objects_.find(ref.object_);
        if (found == objects_.end()) return;
        ref.BindObject(found->second);
        return;
    }
    if (ref.component_ == nullptr) return;
    const auto found = components_.find(ref.component_);
    if (found == components_.end()) return;
    // The copy has the source's type (a clone is copy-constructed), so the typed pointer sits at
    // the same distance from the component base in both.
    const std::ptrdiff_t offset = static_cast<char*>(ref.target_) - reinterpret_cast<char*>(ref.component_);
    Component* copy = found->second;
    ref.BindComponent(copy, reinterpret_cast<char*>(copy) + offset);
}

}  // namespace engine
