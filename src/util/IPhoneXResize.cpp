/*
 * Decides whether the screen counts as tall and, if so, sets its object's local scale, on creation
 * and again when the logos hide.
 */
#include "util/IPhoneXResize.h"

#include "core/IntroLogos.h"
#include "engine/GameObject.h"
#include "engine/ui/Screen.h"

bool IPhoneXResize::IsLargeScreen() {
    if (simulateIPhoneX) return true;
    const int width = engine::ui::Screen::Width();
    const int height = engine::ui::Screen::Height();
    // Without a usable size the screen counts as not tall, which also avoids dividing by zero.
    if (width <= 0 || height <= 0) return false;
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // 1080 x 2160 gives exactly 2 and counts; 1080 x 1920 gives 1.78 and does not.
    return h / w >= 2.0f || w / h >= 2.0f;
}

void IPhoneXResize::Awake() {
    ApplyRescaling();
    IntroLogos::OnHideLogos.AddListener(*this, [this] { ApplyRescaling(); });
}

void IPhoneXResize::ApplyRescaling() {
    if (!IsLargeScreen()) return;
    const engine::Vector3 scale = transform().LocalScale();
    transform().SetLocalScale({scaleX, scaleY, scale.z});
}
