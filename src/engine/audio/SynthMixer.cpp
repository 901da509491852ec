/*
 * Turns sound recipes into playing voices and sums them into clamped mono samples. Play copies a
 * recipe into a new voice, and Mix then asks NextSample for one value per voice and output sample,
 * scales it by the category's gain and drops finished voices at the end. Fades advance inside Mix,
 * so they move with the samples produced and not with the clock. Voices and levels are shared by
 * the methods without a lock here, so callers must keep Mix apart from the rest.
 */
#include "engine/audio/SynthMixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

std::optional<AudioCategory> ParseAudioCategory(std::string_view name) {
    if (name == "Music") return AudioCategory::Music;
    if (name == "SFX" || name == "Sound") return AudioCategory::SFX;
    return std::nullopt;
}

SoundRecipe DefaultSoundFor(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a: stable across runs
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    SoundRecipe sound;
    // The remainder counts semitones above 220 Hz: 0 gives 220, 12 gives 440 and 35, the highest,
    // about 1661.
    sound.notes = {220.0f * std::pow(2.0f, static_cast<float>(hash % 36u) / 12.0f)};
    // The cast relies on Noise being the last Waveform. The shifts here and below draw each trait
    // from different bits of the hash.
    sound.waveform = static_cast<Waveform>((hash >> 8) % 3u);  // never noise: that is chosen on purpose
    sound.noteSeconds = 0.08f + 0.04f * static_cast<float>((hash >> 12) % 4u);
    sound.pitchSlide = 0.8f + 0.1f * static_cast<float>((hash >> 16) % 5u);
    return sound;
}

