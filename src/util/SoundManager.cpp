/*
 * Finds or adopts one instance, then wires it up in Awake, which has to run before requests have
 * any effect because that is where soundHandler is filled in. The request methods hand their
 * arguments on through GF_FORWARD and return what the handler returns, or null where an
 * AudioSource is expected and there is no handler. ChangeVolumeSound adds something of its own, an
 * ambient flag looked up in ambientSounds, the list that Awake fills through SetAmbientSound.
 */
#include "util/SoundManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "util/AudioSource.h"
#include "util/SoundHandler.h"

engine::EngineStatic<engine::Ref<SoundManager>> SoundManager::_instance;

SoundManager* SoundManager::instance() {
    // A reference, not a copy, so the assignment below fills the shared _instance and later calls
    // can skip the scene search.
    engine::Ref<SoundManager>& stored = _instance;
    if (stored == nullptr) {
        stored = engine::SceneManager::FindObjectOfType<SoundManager>();
    }
    return stored.Get();
}

void SoundManager::Awake() {
    engine::Ref<SoundManager>& stored = _instance;
    // A different stored instance wins: the newcomer destroys its whole object and leaves before
    // touching any handler. If instance() found this same object before its Awake ran, stored
    // already equals this and the set-up goes on.
    if (stored != nullptr && stored.Get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    stored = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // The Android handler is removed whatever the platform, so requests go to the iOS one alone.
    if (auto* android = GetComponent<SoundHandlerAndroid>()) {
        engine::GameObject::Destroy(*android);
    }
    SoundHandlerIOS* handler = GetComponent<SoundHandlerIOS>();
    // Stored even when null, which is what turns later requests into no-ops. The early return then
    // leaves ambientSounds without the four names below.
    soundHandler = handler;
    if (handler == nullptr) {
        return;
    }
    // Init comes before the ambient names, because SetAmbientSound passes each name to the handler
    // at once.
    handler->Init();
    for (const std::string* name : {&snd_race_ambient, &snd_menu_music, &snd_store_loop, &snd_store_loop_end}) {
        SetAmbientSound(*name);
    }
}

void SoundManager::SetAmbientSound(const std::string& name) {
    // Recorded even without a handler, so IsAmbientSound knows the name either way. A name added
    // twice is stored twice, which does not change the lookup.
    ambientSounds.push_back(name);
    if (ISoundHandler* handler = soundHandler.Get()) handler->SetAmbientSound(name);
}

bool SoundManager::IsAmbientSound(const std::string& name) const {
    return std::find(ambientSounds.begin(), ambientSounds.end(), name) != ambientSounds.end();
}

float SoundManager::GetGlobalVolumeForSound(const std::string& name) const {
    const ISoundHandler* handler = soundHandler.Get();
    return handler != nullptr ? handler->GetGlobalVolumeForSound(name) : 1.0f;
}

// Every request goes to the handler; without one it does nothing.
#define GF_FORWARD(call)                                     \
    if (ISoundHandler* handler = soundHandler.Get()) {      \
        return handler->call;                                \
    }

// In the void methods the macro returns a void expression, which C++ allows only while the
// handler's method returns void too.
void SoundManager::ChangeVolumeAmbiantSound(float perc) { GF_FORWARD(ChangeVolumeAmbiantSound(perc)) }
AudioSource* SoundManager::PlaySound(const std::string& name) {
    GF_FORWARD(PlaySound(name))
    return nullptr;
}
AudioSource* SoundManager::PlaySound(const std::string& name, float volume) {
    GF_FORWARD(PlaySound(name, volume))
    return nullptr;
}
AudioSource* SoundManager::PlaySoundWithDelay(const std::string& name, float delayInSeconds) {
    GF_FORWARD(PlaySoundWithDelay(name, delayInSeconds))
    return nullptr;
}
AudioSource* SoundManager::LoopSound(const std::string& name) {
    GF_FORWARD(LoopSound(name))
    return nullptr;
}
AudioSource* SoundManager::LoopSound(const std::string& name, float startTime) {
    GF_FORWARD(LoopSound(name, startTime))
    return nullptr;
}
AudioSource* SoundManager::LoopSoundWithDelay(const std::string& name, float delayInSeconds) {
    GF_FORWARD(LoopSoundWithDelay(name, delayInSeconds))
    return nullptr;
}
AudioSource* SoundManager::LoopSoundWithDelay(const std::string& name, float startTime, float delayInSeconds) {
    GF_FORWARD(LoopSoundWithDelay(name, startTime, delayInSeconds))
    return nullptr;
}
void SoundManager::StopSound(const std::string& name) { GF_FORWARD(StopSound(name)) }
void SoundManager::StopSound(AudioSource& source) { GF_FORWARD(StopSound(source)) }
void SoundManager::StopAllSounds() { GF_FORWARD(StopAllSounds()) }
void SoundManager::ChangeVolumeAll(float perc) { GF_FORWARD(ChangeVolumeAll(perc)) }
void SoundManager::ChangeVolumeSound(const std::string& name, float perc) {
    GF_FORWARD(ChangeVolumeSound(name, perc, IsAmbientSound(name)))
}
void SoundManager::ChangeVolumeSound(AudioSource& source, float perc) {
    // The clip's name is what gets looked up, so a source counts as ambient only if its clip
    // carries a registered name.
    GF_FORWARD(ChangeVolumeSound(source, perc, IsAmbientSound(source.Clip())))
}
AudioSource* SoundManager::GetAudioSource(const std::string& name) {
    GF_FORWARD(GetAudioSource(name))
    return nullptr;
}
void SoundManager::FadeSound(const std::string& name, float volume, float time) { GF_FORWARD(FadeSound(name, volume, time)) }
void SoundManager::FadeSoundWithDelay(const std::string& name, float volume, float time, float delay) {
    GF_FORWARD(FadeSoundWithDelay(name, volume, time, delay))
}

#undef GF_FORWARD
