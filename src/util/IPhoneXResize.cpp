#include "util/IPhoneXResize.h"

#include "core/IntroLogos.h"
#include "engine/GameObject.h"
#include "engine/ui/Screen.h"

bool IPhoneXResize::IsLargeScreen() { return IsLargeScreen(engine::ui::Screen::Width(), engine::ui::Screen::Height()); }

bool IPhoneXResize::IsLargeScreen(int width, int height) {
    if (simulateIPhoneX) return true;
    if (width <= 0 || height <= 0) return false;
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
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
