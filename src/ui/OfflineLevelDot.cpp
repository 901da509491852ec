/*
 * Stores the sprite before looking for an image, so the state is kept without a scene object.
 */
#include "ui/OfflineLevelDot.h"

#include "engine/ui/Image.h"
#include "util/UiRefs.h"

void OfflineLevelDot::SetState(const engine::ui::Sprite& sprite) {
    state_ = sprite;
    if (!ui_refs::IsAttached(*this)) {
        return;
    }
    if (auto* image = gameObject().GetComponent<engine::ui::Image>()) {
        image->SetSprite(sprite);
    }
}
