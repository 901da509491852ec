#include "rewards/MessageManager.h"

#include <algorithm>

engine::EngineStatic<std::set<HomeMessageType>> MessageManager::visible_;
engine::EngineStatic<std::deque<HomeMessageType>> MessageManager::queue_;
engine::EngineStatic<bool> MessageManager::barShown_{true};

void MessageManager::Init() {
    visible_.Get().clear();
    queue_.Get().clear();
    barShown_ = true;
}

bool MessageManager::IsQueued(HomeMessageType type) {
    return std::find(queue_.Get().begin(), queue_.Get().end(), type) != queue_.Get().end();
}

void MessageManager::ShowMessage(HomeMessageType type) {
    if (IsMessageVisible(type) || IsQueued(type)) {
        return;
    }
    if (!barShown_) {
        queue_.Get().push_back(type);
        return;
    }
    visible_.Get().insert(type);
}

void MessageManager::HideMessage(HomeMessageType type) {
    visible_.Get().erase(type);
    queue_.Get().erase(std::remove(queue_.Get().begin(), queue_.Get().end(), type), queue_.Get().end());
}

bool MessageManager::IsMessageVisible(HomeMessageType type) { return visible_.Get().count(type) > 0; }

void MessageManager::Show() {
    barShown_ = true;
    while (!queue_.Get().empty()) {
        visible_.Get().insert(queue_.Get().front());
        queue_.Get().pop_front();
    }
}

void MessageManager::Hide() { barShown_ = false; }
