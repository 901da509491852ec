#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SynthMixer.h"

namespace engine {

// The device back end: synthesised sounds mixed in SDL's audio callback. The device opens on
// the first sound played, not before; without a device (or audio driver) it logs once and
// stays silent, and every call still succeeds.
class SdlAudio : public IAudioBackend {
public:
    static constexpr int kSampleRate = 44100;

    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Define(const std::string& item, const SoundRecipe& sound) override;
    AudioHandle Play(std::string_view item, float volume, float delaySeconds, float startSeconds) override;
    void Stop(std::string_view item) override;
    AudioHandle PlayMusic(std::string_view item, float volume, float delaySeconds, float startSeconds) override;
    void SetCategoryVolume(std::string_view category, float volume) override;
    void FadeOutCategory(std::string_view category, float seconds, float delaySeconds) override;
    void FadeInCategory(std::string_view category, float seconds) override;

    bool IsOpen() const { return device_ != 0; }
    // True once opening was tried and failed: everything is silent from then on.
    bool IsSilent() const { return failed_; }

private:
    class Lock;
    static void Callback(void* self, std::uint8_t* stream, int length);
    bool EnsureOpen();
    std::optional<AudioCategory> Category(std::string_view name) const;

    SynthMixer mixer_{kSampleRate};
    std::uint32_t device_ = 0;
    bool failed_ = false;
    bool ownsSubsystem_ = false;
};

// For headless runs: accepts every call and plays nothing.
class SilentAudio : public IAudioBackend {
public:
    void Define(const std::string&, const SoundRecipe&) override {}
    AudioHandle Play(std::string_view, float, float, float) override { return {}; }
    void Stop(std::string_view) override {}
    AudioHandle PlayMusic(std::string_view, float, float, float) override { return {}; }
    void SetCategoryVolume(std::string_view, float) override {}
    void FadeOutCategory(std::string_view, float, float) override {}
    void FadeInCategory(std::string_view, float) override {}
};

}  // namespace engine
