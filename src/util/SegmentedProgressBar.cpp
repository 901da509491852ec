/*
 * Shows a fraction as whole filled segments and lights a highlight over the last filled ones, one
 * for each tap level gained since the previous call. SetProgress switches the segments first
 * because the highlight pass reads their active state, and stores the level last for the next
 * comparison.
 */
#include "util/SegmentedProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Animator.h"

void SegmentedProgressBar::SetProgress(float perc, int tapLevel, float /*percPreview*/, bool initUI,
                                       bool displayFullBar) {
    // Equal levels make the gain below 0, so no highlight starts.
    if (initUI) lastTapLevel = tapLevel;
    newTapLevel = tapLevel;
    const float p = std::clamp(perc == 0.0f && tapLevel != 0 && displayFullBar ? 1.0f : perc, 0.0f, 1.0f);

    const auto count = static_cast<int>(segmentsFull.size());
    // Rounds down, so a segment shows only once it is complete: 10 segments at 0.37 give 3 filled.
    const auto filled = static_cast<int>(std::floor(p * static_cast<float>(count)));
    for (int j = 0; j < count; ++j) {
        if (const auto segment = segmentsFull[static_cast<std::size_t>(j)].lock()) segment->SetActive(filled > j);
        // A highlight marks a filled segment: once the bar starts over at a new coin, the one
        // left from the last level would stand over an empty segment.
        const auto highlight = static_cast<std::size_t>(j) < segmentsNew.size() ? segmentsNew[static_cast<std::size_t>(j)].lock() : nullptr;
        if (highlight && filled <= j && highlight->ActiveSelf()) highlight->SetActive(false);
    }

    int gained = newTapLevel - lastTapLevel;
    // Runs from the right so the newest segments flash: with 5 filled and a gain of 2, indices 4
    // and 3 light up. Segments that are not showing do not use up the gain.
    for (int j = count - 1; j >= 0 && gained > 0; --j) {
        const auto segment = segmentsFull[static_cast<std::size_t>(j)].lock();
        if (!segment || !segment->ActiveInHierarchy()) continue;
        if (static_cast<std::size_t>(j) < segmentsNew.size()) {
            if (const auto highlight = segmentsNew[static_cast<std::size_t>(j)].lock()) {
                highlight->SetActive(true);
                if (auto* animator = highlight->GetComponent<engine::ui::Animator>()) animator->Play(kHighlightState, 0, 0.0f);
            }
        }
        --gained;
    }
    lastTapLevel = tapLevel;
}

void SegmentedProgressBar::HideSegementAnimations() {
    for (const auto& handle : segmentsNew) {
        if (const auto highlight = handle.lock()) highlight->SetActive(false);
    }
}
