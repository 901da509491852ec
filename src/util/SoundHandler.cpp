/*
 * Plays, stops and mixes named sounds through the AudioSource children of its object. Init must
 * come first, since it fills the two maps that the other methods look names up in. Every play and
 * loop call goes through Start, which gets an idle source or a fresh copy from GetAudioSource. A
 * source's volume is built from its start volume, the global or ambient volume, and a factor from
 * the caller.
 */
#include "util/SoundHandler.h"

#include <algorithm>

#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "platform/Log.h"
#include "util/AudioSource.h"
#include "util/SoundFader.h"

void SoundHandler::Init() {
    sounds.clear();
    soundStartVolumes.clear();
    // The ambient names are cleared too, so SetAmbientSound has to be called after Init.
    ambientSound.clear();
    for (std::size_t i = 0; i < gameObject().ChildCount(); ++i) {
        engine::GameObject& child = gameObject().Child(i);
        AudioSource* source = child.GetComponent<AudioSource>();
        if (source == nullptr) continue;
        // Assigning replaces the list, so when two children share a name the later one is kept,
        // along with its volume.
        sounds[child.Name()] = {engine::Ref<AudioSource>(source)};
        soundStartVolumes[child.Name()] = source->volume;
    }
}

void SoundHandler::SetAmbientSound(const std::string& name) { ambientSound.push_back(name); }

bool SoundHandler::IsAmbient(const std::string& name) const {
    return std::find(ambientSound.begin(), ambientSound.end(), name) != ambientSound.end();
}

// An unknown name gives 0, which makes every volume computed from it silent.
float SoundHandler::StartVolume(const std::string& name) const {
    const auto found = soundStartVolumes.find(name);
    return found != soundStartVolumes.end() ? found->second : 0.0f;
}

float SoundHandler::GetGlobalVolumeForSound(const std::string& name) const {
    return IsAmbient(name) ? globalVolumeAmbient : globalVolume;
}

std::vector<AudioSource*> SoundHandler::SourcesOf(const std::string& name) const {
    std::vector<AudioSource*> found;
    if (const auto list = sounds.find(name); list != sounds.end()) {
        for (const auto& source : list->second) {
            // Entries whose source is gone stay in the list and are skipped here, so callers get
            // usable pointers only.
            if (AudioSource* alive = source.Get()) found.push_back(alive);
        }
    }
    return found;
}

AudioSource* SoundHandler::GetAudioSource(const std::string& name) {
    const std::vector<AudioSource*> all = SourcesOf(name);
    if (all.empty()) {
        platform::Log::Error("Sound for key " + name + " not found!");
        return nullptr;
    }
    for (AudioSource* source : all) {
        if (!source->IsPlaying()) return source;
    }
    // Every source of the name plays: one more copy lets the sound overlap itself.
    engine::GameObject& copy = engine::GameObject::Instantiate(all.front()->gameObject());
    // The object's name is the key by which ChangeVolumeSound and SoundFader find the start and
    // global volumes, so the copy must carry the original's name exactly.
    copy.SetName(all.front()->gameObject().Name());
    engine::GameObject::DontDestroyOnLoad(copy);
    AudioSource* source = copy.GetComponent<AudioSource>();
    // The copied source was playing; stopping the copy lets Start set loop, time and volume before
    // it sounds.
    source->Stop();
    sounds[name].push_back(engine::Ref<AudioSource>(source));
    return source;
}

// Sets every playback value each time, because an idle source still carries those of its last use,
// such as a loop flag or a faded volume.
AudioSource* SoundHandler::Start(const std::string& name, bool loop, float startTime, float delay) {
    AudioSource* source = GetAudioSource(name);
    if (source == nullptr) return nullptr;
    source->loop = loop;
    source->time = startTime;
    source->volume = StartVolume(name) * GetGlobalVolumeForSound(name);
    source->PlayDelayed(delay);
    return source;
}

AudioSource* SoundHandler::PlaySound(const std::string& name) { return Start(name, false, 0.0f, 0.0f); }

