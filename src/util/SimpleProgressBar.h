#pragma once

#include "engine/Component.h"

// A bar that grows with a fraction: by its width, or by its x scale.
class SimpleProgressBar : public engine::ComponentOf<SimpleProgressBar> {
public:
    bool useScaleInsteadOfWidth = false;
    float maxBarWidth = 0.0f;  // the bar's own width when created, unless set

    // Shows perc of the bar, kept within 0..1.
    void SetProgress(float perc);
    void SetMaxBarWidth(float width) { maxBarWidth = width; }

protected:
    void Awake() override;
};
