#pragma once

// Still to be completed: the miner row of the miners screen. For now it only counts the
// milestone level-ups it was asked to show.
class GeneratorUI {
public:
    void ShowLevelUp(double multiplier) {
        ++levelUpsShown;
        lastLevelUpMultiplier = multiplier;
    }

    int levelUpsShown = 0;
    double lastLevelUpMultiplier = 0.0;
};
