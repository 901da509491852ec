/*
 * Raises the volume of the AudioSource on its own object frame by frame. Start copies `time` into
 * the countdown and schedules the removal, so the fields must be set before it runs; Update then
 * turns the remaining time into a level.
 */
#include "util/SoundFader.h"

#include <algorithm>

#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "util/AudioSource.h"
#include "util/SoundManager.h"

void SoundFader::Start() {
    audioSource = GetComponent<AudioSource>();
    currVolume = audioSource ? audioSource->volume : 0.0f;
    timeCounter = time;
    // The lambda captures nothing and takes its values as parameters, because the coroutine
    // outlives the temporary lambda and would lose its captures.
    StartCoroutine([](SoundFader& self, float seconds) -> engine::Coroutine {
        co_await engine::WaitForSeconds(seconds);
        engine::GameObject::Destroy(self);
    }(*this, time));
}

void SoundFader::Update() {
    AudioSource* source = audioSource.Get();
    if (source == nullptr || timeCounter <= 0.0f || !source->IsPlaying()) {
        return;
    }
    timeCounter -= engine::Time::DeltaTime();
    // With time 2, 0.5 seconds left and target 0.8, the level is 0.8 x (1 - 0.25) = 0.6.
    if (currVolume != volumeTarget) {
        // The last frame may step past the end; the level stops at its target.
        currVolume = volumeTarget * std::min(1.0f, 1.0f - std::max(0.0f, timeCounter) / time);
    }
    SoundManager* manager = SoundManager::instance();
    const float global = manager != nullptr ? manager->GetGlobalVolumeForSound(source->gameObject().Name()) : 1.0f;
    source->volume = volumeDefault * global * currVolume;
}
