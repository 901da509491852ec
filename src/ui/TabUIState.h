#pragma once

#include <vector>

#include "engine/EngineStatic.h"
#include "engine/Event.h"

// The main tabs; stored nowhere.
enum class TabType { Miners = 0, Crypto = 1, Hype = 2, Fame = 3, Shop = 4, None = 5 };

// The main tabs that are open, in the order they opened, with events for features that follow
// them. Process-wide: the list and the listeners survive a scene reload.
class TabUIState {
public:
    TabUIState() = delete;

    inline static engine::StaticEvent<> OnTabOpened;
    inline static engine::StaticEvent<> OnTabClosed;
    inline static engine::StaticEvent<> OnFirstTabOpened;
    inline static engine::StaticEvent<> OnAllTabsClosed;

    // Fires OnTabOpened, then OnFirstTabOpened when no tab was open before.
    static void OpenedTab(TabType type);
    // Fires OnTabClosed (also for a tab that was not open), then OnAllTabsClosed when none is
    // open now.
    static void ClosedTab(TabType type);

    // The last tab opened, or None.
    static TabType OpenTab();
    static const std::vector<TabType>& OpenTabs();

private:
    inline static engine::EngineStatic<std::vector<TabType>> openTabs;
};