AudioSource* SoundHandler::PlaySound(const std::string& name, float volume) {
    AudioSource* source = Start(name, false, 0.0f, 0.0f);
    // Replaces the full volume that Start has just set. With start volume 0.5, global volume 0.8
    // and a requested 0.5, the source ends at 0.2.
    if (source != nullptr) ChangeVolumeSound(*source, volume, IsAmbient(name));
    return source;
}

AudioSource* SoundHandler::PlaySoundWithDelay(const std::string& name, float delayInSeconds) {
    return Start(name, false, 0.0f, delayInSeconds);
}

AudioSource* SoundHandler::LoopSound(const std::string& name) { return Start(name, true, 0.0f, 0.0f); }

AudioSource* SoundHandler::LoopSound(const std::string& name, float startTime) {
    return Start(name, true, startTime, 0.0f);
}

AudioSource* SoundHandler::LoopSoundWithDelay(const std::string& name, float delayInSeconds) {
    return Start(name, true, 0.0f, delayInSeconds);
}

AudioSource* SoundHandler::LoopSoundWithDelay(const std::string& name, float startTime, float delayInSeconds) {
    return Start(name, true, startTime, delayInSeconds);
}

void SoundHandler::StopSound(const std::string& name) {
    // Stops the copies as well, so no overlapping instance of the sound goes on.
    for (AudioSource* source : SourcesOf(name)) source->Stop();
}

void SoundHandler::StopSound(AudioSource& source) { source.Stop(); }

void SoundHandler::StopAllSounds() {
    for (const auto& [name, list] : sounds) StopSound(name);
}

void SoundHandler::ChangeVolumeSound(AudioSource& source, float perc, bool isAmbientSound) {
    // Here the flag does choose the global volume, unlike in the overload by name, so callers must
    // pass the right one for the source.
    source.volume = (isAmbientSound ? globalVolumeAmbient : globalVolume) * StartVolume(source.gameObject().Name()) * perc;
}

// The flag is not consulted: the name decides.
void SoundHandler::ChangeVolumeSound(const std::string& name, float perc, bool /*isAmbientSound*/) {
    for (AudioSource* source : SourcesOf(name)) {
        source->volume = StartVolume(name) * perc * GetGlobalVolumeForSound(name);
    }
}

// The new global volume is applied once more by each source's change, so a source ends at its
// start volume x perc x perc.
void SoundHandler::ChangeVolumeAll(float perc) {
    globalVolume = perc;
    for (const auto& [name, list] : sounds) {
        // Ambient sounds follow globalVolumeAmbient and keep their level here.
        if (IsAmbient(name)) continue;
        for (AudioSource* source : SourcesOf(name)) ChangeVolumeSound(*source, perc, false);
    }
}

void SoundHandler::ChangeVolumeAmbiantSound(float perc) {
    globalVolumeAmbient = perc;
    // Passing false does no harm: the overload by name finds each of these names in ambientSound
    // and uses the ambient volume.
    for (const std::string& name : ambientSound) ChangeVolumeSound(name, perc, false);
}

// Each source of the name, copies included, gets a fader of its own. The volume is a fraction of
// the start volume, not an absolute level.
void SoundHandler::FadeSound(const std::string& name, float volume, float time) {
    for (AudioSource* source : SourcesOf(name)) {
        SoundFader& fader = source->gameObject().AddComponent<SoundFader>();
        // The global volume is left out because the fader multiplies it in on each update;
        // including it here would apply it twice.
        fader.volumeDefault = StartVolume(name);
        fader.volumeTarget = volume;
        fader.time = time;
    }
}

void SoundHandler::FadeSoundWithDelay(const std::string& name, float volume, float time, float delay) {
    // The name is taken by value, since the caller's string may be gone when the wait ends. The
    // sources are looked up only then, so copies made during the wait fade too.
    StartCoroutine([](SoundHandler& self, std::string sound, float to, float seconds, float wait) -> engine::Coroutine {
        co_await engine::WaitForSeconds(wait);
        self.FadeSound(sound, to, seconds);
    }(*this, name, volume, time, delay));
}
