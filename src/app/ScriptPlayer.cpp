/*
 * Turns script lines into raw input, frame by frame. NextInput first lifts fingers that are due,
 * then plays lines in file order until one lies in the future, an await is still blocked or the
 * script has quit. Presses are checked against the live scene before a finger goes down, and
 * failures are logged and counted without stopping the script. Screenshots are queued while input
 * is gathered and taken after the frame is presented. ScriptedFrameBackend joins this to another
 * back end, whose own events come first.
 */
#include "app/ScriptPlayer.h"

#include <algorithm>
#include <csignal>
#include <utility>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiRaycaster.h"
#include "platform/Log.h"

namespace app {
namespace {

// Scripted fingers are numbered apart from the window's mouse (0) and touches (1 up), so that
// both can be down at once in a window run.
constexpr int kFirstFinger = 100;

// Gives the first active and enabled component that takes pointers, in component order, or null.
// WhyNotPressable compares this pointer with the raycast's result, so the choice here decides
// which component counts as the object.
engine::IPointerTarget* PointerTargetOn(engine::GameObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* target = dynamic_cast<engine::IPointerTarget*>(component.get())) return target;
    }
    return nullptr;
}

// Where the object's rectangle centre is on the screen (through the camera on a world canvas).
engine::Vector2 ScreenCentre(engine::GameObject& object, const engine::RectTransform& rect) {
    const engine::Vector2 centre = engine::ui::WorldBounds(rect).Center();
    const engine::ui::Canvas* canvas = engine::ui::Canvas::Of(object);
    const engine::ui::Camera* camera = canvas != nullptr ? canvas->WorldCamera() : nullptr;
    // Without a world camera the rectangle's bounds are already used as screen coordinates.
    return camera != nullptr ? camera->WorldToScreenPoint(centre) : centre;
}

std::string NameOf(const engine::IPointerTarget* target) {
    // A pointer target need not be a component, so the cast can fail and a general wording stands
    // in.
    const auto* component = dynamic_cast<const engine::Component*>(target);
    return component != nullptr ? "'" + component->gameObject().Name() + "'" : "another target";
}

}  // namespace

ScriptPlayer::ScriptPlayer(engine::Engine& world, InputScript script) : world_(world), script_(std::move(script)) {}

engine::RawInput ScriptPlayer::NextInput() {
    const double now = world_.TimeData().gameTime;
    engine::RawInput input;
    // Lifting comes before playing, so a tap put down below stays down until the next call, and a
    // finger lifted here is seen by FreeFinger as used in this frame.
    LiftDue(now, input);
    // The shift is read afresh for each line, so an await that ends in this frame already delays
    // the lines behind it. Several due lines can play in one frame.
    while (!quit_ && next_ < script_.lines.size() && script_.lines[next_].time + shift_ <= now) {
        const ScriptLine& line = script_.lines[next_];
        // Leaving the loop without advancing keeps the await as the current line. It is tried
        // again next frame, and the lines behind it wait too.
        if (line.verb == ScriptLine::Verb::Await && !AwaitDone(line, now)) break;
        Play(line, now, input);
        ++next_;
    }
    return input;
}

void ScriptPlayer::Play(const ScriptLine& line, double now, engine::RawInput& input) {
    using Verb = ScriptLine::Verb;
    switch (line.verb) {
        case Verb::Tap: Down(line.point, 0.0, true, input); break;
        case Verb::Press: Press(line, input); break;
        // The lift time is absolute game time: a hold of 0.5 s played at 2.0 lifts in the first
        // frame that starts at 2.5 or later.
        case Verb::Hold: Down(line.point, now + line.duration, false, input); break;
        // The input is built anew on each call, so the script holds the key for this one frame.
        // Two back lines due in the same frame count as one.
        case Verb::Back: input.backKeyHeld = true; break;
        case Verb::Key: input.functionKeysPressed.push_back(line.functionKey); break;
        // As the window reports being minimised and restored.
        case Verb::Pause:
            input.application.push_back(engine::ApplicationEvent::FocusLost);
            input.application.push_back(engine::ApplicationEvent::Pause);
            break;
        case Verb::Resume:
            input.application.push_back(engine::ApplicationEvent::Resume);
            input.application.push_back(engine::ApplicationEvent::FocusGained);
            break;
        case Verb::Quit: quit_ = true; break;
        // This signal cannot be caught, so the process ends here with no destructors or exit
        // handlers run.
        case Verb::Kill: std::raise(SIGKILL); break;
        // This frame has not been drawn yet, so the line waits in the queue for
        // TakeDueScreenshots.
        case Verb::Screenshot: dueShots_.push_back(line); break;
        case Verb::Type: input.text.typed += line.path; break;
        case Verb::Erase: input.text.erased += static_cast<int>(line.duration); break;
        case Verb::Enter: input.text.submitted = true; break;
        case Verb::Cancel: input.text.cancelled = true; break;
        case Verb::Await: break;
    }
}

void ScriptPlayer::TakeDueScreenshots() {
    for (const ScriptLine& line : dueShots_) {
        if (!screenshots_) {
            Fail(line, "no window to take it from");
        } else if (!screenshots_(line.path)) {
            Fail(line, "the file could not be written");
        }
    }
    // Cleared even after a failure, so a shot is tried once and counted at most once.
    dueShots_.clear();
}

