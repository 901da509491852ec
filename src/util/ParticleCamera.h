#pragma once

#include "engine/Component.h"

// A camera for particle effects drawn into the screens: one world unit is one screen pixel,
// and it renders into a texture of half the screen's resolution.
class ParticleCamera : public engine::ComponentOf<ParticleCamera> {
public:
    // The texture the camera renders into.
    struct RenderTexture {
        int width = 0;
        int height = 0;
        int depthBits = 0;
    };
    RenderTexture _renderTexture;

protected:
    void Awake() override;
};

// A camera that covers the whole screen.
class ParticleTextureCamera : public engine::ComponentOf<ParticleTextureCamera> {
protected:
    // The engine's cameras always draw to the whole screen and have no pixel rectangle to set,
    // so there is nothing to fit here.
    void Start() override {}
};
