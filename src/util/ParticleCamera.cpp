#include "util/ParticleCamera.h"

#include "engine/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "platform/Log.h"

void ParticleCamera::Awake() {
    auto* camera = GetComponent<engine::ui::Camera>();
    if (camera == nullptr) return;
    if (!camera->Orthographic()) platform::Log::Error("The particle camera must be orthographic in order to work.");
    const int width = engine::ui::Screen::Width();
    const int height = engine::ui::Screen::Height();
    camera->SetOrthographicSize(static_cast<float>(height / 2));
    _renderTexture = {width / 2, height / 2, 16};
    // The engine draws every camera straight to the screen (it has no render targets), so the
    // particles are drawn in the scene itself and this camera stays off.
    gameObject().SetActive(false);
}
