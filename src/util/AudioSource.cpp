#include "util/AudioSource.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"

const std::string& AudioSource::Clip() const { return clip.empty() ? gameObject().Name() : clip; }

void AudioSource::PlayDelayed(float delaySeconds) {
    engine::Audio::Play(Clip(), volume, delaySeconds, time);
    playing_ = true;
    remaining_ = delaySeconds + length - time;
}

void AudioSource::Stop() {
    if (playing_) {
        engine::Audio::Stop(Clip());
    }
    playing_ = false;
}

// Sounds play in real time, also while the game is paused by its time scale.
void AudioSource::Update() {
    if (!playing_ || loop) {
        return;
    }
    remaining_ -= engine::Time::UnscaledDeltaTime();
    if (remaining_ <= 0.0f) {
        playing_ = false;
    }
}
