#pragma once

#include "engine/Component.h"

// The entrance animation every popup shares.
class PopupAnimations : public engine::ComponentOf<PopupAnimations> {
public:
    // fader: the popup's darkening backdrop, fades in to 0.9; holder: its panel, scales from
    // 0.9 to 1 with an overshoot. With a delay the panel stays invisible until it ends.
    static void Show(engine::GameObject& fader, engine::GameObject& holder, float delay);
    // Called by the tab screens on their icon when they open; has no animation.
    static void IconAnim(engine::GameObject& icon);
};
