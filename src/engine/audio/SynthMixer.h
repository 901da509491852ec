#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace engine {

enum class AudioCategory { Music, SFX };

// "Music" and "SFX"; "Sound" is what fades call the SFX category. Anything else: nothing.
std::optional<AudioCategory> ParseAudioCategory(std::string_view name);

// Synthesises and mixes the playing sounds into mono float samples. Knows nothing of devices,
// so that it can be tested sample by sample; the device back end calls it from its audio
// callback with the device locked.
class SynthMixer {
public:
    explicit SynthMixer(int sampleRate) : sampleRate_(sampleRate) {}

    void Define(const std::string& item, const SoundRecipe& sound) { sounds_[item] = sound; }
    // Returns the voice id (never 0).
    int Play(std::string_view item, AudioCategory category, float volume, float delaySeconds, float startSeconds,
             bool loop);
    void Stop(std::string_view item);
    void StopCategory(AudioCategory category);
    void SetCategoryVolume(AudioCategory category, float volume);
    // Ramps the category's fade level to target (0 silent, 1 full) over seconds, after a delay.
    void Fade(AudioCategory category, float target, float seconds, float delaySeconds);

    void Mix(float* out, int frames);

    int SampleRate() const { return sampleRate_; }
    std::size_t PlayingCount() const { return voices_.size(); }
    bool IsPlaying(std::string_view item) const;
    // Volume times fade level, as the next sample would use it.
    float CategoryGain(AudioCategory category) const;

private:
    struct Voice {
        int id = 0;
        std::string item;
        SoundRecipe sound;
        AudioCategory category = AudioCategory::SFX;
        float volume = 1.0f;
        std::int64_t delay = 0;     // samples before it sounds
        std::int64_t position = 0;  // samples into the sound
        double phase = 0.0;
        std::uint32_t noise = 0x9E3779B9u;
        bool done = false;
    };
    struct Level {
        float volume = 1.0f;
        float fade = 1.0f;
        float target = 1.0f;
        float step = 0.0f;  // fade change per sample
        std::int64_t delay = 0;
    };

    float NextSample(Voice& voice);
    void AdvanceFade(Level& level);
    Level& LevelOf(AudioCategory category) { return category == AudioCategory::Music ? music_ : sfx_; }
    const Level& LevelOf(AudioCategory category) const { return category == AudioCategory::Music ? music_ : sfx_; }

    int sampleRate_;
    std::map<std::string, SoundRecipe, std::less<>> sounds_;
    std::vector<Voice> voices_;
    Level music_, sfx_;
    int nextId_ = 0;
};

}  // namespace engine
