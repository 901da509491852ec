// The legacy sound layer over the audio toolkit: sources by name, overlapping copies, the two
// volumes and fades.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "util/AudioSource.h"
#include "util/SoundFader.h"
#include "util/SoundHandler.h"
#include "util/SoundManager.h"
#include "support/AudioRecorder.h"
#include "support/LogCapture.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// A sound object as a scene places it: both platform handlers and one source per child.
class SoundWorld : public ::testing::Test {
protected:
    SoundWorld() {
        engine::GameObject& object = engine::GameObject::Create("Sounds");
        object.SetActive(false);
        AddSource(object, "coins", 0.8f, 0.5f);
        AddSource(object, "menu_music", 0.6f, 10.0f);
        AddSource(object, "star1", 1.0f, 0.5f);
        object.AddComponent<SoundHandlerAndroid>();
        object.AddComponent<SoundHandlerIOS>();
        manager = object.AddComponent<SoundManager>();
        object.SetActive(true);
    }
    static void AddSource(engine::GameObject& parent, const char* name, float volume, float length) {
        AudioSource& source = engine::GameObject::Create(name, &parent).AddComponent<AudioSource>();
        source.volume = volume;
        source.length = length;
    }
    SoundHandler& Handler() { return *manager->gameObject().GetComponent<SoundHandlerIOS>(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
    }

    engine::Engine world;
    std::shared_ptr<testing_support::AudioRecorder> audio = std::make_shared<testing_support::AudioRecorder>();
    engine::ScopedAudioBackend installed{audio};
    engine::Ref<SoundManager> manager;
};

TEST_F(SoundWorld, TheManagerKeepsTheIosHandlerAndTheFourAmbientSounds) {
    Frames(1);
    EXPECT_EQ(manager->gameObject().GetComponent<SoundHandlerAndroid>(), nullptr);
    ASSERT_NE(manager->soundHandler.Get(), nullptr);
    EXPECT_EQ(manager->ambientSounds,
              (std::vector<std::string>{"raceTrackAmbient", "menu_music", "store_loop", "store_loop_end"}));
    EXPECT_EQ(SoundManager::instance(), manager.Get());
    // A second manager (a reloaded scene's) removes its own object.
    engine::GameObject& copy = engine::GameObject::Create("MoreSounds");
    const engine::Ref<engine::GameObject> second = copy;
    copy.AddComponent<SoundHandlerIOS>();
    copy.AddComponent<SoundManager>();
    Frames(1);
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_EQ(SoundManager::instance(), manager.Get());
}

TEST_F(SoundWorld, ThreeOverlappingPlaysUseTheScenesSourceAndTwoCopies) {
    AudioSource* first = manager->PlaySound(SoundManager::snd_coins);
    AudioSource* second = manager->PlaySound(SoundManager::snd_coins);
    AudioSource* third = manager->PlaySound(SoundManager::snd_coins);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(Handler().SourcesOf("coins"), (std::vector<AudioSource*>{first, second, third}));
    EXPECT_EQ(second->gameObject().Name(), "coins");
    EXPECT_EQ(audio->Played(), (std::vector<std::string>{"coins", "coins", "coins"}));
    // Once they ended, the next play reuses the first source.
    Frames(40);
    EXPECT_EQ(manager->PlaySound(SoundManager::snd_coins), first);
    EXPECT_EQ(Handler().SourcesOf("coins").size(), 3u);
}

// The global volume enters once as the new global and once more as the change, so 0.8 x 0.5 x
// 0.5; an ambient sound keeps its volume.
TEST_F(SoundWorld, ChangeVolumeAllSquaresThePercentageAndSparesAmbientSounds) {
    AudioSource* music = manager->LoopSound(SoundManager::snd_menu_music);
    manager->ChangeVolumeAll(0.5f);
    EXPECT_FLOAT_EQ(Handler().SourcesOf("coins").front()->volume, 0.2f);
    EXPECT_FLOAT_EQ(music->volume, 0.6f);
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(manager->PlaySound(SoundManager::snd_star1)->volume, 0.5f);
    EXPECT_FLOAT_EQ(manager->GetGlobalVolumeForSound("star1"), 0.5f);
    EXPECT_FLOAT_EQ(manager->GetGlobalVolumeForSound("menu_music"), 1.0f);
}

TEST_F(SoundWorld, AnUnknownNameLogsAndPlaysNothing) {
    testing_support::LogCapture log;
    EXPECT_EQ(manager->PlaySound("thunder"), nullptr);
    EXPECT_TRUE(audio->Played().empty());
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().text, "Sound for key thunder not found!");
}

// A fade to 1 over 2 s starts from silence, rises with time and ends at the start volume x the
// global volume, when the fader is gone.
TEST_F(SoundWorld, AFadeRisesFromSilenceToItsTargetAndRemovesItself) {
    AudioSource* music = manager->LoopSound(SoundManager::snd_menu_music);
    manager->FadeSound(SoundManager::snd_menu_music, 1.0f, 2.0f);
    Frames(2);
    EXPECT_LT(music->volume, 0.02f);
    Frames(58);
    EXPECT_NEAR(music->volume, 0.6f * 0.5f, 0.02f);
    Frames(70);
    EXPECT_FLOAT_EQ(music->volume, 0.6f);
    EXPECT_EQ(music->gameObject().GetComponent<SoundFader>(), nullptr);
}

}  // namespace
