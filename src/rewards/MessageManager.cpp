#include "rewards/MessageManager.h"

#include <algorithm>

std::set<HomeMessageType> MessageManager::visible_;
std::deque<HomeMessageType> MessageManager::queue_;
bool MessageManager::barShown_ = true;

void MessageManager::Init() {
    visible_.clear();
    queue_.clear();
    barShown_ = true;
}

bool MessageManager::IsQueued(HomeMessageType type) {
    return std::find(queue_.begin(), queue_.end(), type) != queue_.end();
}

void MessageManager::ShowMessage(HomeMessageType type) {
    if (IsMessageVisible(type) || IsQueued(type)) {
        return;
    }
    if (!barShown_) {
        queue_.push_back(type);
        return;
    }
    visible_.insert(type);
}

void MessageManager::HideMessage(HomeMessageType type) {
    visible_.erase(type);
    queue_.erase(std::remove(queue_.begin(), queue_.end(), type), queue_.end());
}

bool MessageManager::IsMessageVisible(HomeMessageType type) { return visible_.count(type) > 0; }

void MessageManager::Show() {
    barShown_ = true;
    while (!queue_.empty()) {
        visible_.insert(queue_.front());
        queue_.pop_front();
    }
}

void MessageManager::Hide() { barShown_ = false; }
