/*
 * Keeps the list of open tabs free of duplicates and raises each event after the list has been
 * updated, so a listener that asks for the open tab gets the new state.
 */
#include "ui/TabUIState.h"

#include <algorithm>

void TabUIState::OpenedTab(TabType type) {
    const bool wasEmpty = openTabs.Get().empty();
    // A tab that is already open keeps its place, so opening it again does not make it the last
    // one.
    if (std::find(openTabs.Get().begin(), openTabs.Get().end(), type) == openTabs.Get().end()) {
        openTabs.Get().push_back(type);
    }
    OnTabOpened.Invoke();
    if (wasEmpty) {
        OnFirstTabOpened.Invoke();
    }
}

void TabUIState::ClosedTab(TabType type) {
    std::erase(openTabs.Get(), type);
    OnTabClosed.Invoke();
    if (openTabs.Get().empty()) {
        OnAllTabsClosed.Invoke();
    }
}

TabType TabUIState::OpenTab() { return openTabs.Get().empty() ? TabType::None : openTabs.Get().back(); }

const std::vector<TabType>& TabUIState::OpenTabs() { return openTabs; }
