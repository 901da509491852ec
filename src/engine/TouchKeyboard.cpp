/*
 * Opens a keyboard on the current engine's input and edits its UTF-8 text from what was typed.
 * Apply erases first, then appends up to the limit, then settles the status; once that is no
 * longer Visible, later calls change nothing.
 */
#include "engine/TouchKeyboard.h"

#include "engine/Engine.h"

namespace engine {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx. Counting only the other bytes counts
// characters, so the two bytes C3 A9 are one.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int CountCharacters(const std::string& text) {
    int count = 0;
    for (const char c : text) count += IsContinuation(c) ? 0 : 1;
    return count;
}

}  // namespace

std::shared_ptr<TouchKeyboard> TouchKeyboard::Open(std::string text, int characterLimit) {
    auto keyboard = std::make_shared<TouchKeyboard>(std::move(text), characterLimit);
    Engine::Current().InputData().SetKeyboard(keyboard);
    return keyboard;
}

void TouchKeyboard::Apply(int erased, const std::string& typed, bool submitted, bool cancelled, bool focusLost) {
    if (status_ != Status::Visible) return;
    for (int i = 0; i < erased && !text_.empty(); ++i) {
        while (!text_.empty() && IsContinuation(text_.back())) text_.pop_back();
        if (!text_.empty()) text_.pop_back();
    }
    // Negative when the opening text is longer than the limit: nothing is appended then, and
    // nothing is cut.
    int room = limit_ - CountCharacters(text_);
    for (std::size_t i = 0; i < typed.size() && room > 0;) {
        std::size_t end = i + 1;
        while (end < typed.size() && IsContinuation(typed[end])) ++end;
        text_.append(typed, i, end - i);
        --room;
        i = end;
    }
    if (submitted) status_ = Status::Done;
    else if (cancelled) status_ = Status::Canceled;
    else if (focusLost) status_ = Status::LostFocus;
}

}  // namespace engine
