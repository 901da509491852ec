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
    // Still to be completed: the engine has no render targets yet; once it has, the camera
    // renders into _renderTexture once here (and after each frame while the object is active).
    gameObject().SetActive(false);
}
