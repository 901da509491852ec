/*
 * Plays sounds by letting SDL's audio callback pull samples from mixer_, while the calls here
 * change that mixer under the device lock. Play and PlayMusic open the device on demand; the other
 * calls go to the same mixer whether or not it is open, so a sound can be defined before anything
 * plays.
 */
#include "engine/audio/SdlAudio.h"

#include <SDL.h>

#include <string>

#include "platform/Log.h"

namespace engine {

// Holds the device's lock while the main thread changes what the callback mixes.
class SdlAudio::Lock {
public:
    // Device 0 means not open: no callback runs then, so there is nothing to lock.
    explicit Lock(SDL_AudioDeviceID device) : device_(device) {
        if (device_ != 0) SDL_LockAudioDevice(device_);
    }
    ~Lock() {
        if (device_ != 0) SDL_UnlockAudioDevice(device_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

SdlAudio::SdlAudio() = default;

// Closing the device comes first, as it ends the callback, which reaches mixer_ through the
// pointer to this object. The subsystem is given back only if EnsureOpen took it.
SdlAudio::~SdlAudio() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* self, std::uint8_t* stream, int length) {
    auto* audio = static_cast<SdlAudio*>(self);
    // SDL gives the length in bytes and the mixer takes a count of floats: 4096 bytes are 1024
    // mono samples.
    audio->mixer_.Mix(reinterpret_cast<float*>(stream), length / static_cast<int>(sizeof(float)));
}

bool SdlAudio::EnsureOpen() {
    if (device_ != 0) return true;
    // A failure is final for this object; trying again would repeat the warning with each sound.
    if (failed_) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failed_ = true;
        platform::Log::Warning(std::string("No audio: ") + SDL_GetError());
        return false;
    }
    // Set before the device is opened, so that the destructor quits the subsystem even if opening
    // the device fails.
    ownsSubsystem_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &SdlAudio::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No change allowed: SDL converts to whatever the device wants, so the mixer's rate holds.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        failed_ = true;
        platform::Log::Warning(std::string("No audio device: ") + SDL_GetError());
        return false;
    }
    // SDL opens a device paused; the callback starts being called only after this.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

std::optional<AudioCategory> SdlAudio::Category(std::string_view name) const {
    const auto category = ParseAudioCategory(name);
    if (!category) platform::Log::Warning("Unknown audio category '" + std::string(name) + "'");
    return category;
}

void SdlAudio::Define(const std::string& item, const SoundRecipe& sound) {
    const Lock lock(device_);
    mixer_.Define(item, sound);
}

AudioHandle SdlAudio::Play(std::string_view item, float volume, float delaySeconds, float startSeconds) {
    // The empty handle has id 0, so callers see that nothing plays.
    if (!EnsureOpen()) return {};
    const Lock lock(device_);
    return {mixer_.Play(item, AudioCategory::SFX, volume, delaySeconds, startSeconds, false)};
}

void SdlAudio::Stop(std::string_view item) {
    const Lock lock(device_);
    mixer_.Stop(item);
}

AudioHandle SdlAudio::PlayMusic(std::string_view item, float volume, float delaySeconds, float startSeconds) {
    if (!EnsureOpen()) return {};
    const Lock lock(device_);
    // Stopping the old music and starting the new share one lock, so the callback can't run
    // between the two.
    mixer_.StopCategory(AudioCategory::Music);
    return {mixer_.Play(item, AudioCategory::Music, volume, delaySeconds, startSeconds, true)};
}

void SdlAudio::SetCategoryVolume(std::string_view category, float volume) {
    const auto parsed = Category(category);
    if (!parsed) return;
    const Lock lock(device_);
    mixer_.SetCategoryVolume(*parsed, volume);
}

void SdlAudio::FadeOutCategory(std::string_view category, float seconds, float delaySeconds) {
    const auto parsed = Category(category);
    if (!parsed) return;
    const Lock lock(device_);
    mixer_.Fade(*parsed, 0.0f, seconds, delaySeconds);
}

void SdlAudio::FadeInCategory(std::string_view category, float seconds) {
    const auto parsed = Category(category);
    if (!parsed) return;
    const Lock lock(device_);
    mixer_.Fade(*parsed, 1.0f, seconds, 0.0f);
}

}  // namespace engine
