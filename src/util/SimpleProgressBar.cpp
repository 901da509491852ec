/*
 * Sizes its own rectangle to a clamped fraction of the full width, or sets its x scale instead.
 * Awake overwrites maxBarWidth with the rectangle's width, so SetMaxBarWidth has a lasting effect
 * only after it.
 */
#include "util/SimpleProgressBar.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

void SimpleProgressBar::Awake() {
    if (const auto* rect = GetComponent<engine::RectTransform>()) maxBarWidth = rect->GetRect().width;
}

void SimpleProgressBar::SetProgress(float perc) {
    // Below 0 the width would turn negative and the bar draw backwards.
    const float shown = std::clamp(perc, 0.0f, 1.0f);
    if (useScaleInsteadOfWidth) {
        transform().SetLocalScale({shown, 1.0f, 0.0f});
        return;
    }
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetSizeDelta({maxBarWidth * shown, rect->SizeDelta().y});
}
