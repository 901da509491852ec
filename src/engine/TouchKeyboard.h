#pragma once

#include <memory>
#include <string>

namespace engine {

// The on-screen keyboard for one line of text. On a desktop it is the window's text input: typed
// text, Return (done), Escape (cancelled) and the window losing focus; a script types the same.
// It belongs to the current engine's input, which feeds it at the start of each frame.
class TouchKeyboard {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };

    // Opens the keyboard over any one that was open (that one reads cancelled).
    static std::shared_ptr<TouchKeyboard> Open(std::string text, int characterLimit);

    TouchKeyboard(std::string text, int characterLimit) : text_(std::move(text)), limit_(characterLimit) {}

    const std::string& Text() const { return text_; }
    Status GetStatus() const { return status_; }

    // What the frame's input did to it while it is visible. erased: characters removed from
    // the end (whole UTF-8 characters); typed: appended up to the limit.
    void Apply(int erased, const std::string& typed, bool submitted, bool cancelled, bool focusLost);

private:
    std::string text_;
    int limit_;
    Status status_ = Status::Visible;
};

}  // namespace engine
