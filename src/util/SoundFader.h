#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

class AudioSource;

// One fade of the source on its object: the level rises linearly from silence to
// `volumeTarget` over `time` seconds of game time, then the fader removes itself.
class SoundFader : public engine::ComponentOf<SoundFader> {
public:
    float volumeDefault = 1.0f;
    float volumeTarget = 1.0f;
    float time = 1.0f;
    engine::Ref<AudioSource> audioSource;
    float timeCounter = 0.0f;
    float currVolume = 0.0f;

protected:
    void Start() override;
    void Update() override;
};
