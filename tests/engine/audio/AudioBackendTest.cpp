/*
 * Exercises audio at two levels: the static facade against a recorder installed for the test's
 * scope, then the SDL back end itself. Two of the SDL tests pick the driver through an environment
 * variable; the guard that sets it is declared before the back end, so the variable is put back
 * only after the back end is destroyed. Together the tests require that the device opens lazily,
 * that a failed open gives silence and invalid handles, and that an unknown category name is
 * logged.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudio.h"
#include "support/AudioRecorder.h"
#include "support/LogCapture.h"

namespace {

// Sets an environment variable for a scope; SDL reads its driver choice when audio starts.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* previous = std::getenv(name);
        had_ = previous != nullptr;
        // The old value is copied before setenv runs, because that call may invalidate the pointer
        // getenv returned.
        if (had_) previous_ = previous;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had_) {
            setenv(name_, previous_.c_str(), 1);
        } else {
            // A variable that was not set before is removed again, since setting it to an empty
            // string would leave it defined.
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass literals.
    const char* name_;
    bool had_ = false;
    std::string previous_;
};

TEST(AudioFacade, CallsReachTheInstalledBackEnd) {
    testing_support::ScopedAudioRecorder recorder;
    engine::Audio::Play("Click");
    engine::Audio::Play("MessageIn", 1.0f, 0.25f, 0.0f);
    engine::Audio::PlayMusic("GameplayLoop");
    engine::Audio::Stop("CarEngine");
    engine::Audio::SetCategoryVolume("Music", 0.0f);
    engine::Audio::SetCategoryVolume("SFX", 1.0f);
    engine::Audio::FadeOutCategory("Sound", 0.25f);

    EXPECT_EQ(recorder->Played(), (std::vector<std::string>{"Click", "MessageIn", "GameplayLoop"}));
    EXPECT_EQ(recorder->Calls()[1], (testing_support::AudioRecorder::Call{"Play", "MessageIn", 1.0f, 0.25f, 0.0f}));
    EXPECT_EQ(recorder->CategoryVolume("Music"), 0.0f);
    EXPECT_EQ(recorder->CategoryVolume("SFX"), 1.0f);
    EXPECT_TRUE(recorder->IsFadedOut("Sound"));
}

TEST(SdlAudio, OpensTheDeviceOnlyWhenTheFirstSoundPlays) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    engine::SdlAudio audio;
    // Setting a volume must not count as a first sound, so the device is still closed on the next
    // line.
    audio.SetCategoryVolume("SFX", 0.5f);
    EXPECT_FALSE(audio.IsOpen());
    const engine::AudioHandle handle = audio.Play("Click", 1.0f, 0.0f, 0.0f);
    EXPECT_TRUE(audio.IsOpen());
    EXPECT_TRUE(handle.IsValid());
    audio.PlayMusic("GameplayLoop", 1.0f, 0.0f, 0.0f);
    audio.Stop("Click");
}

TEST(SdlAudio, WithoutADeviceEverythingIsSilentAndNothingFails) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    testing_support::LogCapture log;
    {
        engine::SdlAudio audio;
        EXPECT_FALSE(audio.Play("Click", 1.0f, 0.0f, 0.0f).IsValid());
        EXPECT_FALSE(audio.PlayMusic("GameplayLoop", 1.0f, 0.0f, 0.0f).IsValid());
        audio.FadeOutCategory("Music", 0.25f, 0.0f);
        audio.FadeInCategory("Music", 0.25f);
        EXPECT_TRUE(audio.IsSilent());
        EXPECT_FALSE(audio.IsOpen());
    }
    EXPECT_TRUE(log.Contains("No audio"));
}

TEST(SdlAudio, AnUnknownCategoryIsLoggedAndIgnored) {
    testing_support::LogCapture log;
    engine::SdlAudio audio;
    audio.SetCategoryVolume("Voice", 0.0f);
    audio.FadeOutCategory("Ambience", 1.0f, 0.0f);
    EXPECT_TRUE(log.Contains("Unknown audio category 'Voice'"));
}

}  // namespace