// Presses only what a player's tap at the object's centre would press now, so that the script
// cannot reach through a popup or press a hidden or disabled button.
void ScriptPlayer::Press(const ScriptLine& line, engine::RawInput& input) {
    engine::Vector2 centre;
    const std::string why = WhyNotPressable(line, centre);
    // A failed press puts no finger down. NextInput still moves past the line.
    if (!why.empty()) return Fail(line, why);
    Down(centre, 0.0, true, input);
}

std::string ScriptPlayer::WhyNotPressable(const ScriptLine& line, engine::Vector2& centre) const {
    // Inactive objects are found too, so that the error can say so rather than "missing".
    engine::GameObject* object = engine::scene::ResolvePath(line.path);
    if (object == nullptr) return "no object at this path";
    if (!object->ActiveInHierarchy()) return "the object is not active";
    const engine::RectTransform* rect = engine::ui::FindRect(*object);
    if (rect == nullptr) return "the object has no rectangle on the screen";
    engine::IPointerTarget* target = PointerTargetOn(*object);
    if (target == nullptr) return "the object takes no presses";
    centre = ScreenCentre(*object, *rect);
    const engine::IPointerTarget* hit = world_.Events().Raycast(centre);
    // Being on screen is not enough: the raycast at the centre must end at this very target. If
    // not, the object that covers it is named where one is found, then the other target.
    if (hit != target) {
        if (const engine::GameObject* cover = engine::ui::UiRaycaster::HitObject(centre)) {
            return "covered by '" + cover->Name() + "'";
        }
        if (hit == nullptr) return "nothing takes a press at its centre";
        return "covered by " + NameOf(hit);
    }
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(target); button != nullptr && !button->IsInteractable()) {
        return "the button is not interactable";
    }
    return "";
}

bool ScriptPlayer::AwaitDone(const ScriptLine& line, double now) {
    constexpr double kAwaitLimit = 10.0;
    engine::Vector2 centre;
    const std::string why = WhyNotPressable(line, centre);
    // The clock starts at the first check of this await, which may be a little after the line's
    // own time in a slow frame.
    if (awaitingSince_ < 0.0) awaitingSince_ = now;
    const bool timedOut = now - awaitingSince_ >= kAwaitLimit;
    if (!why.empty() && !timedOut) return false;
    if (!why.empty()) Fail(line, why + " after waiting " + std::to_string(static_cast<int>(kAwaitLimit)) + " s");
    // Later lines move by the time spent waiting. An await first checked at 5.0 that passes at 7.5
    // adds 2.5, so a line written for 6.0 plays at 8.5. A wait that timed out shifts them as well,
    // which keeps the script's spacing.
    shift_ += now - awaitingSince_;
    // Back to the marker for "not waiting", so the next await starts its own clock.
    awaitingSince_ = -1.0;
    return true;
}

// The finger is recorded in held_ together with its down event, so that LiftDue can later send an
// up with the same id and position. With liftNextFrame set, liftAt is ignored.
void ScriptPlayer::Down(engine::Vector2 at, double liftAt, bool liftNextFrame, engine::RawInput& input) {
    const int finger = FreeFinger(input);
    held_.push_back({finger, at, liftAt, liftNextFrame});
    input.pointers.push_back({engine::PointerEvent::Kind::Down, finger, at});
}

void ScriptPlayer::LiftDue(double now, engine::RawInput& input) {
    std::erase_if(held_, [&](const HeldFinger& finger) {
        // A finger that stays is kept by returning false. Returning true both sends the up event
        // and drops the record, so a down gets one up.
        if (!finger.liftNextFrame && finger.liftAt > now) return false;
        input.pointers.push_back({engine::PointerEvent::Kind::Up, finger.fingerId, finger.position});
        return true;
    });
}

// The lowest finger that is neither down nor lifted in this frame (a finger lifted and put down
// again in one frame would read as a move).
int ScriptPlayer::FreeFinger(const engine::RawInput& input) const {
    // With 100 still held and 101 lifted in this frame, the answer is 102. Both lists are finite,
    // so the search ends.
    for (int finger = kFirstFinger;; ++finger) {
        const bool held = std::any_of(held_.begin(), held_.end(), [&](const HeldFinger& h) { return h.fingerId == finger; });
        const bool used = std::any_of(input.pointers.begin(), input.pointers.end(),
                                      [&](const engine::PointerEvent& e) { return e.fingerId == finger; });
        if (!held && !used) return finger;
    }
}

void ScriptPlayer::Fail(const ScriptLine& line, const std::string& why) {
    ++failures_;
    const char* what = line.verb == ScriptLine::Verb::Screenshot ? ": cannot write the screenshot '"
                       : line.verb == ScriptLine::Verb::Await    ? ": waited in vain to press '"
                                                                 : ": cannot press '";
    platform::Log::Error(script_.file.string() + ":" + std::to_string(line.lineNumber) + what + line.path + "': " + why);
}

engine::RawInput ScriptedFrameBackend::PollInput() {
    engine::RawInput input = inner_.PollInput();
    engine::RawInput scripted = player_.NextInput();
    input.pointers.insert(input.pointers.end(), scripted.pointers.begin(), scripted.pointers.end());
    // Either source can hold the key, and a script that is not pressing it does not release the
    // player's.
    input.backKeyHeld = input.backKeyHeld || scripted.backKeyHeld;
    input.functionKeysPressed.insert(input.functionKeysPressed.end(), scripted.functionKeysPressed.begin(),
                                     scripted.functionKeysPressed.end());
    input.application.insert(input.application.end(), scripted.application.begin(), scripted.application.end());
    return input;
}

}  // namespace app
