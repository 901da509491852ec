#pragma once

// Still to be completed: the Miners tab. For now only whether it is open and the request for
// the delayed refresh of its upgrade view after the last miner was upgraded.
class GeneratorsPopUpUIManager {
public:
    bool IsActive() const { return isActive; }
    void RefreshUpgradeViewWithDelay(int gerneratorVersion) { lastUpgradeViewRefreshVersion = gerneratorVersion; }

    bool isActive = false;
    int lastUpgradeViewRefreshVersion = 0;
};
