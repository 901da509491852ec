#pragma once

#include <deque>
#include <set>

#include "engine/EngineStatic.h"
#include "rewards/HomeMessageType.h"

// The home message bar: one icon per message type. The frame loop asks for the same message
// every quarter second, so showing a visible (or already waiting) message changes nothing.
// Still to be completed: the icons' look, the slide tweens of Show and Hide and MessagePressed.
class MessageManager {
public:
    // Hides all eight icons and empties the queue; the bar counts as shown.
    static void Init();
    static void ShowMessage(HomeMessageType type);
    static void HideMessage(HomeMessageType type);
    static bool IsMessageVisible(HomeMessageType type);
    static bool IsNewMsgItemShowing() { return IsMessageVisible(HomeMessageType::NewItem); }
    // Brings the bar back and shows what waited while it was hidden.
    static void Show();
    // While hidden, new messages wait in the queue.
    static void Hide();
    static std::size_t QueuedCount() { return queue_->size(); }

    MessageManager() = delete;

private:
    static bool IsQueued(HomeMessageType type);

    static engine::EngineStatic<std::set<HomeMessageType>> visible_;
    static engine::EngineStatic<std::deque<HomeMessageType>> queue_;
    static engine::EngineStatic<bool> barShown_;
};
