#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in this frame (screen pixels, origin bottom left).
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// What a back end saw since the last frame, in engine terms.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    int fingerId = 0;
    Vector2 position;
};

enum class ApplicationEvent { Pause, Resume, FocusLost, FocusGained };

// Text the player typed for the on-screen keyboard in one frame.
struct TextInput {
    int erased = 0;          // characters taken off the end (backspace), before `typed`
    std::string typed;       // UTF-8
    bool submitted = false;  // Return
    bool cancelled = false;  // Escape
};

struct RawInput {
    std::vector<PointerEvent> pointers;   // in the order they happened
    bool backKeyHeld = false;             // the platform's back key (Escape on a desktop)
    std::vector<int> functionKeysPressed; // F1..F11 pressed in this frame, as 1..11 (desktop only)
    std::vector<ApplicationEvent> application;
    TextInput text;
};

class TouchKeyboard;

// The touches of the current frame, as components read them (the current Engine's).
class Input {
public:
    static int TouchCount();
    // index 0..TouchCount()-1; an index out of range reads as a default touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static bool BackKeyHeld();
    // Whether function key F<number> went down in this frame.
    static bool FunctionKeyPressed(int number);
    // An on-screen keyboard is open and waits for text (a window then turns its text input on).
    static bool TextInputWanted();
};

// The state behind Input, one per Engine. A finger that goes down and up within one frame
// shows as Began in that frame and Ended in the next, so a quick tap is never missed.
class InputState {
public:
    void BeginFrame(const RawInput& input);
    void Reset();

    const std::vector<Touch>& Touches() const { return touches_; }
    bool BackKeyHeld() const { return backKeyHeld_; }
    const std::vector<int>& FunctionKeysPressed() const { return functionKeys_; }
    void SetKeyboard(std::shared_ptr<TouchKeyboard> keyboard);
    bool TextInputWanted() const;

private:
    struct Finger {
        Touch touch;
        bool endPending = false;
        bool cancelPending = false;
    };
    Finger* FindFinger(int fingerId);

    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    bool backKeyHeld_ = false;
    std::vector<int> functionKeys_;
    std::shared_ptr<TouchKeyboard> keyboard_;
};

}  // namespace engine
