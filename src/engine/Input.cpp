/*
 * Turns each frame's raw pointer events into touches with phases and answers the static queries
 * from the current engine's state. BeginFrame carries the fingers over from frame to frame: it
 * first ages last frame's phases, then applies the new events in order, then copies the result to
 * the list that queries read. Typed text goes to the open keyboard in the same pass.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/TouchKeyboard.h"

namespace engine {
namespace {
const InputState& State() { return Engine::Current().InputData(); }
}  // namespace

int Input::TouchCount() { return static_cast<int>(State().Touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().Touches();
    // A bad index gives a default touch instead of failing.
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) return {};
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return State().Touches(); }

bool Input::BackKeyHeld() { return State().BackKeyHeld(); }

bool Input::FunctionKeyPressed(int number) {
    const auto& keys = State().FunctionKeysPressed();
    return std::find(keys.begin(), keys.end(), number) != keys.end();
}

bool Input::TextInputWanted() { return State().TextInputWanted(); }

void InputState::SetKeyboard(std::shared_ptr<TouchKeyboard> keyboard) {
    // A keyboard pushed out by another is told it was cancelled, so its holder is not left with
    // one that looks open. Setting the same one again changes nothing.
    if (keyboard_ != nullptr && keyboard_ != keyboard) keyboard_->Apply(0, "", false, true, false);
    keyboard_ = std::move(keyboard);
}

bool InputState::TextInputWanted() const {
    return keyboard_ != nullptr && keyboard_->GetStatus() == TouchKeyboard::Status::Visible;
}

// The pointer goes into the vector and is good only until a finger is added or erased, so it is
// looked up anew for each event.
InputState::Finger* InputState::FindFinger(int fingerId) {
    const auto it = std::find_if(fingers_.begin(), fingers_.end(),
                                 [fingerId](const Finger& f) { return f.touch.fingerId == fingerId; });
    return it != fingers_.end() ? &*it : nullptr;
}

void InputState::BeginFrame(const RawInput& input) {
    // An ended or cancelled touch is reported for one whole frame and dropped at the start of the
    // next.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& finger : fingers_) {
        finger.touch.deltaPosition = Vector2::Zero();
        // A lift in the same frame as its down was held back so that both phases are seen: down
        // and up in frame 1 give Began, frame 2 gives Ended, and frame 3 has no touch.
        if (finger.endPending) {
            finger.touch.phase = TouchPhase::Ended;
        } else if (finger.cancelPending) {
            finger.touch.phase = TouchPhase::Canceled;
        } else {
            finger.touch.phase = TouchPhase::Stationary;
        }
        finger.endPending = finger.cancelPending = false;
    }
    for (const PointerEvent& event : input.pointers) {
        Finger* finger = FindFinger(event.fingerId);
        switch (event.kind) {
            case PointerEvent::Kind::Down:
                if (finger == nullptr) {
                    fingers_.push_back({Touch{event.fingerId, event.position, Vector2::Zero(), TouchPhase::Began}});
                    break;
                }
                [[fallthrough]];  // a second down for a finger we hold is a move
            case PointerEvent::Kind::Move:
                if (finger == nullptr) break;
                // Moves within one frame add up: x going from 10 to 13 to 18 gives a delta of 8.
                finger->touch.deltaPosition += event.position - finger->touch.position;
                finger->touch.position = event.position;
                // Began stays Began even if the finger moves in its first frame, so the start of a
                // touch is not missed.
                if (finger->touch.phase == TouchPhase::Stationary) finger->touch.phase = TouchPhase::Moved;
                break;
            case PointerEvent::Kind::Up:
            case PointerEvent::Kind::Cancel: {
                if (finger == nullptr) break;
                const bool cancel = event.kind == PointerEvent::Kind::Cancel;
                finger->touch.position = event.position;
                if (finger->touch.phase == TouchPhase::Began) {
                    (cancel ? finger->cancelPending : finger->endPending) = true;
                } else {
                    finger->touch.phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
                }
                break;
            }
        }
    }
    touches_.clear();
    for (const Finger& finger : fingers_) touches_.push_back(finger.touch);
    backKeyHeld_ = input.backKeyHeld;
    functionKeys_ = input.functionKeysPressed;
    if (keyboard_ != nullptr) {
        const bool focusLost = std::find(input.application.begin(), input.application.end(),
                                         ApplicationEvent::FocusLost) != input.application.end();
        keyboard_->Apply(input.text.erased, input.text.typed, input.text.submitted, input.text.cancelled, focusLost);
        // A keyboard that closed stays with its holder; the input lets go of it.
        if (keyboard_->GetStatus() != TouchKeyboard::Status::Visible) keyboard_.reset();
    }
}

// Drops everything without reporting: touches get no Ended or Canceled phase, and the keyboard is
// let go without being told.
void InputState::Reset() {
    fingers_.clear();
    touches_.clear();
    backKeyHeld_ = false;
    functionKeys_.clear();
    keyboard_.reset();
}

}  // namespace engine
