#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"

// A row of segments that fill with the progress toward the next tap level; segments gained
// since the last update flash.
class SegmentedProgressBar : public engine::ComponentOf<SegmentedProgressBar> {
public:
    inline static const char* const kHighlightState = "TapSegmentAnim";

    std::vector<std::weak_ptr<engine::GameObject>> segmentsEmpty;
    std::vector<std::weak_ptr<engine::GameObject>> segmentsFull;
    std::vector<std::weak_ptr<engine::GameObject>> segmentsNew;
    int lastTapLevel = 0;
    int newTapLevel = 0;

    // initUI: first display, nothing flashes. displayFullBar: a level just completed (perc 0
    // at a tap level above 0) shows a full bar. percPreview is not shown.
    void SetProgress(float perc, int tapLevel, float percPreview, bool initUI, bool displayFullBar);
    void HideSegementAnimations();
};