int SynthMixer::Play(std::string_view item, AudioCategory category, float volume, float delaySeconds,
                     float startSeconds, bool loop) {
    Voice voice;
    voice.id = ++nextId_;
    voice.item = std::string(item);
    const auto found = sounds_.find(item);
    // The voice owns its copy, so a later Define does not change a sound already playing.
    voice.sound = found != sounds_.end() ? found->second : DefaultSoundFor(item);
    // The caller can turn looping on, but cannot turn it off for a recipe that loops.
    voice.sound.loop = voice.sound.loop || loop;
    voice.category = category;
    voice.volume = std::clamp(volume, 0.0f, 1.0f);
    voice.delay = static_cast<std::int64_t>(std::max(0.0f, delaySeconds) * static_cast<float>(sampleRate_));
    voice.position = static_cast<std::int64_t>(std::max(0.0f, startSeconds) * static_cast<float>(sampleRate_));
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

// Removes every voice of that name at once, including those still waiting out their delay.
void SynthMixer::Stop(std::string_view item) {
    std::erase_if(voices_, [item](const Voice& v) { return v.item == item; });
}

void SynthMixer::StopCategory(AudioCategory category) {
    std::erase_if(voices_, [category](const Voice& v) { return v.category == category; });
}

bool SynthMixer::IsPlaying(std::string_view item) const {
    return std::any_of(voices_.begin(), voices_.end(), [item](const Voice& v) { return v.item == item; });
}

void SynthMixer::SetCategoryVolume(AudioCategory category, float volume) {
    LevelOf(category).volume = std::clamp(volume, 0.0f, 1.0f);
}

void SynthMixer::Fade(AudioCategory category, float target, float seconds, float delaySeconds) {
    Level& level = LevelOf(category);
    level.target = std::clamp(target, 0.0f, 1.0f);
    level.delay = static_cast<std::int64_t>(std::max(0.0f, delaySeconds) * static_cast<float>(sampleRate_));
    const float samples = std::max(1.0f, seconds * static_cast<float>(sampleRate_));
    // The ramp starts from the present level, so a new fade takes over from a running one without
    // a jump. From 1 to 0 over 2 s at 48000 Hz the step is 1/96000.
    level.step = std::abs(level.target - level.fade) / samples;
    // An immediate fade shows in CategoryGain before the next Mix.
    if (seconds <= 0.0f && level.delay == 0) level.fade = level.target;
}

float SynthMixer::CategoryGain(AudioCategory category) const {
    const Level& level = LevelOf(category);
    return level.volume * level.fade;
}

void SynthMixer::AdvanceFade(Level& level) {
    if (level.delay > 0) {
        --level.delay;
        return;
    }
    if (level.fade < level.target) level.fade = std::min(level.target, level.fade + level.step);
    if (level.fade > level.target) level.fade = std::max(level.target, level.fade - level.step);
}

float SynthMixer::NextSample(Voice& voice) {
    if (voice.delay > 0) {
        --voice.delay;
        return 0.0f;
    }
    const SoundRecipe& sound = voice.sound;
    const auto rate = static_cast<double>(sampleRate_);
    // At least one sample, because the length is a divisor below.
    const auto noteLength = std::max<std::int64_t>(1, static_cast<std::int64_t>(sound.noteSeconds * rate));
    const auto total = noteLength * static_cast<std::int64_t>(std::max<std::size_t>(1, sound.notes.size()));
    if (voice.position >= total) {
        if (!sound.loop || sound.notes.empty()) {
            // Only marked here: Mix is still iterating over the voices and erases it afterwards.
            voice.done = true;
            return 0.0f;
        }
        voice.position %= total;
    }
    // With 7200 samples a note, position 10000 is note 1, 2800 samples in.
    const auto note = static_cast<std::size_t>(voice.position / noteLength);
    const double t = static_cast<double>(voice.position % noteLength) / rate;  // seconds into the note
    const double share = t / sound.noteSeconds;
    ++voice.position;

    const double frequency = sound.notes.empty() ? 0.0 : sound.notes[note] * (1.0 + (sound.pitchSlide - 1.0) * share);
    // Phase is accumulated in cycles, not computed from t, so the wave stays continuous while the
    // pitch slides. Keeping it within 0 to 1 is what the wave formulas expect.
    voice.phase += frequency / rate;
    voice.phase -= std::floor(voice.phase);

    double wave = 0.0;
    switch (sound.waveform) {
        case Waveform::Sine: wave = std::sin(2.0 * std::numbers::pi * voice.phase); break;
        case Waveform::Triangle: wave = 4.0 * std::abs(voice.phase - 0.5) - 1.0; break;
        case Waveform::Square: wave = (voice.phase < 0.5 ? 1.0 : -1.0) * 0.5; break;
        case Waveform::Noise:
            voice.noise ^= voice.noise << 13;
            voice.noise ^= voice.noise >> 17;
            voice.noise ^= voice.noise << 5;
            wave = static_cast<double>(voice.noise) / 2147483648.0 - 1.0;
            break;
    }
    double envelope = 1.0;
    if (t < sound.attackSeconds) {
        envelope = t / sound.attackSeconds;
    } else {
        const double decay = std::clamp(1.0 - (t - sound.attackSeconds) / std::max(1e-6, static_cast<double>(sound.noteSeconds - sound.attackSeconds)), 0.0, 1.0);
        // The squared decay falls fast at first: with sustain 0.2, halfway through it gives 0.2 +
        // 0.8 * 0.25 = 0.4.
        envelope = sound.sustain + (1.0 - sound.sustain) * decay * decay;
    }
    return static_cast<float>(wave * envelope * sound.volume * voice.volume);
}

void SynthMixer::Mix(float* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        AdvanceFade(music_);
        AdvanceFade(sfx_);
        const float musicGain = CategoryGain(AudioCategory::Music);
        const float sfxGain = CategoryGain(AudioCategory::SFX);
        float sum = 0.0f;
        for (Voice& voice : voices_) {
            const float sample = NextSample(voice);
            sum += sample * (voice.category == AudioCategory::Music ? musicGain : sfxGain);
        }
        // Loud sums are clipped: three voices at 0.5 give 1, not 1.5.
        out[i] = std::clamp(sum, -1.0f, 1.0f);
    }
    std::erase_if(voices_, [](const Voice& v) { return v.done; });
}

}  // namespace engine
