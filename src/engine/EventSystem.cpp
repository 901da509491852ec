/*
 * Turns pointer downs, lifts and cancels into calls on pointer targets. A down picks a target by
 * raycast and stores it as a press under the finger's id; the lift or cancel takes that press out
 * and reports to the same target, wherever the finger is by then. Handlers run game code that may
 * destroy or disable the target, so the stored weak owner is checked again before each call that
 * follows the down.
 */
#include "engine/EventSystem.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

void EventSystem::Dispatch(const std::vector<PointerEvent>& events) {
    for (const PointerEvent& event : events) {
        switch (event.kind) {
            case PointerEvent::Kind::Down: {
                // A repeated down for a finger that still holds a press is ignored, so the first
                // target is not replaced before its up and exit.
                if (presses_.count(event.fingerId) != 0) break;
                IPointerTarget* target = Raycast(event.position);
                if (target == nullptr) break;
                auto* owner = dynamic_cast<Component*>(target);
                // Stored before the down handler runs, so IsPointerOverTarget is already true
                // inside it and a Reset from there drops this press too.
                presses_[event.fingerId] =
                    Press{owner != nullptr ? owner->weak_from_this() : std::weak_ptr<Component>{}, target, event.position};
                target->OnPointerDown({event.fingerId, event.position, event.position});
                break;
            }
            case PointerEvent::Kind::Move: break;
            case PointerEvent::Kind::Up: Release(event.fingerId, event.position, false); break;
            case PointerEvent::Kind::Cancel: Release(event.fingerId, event.position, true); break;
        }
    }
}

void EventSystem::Release(int fingerId, Vector2 position, bool canceled) {
    const auto it = presses_.find(fingerId);
    if (it == presses_.end()) return;
    const Press press = it->second;
    // Copied and erased before any handler runs: a handler that calls Reset would otherwise leave
    // the iterator dangling.
    presses_.erase(it);
    IPointerTarget* target = LiveTarget(press);
    if (target == nullptr) return;
    const PointerEventData data{fingerId, position, press.pressPosition};
    target->OnPointerUp(data);
    // The up handler may have destroyed or deactivated the target.
    target = LiveTarget(press);
    if (target == nullptr) return;
    // A cancel, or a lift outside the target, skips the click but still goes on to exit.
    if (!canceled && target->HitTest(position)) {
        target->OnPointerClick(data);
        target = LiveTarget(press);
        if (target == nullptr) return;
    }
    target->OnPointerExit(data);
}

// A disabled or inactive owner counts as gone, just like a destroyed one.
IPointerTarget* EventSystem::LiveTarget(const Press& press) const {
    const std::shared_ptr<Component> owner = press.owner.lock();
    if (!owner || !owner->IsActiveAndEnabled()) return nullptr;
    return press.target;
}

IPointerTarget* EventSystem::Raycast(Vector2 screenPosition) const {
    return raycaster_ ? raycaster_(screenPosition) : DefaultRaycast(screenPosition);
}

IPointerTarget* EventSystem::DefaultRaycast(Vector2 screenPosition) const {
    IPointerTarget* best = nullptr;
    // Counts only once there is a hit, so a negative order can win. Hits with orders 0, 2, 2, 1
    // give the third.
    int bestOrder = 0;
    for (GameObject* object : Engine::Current().AllObjects()) {
        if (!object->ActiveInHierarchy()) continue;
        for (const auto& component : object->Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            auto* target = dynamic_cast<IPointerTarget*>(component.get());
            if (target == nullptr || !target->HitTest(screenPosition)) continue;
            // Later in hierarchy order is drawn on top, so it wins a tie.
            if (best == nullptr || target->SortingOrder() >= bestOrder) {
                best = target;
                bestOrder = target->SortingOrder();
            }
        }
    }
    return best;
}

bool EventSystem::IsPointerOverTarget(int fingerId) const { return presses_.count(fingerId) != 0; }

void EventSystem::Reset() { presses_.clear(); }

}  // namespace engine
