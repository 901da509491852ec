#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The audio toolkit as game code calls it. Until a back end is installed the device mixer is
// used; it opens the audio device on the first sound and stays silent when there is none.
class Audio {
public:
    static AudioHandle Play(std::string_view item) { return Play(item, 1.0f, 0.0f, 0.0f); }
    static AudioHandle Play(std::string_view item, float volume, float delaySeconds, float startSeconds = 0.0f);
    static void Stop(std::string_view item);
    static AudioHandle PlayMusic(std::string_view item, float volume = 1.0f, float delaySeconds = 0.0f,
                                 float startSeconds = 0.0f);
    static void SetCategoryVolume(std::string_view category, float volume);
    static void FadeOutCategory(std::string_view category, float seconds, float delaySeconds = 0.0f);
    static void FadeInCategory(std::string_view category, float seconds);
    static void Define(const std::string& item, const SoundRecipe& sound);

    // Whether a back end was installed (else the device mixer opens on the first sound).
    static bool HasBackend();
    // Replaces the back end (nullptr: the device mixer again); returns the previous one.
    static std::shared_ptr<IAudioBackend> Install(std::shared_ptr<IAudioBackend> backend);
    static IAudioBackend& Backend();
};

// Installs a back end for a scope (a test) and puts the previous one back after.
class ScopedAudioBackend {
public:
    explicit ScopedAudioBackend(std::shared_ptr<IAudioBackend> backend) : previous_(Audio::Install(std::move(backend))) {}
    ~ScopedAudioBackend() { Audio::Install(previous_); }
    ScopedAudioBackend(const ScopedAudioBackend&) = delete;
    ScopedAudioBackend& operator=(const ScopedAudioBackend&) = delete;

private:
    std::shared_ptr<IAudioBackend> previous_;
};

}  // namespace engine
