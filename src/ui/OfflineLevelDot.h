#pragma once

#include "engine/Component.h"
#include "engine/ui/Sprite.h"

// One dot of a miner row's offline panel; its picture says bought, next or not bought.
class OfflineLevelDot : public engine::ComponentOf<OfflineLevelDot> {
public:
    void SetStateActive(const engine::ui::Sprite& sprite) { SetState(sprite); }
    void SetStateInactive(const engine::ui::Sprite& sprite) { SetState(sprite); }
    void SetStateUnlock(const engine::ui::Sprite& sprite) { SetState(sprite); }
    const engine::ui::Sprite& State() const { return state_; }

private:
    void SetState(const engine::ui::Sprite& sprite);

    engine::ui::Sprite state_;
};
