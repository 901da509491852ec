#include "ui/TabUIState.h"

#include <algorithm>

void TabUIState::OpenedTab(TabType type) {
    const bool wasEmpty = openTabs.empty();
    if (std::find(openTabs.begin(), openTabs.end(), type) == openTabs.end()) {
        openTabs.push_back(type);
    }
    OnTabOpened.Invoke();
    if (wasEmpty) {
        OnFirstTabOpened.Invoke();
    }
}

void TabUIState::ClosedTab(TabType type) {
    std::erase(openTabs, type);
    OnTabClosed.Invoke();
    if (openTabs.empty()) {
        OnAllTabsClosed.Invoke();
    }
}

TabType TabUIState::OpenTab() { return openTabs.empty() ? TabType::None : openTabs.back(); }

const std::vector<TabType>& TabUIState::OpenTabs() { return openTabs; }
