#pragma once

#include "ui/StandardPopup.h"

// The one-off hint about the system's multi-touch gestures, shown by the coin on iOS tablets.
class MultiTouchInfoPopup : public engine::ComponentOf<MultiTouchInfoPopup, StandardPopup> {
public:
    // Bound to the hint's button.
    void OnGotItPressed();

protected:
    // Its own back-key handling: the same as the button.
    void LateUpdate() override;
};
