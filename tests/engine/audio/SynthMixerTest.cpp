/*
 * Drives the software mixer without any audio device by mixing into a plain buffer and looking at
 * the loudest sample. Mixing is also what moves the mixer's time forward, so the tests call Peak
 * both to measure loudness and, with the result dropped, just to let time pass. The order of the
 * calls is therefore the timeline of each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/SynthMixer.h"

namespace {

using engine::AudioCategory;
using engine::SoundRecipe;
using engine::SynthMixer;

// A low rate keeps the buffers small: 0.05 s is 400 samples.
constexpr int kRate = 8000;

// Mixes the given seconds and returns the loudest sample.
float Peak(SynthMixer& mixer, float seconds) {
    // The buffer length decides how far the mixer advances, so every call continues where the last
    // one ended.
    std::vector<float> buffer(static_cast<std::size_t>(seconds * kRate));
    mixer.Mix(buffer.data(), static_cast<int>(buffer.size()));
    float peak = 0.0f;
    for (const float s : buffer) peak = std::max(peak, std::abs(s));
    return peak;
}

SoundRecipe Beep(float seconds, bool loop = false) {
    SoundRecipe sound;
    sound.notes = {440.0f};
    sound.noteSeconds = seconds;
    sound.sustain = 1.0f;  // a steady level makes loudness easy to compare
    sound.loop = loop;
    return sound;
}

class SynthMixerTest : public ::testing::Test {
protected:
    SynthMixerTest() {
        mixer.Define("Click", Beep(0.1f));
        mixer.Define("Engine", Beep(0.1f, true));
    }
    SynthMixer mixer{kRate};
};

TEST_F(SynthMixerTest, AOneShotSoundsForItsLengthThenEnds) {
    mixer.Play("Click", AudioCategory::SFX, 1.0f, 0.0f, 0.0f, false);
    EXPECT_GT(Peak(mixer, 0.05f), 0.3f);
    // With the 0.05 s already mixed this reaches 0.15 s, past the end of the 0.1 s note.
    Peak(mixer, 0.1f);
    EXPECT_EQ(mixer.PlayingCount(), 0u);
    EXPECT_EQ(Peak(mixer, 0.05f), 0.0f);
}

TEST_F(SynthMixerTest, ADelayedSoundIsSilentUntilItsDelayEnds) {
    mixer.Play("Click", AudioCategory::SFX, 1.0f, 0.25f, 0.0f, false);
    // The delay is 2000 samples and this mixes 1920, all silent. The next 400 samples cross the
    // start, so they contain the beep.
    EXPECT_EQ(Peak(mixer, 0.24f), 0.0f);
    EXPECT_GT(Peak(mixer, 0.05f), 0.3f);
}

TEST_F(SynthMixerTest, LoopsPlayUntilStoppedByName) {
    mixer.Play("Engine", AudioCategory::SFX, 1.0f, 0.0f, 0.0f, false);
    // A second copy of the same loop, so that Stop has to end every sound of that name and not
    // just one.
    mixer.Play("Engine", AudioCategory::SFX, 1.0f, 0.0f, 0.0f, false);
    EXPECT_GT(Peak(mixer, 0.5f), 0.3f);
    EXPECT_TRUE(mixer.IsPlaying("Engine"));
    mixer.Stop("Engine");
    EXPECT_FALSE(mixer.IsPlaying("Engine"));
    EXPECT_EQ(Peak(mixer, 0.1f), 0.0f);
}

TEST_F(SynthMixerTest, CategoryVolumesSilenceOnlyTheirOwnCategory) {
    mixer.SetCategoryVolume(AudioCategory::SFX, 0.0f);
    mixer.Play("Click", AudioCategory::SFX, 1.0f, 0.0f, 0.0f, false);
    EXPECT_EQ(Peak(mixer, 0.05f), 0.0f);
    // The loop plays as Music while SFX is still at zero, which shows that the volume follows the
    // category passed to Play.
    mixer.Play("Engine", AudioCategory::Music, 1.0f, 0.0f, 0.0f, true);
    EXPECT_GT(Peak(mixer, 0.05f), 0.3f);
    mixer.SetCategoryVolume(AudioCategory::SFX, 1.0f);
    EXPECT_FLOAT_EQ(mixer.CategoryGain(AudioCategory::SFX), 1.0f);
}

TEST_F(SynthMixerTest, FadesRampACategoryOutAndBackIn) {
    mixer.Fade(AudioCategory::Music, 0.0f, 0.25f, 0.0f);
    // Half of the 0.25 s fade, so the gain has fallen from 1 to about 0.5.
    Peak(mixer, 0.125f);
    EXPECT_NEAR(mixer.CategoryGain(AudioCategory::Music), 0.5f, 0.01f);
    Peak(mixer, 0.13f);
    EXPECT_EQ(mixer.CategoryGain(AudioCategory::Music), 0.0f);
    // The gain belongs to the category, so a sound started after the fade has ended is silent too.
    mixer.Play("Engine", AudioCategory::Music, 1.0f, 0.0f, 0.0f, true);
    EXPECT_EQ(Peak(mixer, 0.05f), 0.0f);

    mixer.Fade(AudioCategory::Music, 1.0f, 0.25f, 0.0f);
    Peak(mixer, 0.3f);
    EXPECT_EQ(mixer.CategoryGain(AudioCategory::Music), 1.0f);
    EXPECT_FLOAT_EQ(mixer.CategoryGain(AudioCategory::SFX), 1.0f);  // untouched
}

TEST(AudioCategories, SoundIsTheSfxCategoryAndOthersAreUnknown) {
    EXPECT_EQ(engine::ParseAudioCategory("Music"), AudioCategory::Music);
    EXPECT_EQ(engine::ParseAudioCategory("SFX"), AudioCategory::SFX);
    EXPECT_EQ(engine::ParseAudioCategory("Sound"), AudioCategory::SFX);
    EXPECT_FALSE(engine::ParseAudioCategory("Voice").has_value());
    EXPECT_FALSE(engine::ParseAudioCategory("music").has_value());
}

TEST(DefaultSounds, DifferentNamesSoundDifferent) {
    const SoundRecipe a = engine::DefaultSoundFor("Click");
    const SoundRecipe b = engine::DefaultSoundFor("CoinTap");
    EXPECT_EQ(engine::DefaultSoundFor("Click").notes, a.notes);  // stable
    EXPECT_TRUE(a.notes != b.notes || a.waveform != b.waveform || a.noteSeconds != b.noteSeconds);
}

}  // namespace
