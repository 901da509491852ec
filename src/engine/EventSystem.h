#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {

class Component;

struct PointerEventData {
    int fingerId = 0;
    Vector2 position;       // where the pointer is now
    Vector2 pressPosition;  // where it went down
};

// Implemented by components that take pointer presses (buttons, tap areas, scroll views).
// The event system hit-tests active-and-enabled targets when a pointer goes down: the hit with
// the highest SortingOrder wins, ties go to the one later in hierarchy order (drawn on top).
// The pressed target then gets up, click (when the lift is still over it) and exit; a lift or
// cancel always sends exit.
class IPointerTarget {
public:
    virtual ~IPointerTarget() = default;
    virtual bool HitTest(Vector2 screenPosition) const = 0;
    virtual int SortingOrder() const { return 0; }
    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}
    virtual void OnPointerClick(const PointerEventData& /*event*/) {}
    virtual void OnPointerExit(const PointerEventData& /*event*/) {}
};

// Routes the frame's pointer events to targets (one per Engine, run right after input is fed).
class EventSystem {
public:
    using Raycaster = std::function<IPointerTarget*(Vector2 screenPosition)>;

    void Dispatch(const std::vector<PointerEvent>& events);
    // The target that would take a press at this point, or nullptr.
    IPointerTarget* Raycast(Vector2 screenPosition) const;
    // Replaces the default hit test over all targets (a UI layer with canvases and blockers).
    void SetRaycaster(Raycaster raycaster) { raycaster_ = std::move(raycaster); }
    // Whether a finger is currently pressing a target.
    bool IsPointerOverTarget(int fingerId) const;
    void Reset();

private:
    struct Press {
        std::weak_ptr<Component> owner;
        IPointerTarget* target = nullptr;
        Vector2 pressPosition;
    };
    IPointerTarget* DefaultRaycast(Vector2 screenPosition) const;
    IPointerTarget* LiveTarget(const Press& press) const;
    void Release(int fingerId, Vector2 position, bool canceled);

    Raycaster raycaster_;
    std::map<int, Press> presses_;
};

}  // namespace engine
