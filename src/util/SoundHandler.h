#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "util/ISoundHandler.h"

// The sound layer's handler: the sources placed as children of its object, by child name, with
// the start volume each had in the scene, a global and an ambient volume, copies made when a
// sound plays over itself, and timed fades. Two platform components share it unchanged.
class SoundHandler : public ISoundHandler, public engine::Component {
public:
    void Init() override;
    void SetAmbientSound(const std::string& name) override;
    void ChangeVolumeAmbiantSound(float perc) override;
    AudioSource* PlaySound(const std::string& name) override;
    AudioSource* PlaySound(const std::string& name, float volume) override;
    AudioSource* PlaySoundWithDelay(const std::string& name, float delayInSeconds) override;
    AudioSource* LoopSound(const std::string& name) override;
    AudioSource* LoopSound(const std::string& name, float startTime) override;
    AudioSource* LoopSoundWithDelay(const std::string& name, float delayInSeconds) override;
    AudioSource* LoopSoundWithDelay(const std::string& name, float startTime, float delayInSeconds) override;
    void StopSound(const std::string& name) override;
    void StopSound(AudioSource& source) override;
    void StopAllSounds() override;
    void ChangeVolumeAll(float perc) override;
    void ChangeVolumeSound(const std::string& name, float perc, bool isAmbientSound) override;
    void ChangeVolumeSound(AudioSource& source, float perc, bool isAmbientSound) override;
    AudioSource* GetAudioSource(const std::string& name) override;
    float GetGlobalVolumeForSound(const std::string& name) const override;
    void FadeSound(const std::string& name, float volume, float time) override;
    void FadeSoundWithDelay(const std::string& name, float volume, float time, float delay) override;

    // The sources of a name (the scene's first, then the copies); empty for an unknown name.
    std::vector<AudioSource*> SourcesOf(const std::string& name) const;

    float globalVolume = 1.0f;
    float globalVolumeAmbient = 1.0f;
    std::map<std::string, std::vector<engine::Ref<AudioSource>>> sounds;
    std::map<std::string, float> soundStartVolumes;
    std::vector<std::string> ambientSound;

protected:
    SoundHandler() = default;

private:
    bool IsAmbient(const std::string& name) const;
    float StartVolume(const std::string& name) const;
    AudioSource* Start(const std::string& name, bool loop, float startTime, float delay);
};

class SoundHandlerAndroid : public engine::ComponentOf<SoundHandlerAndroid, SoundHandler> {};
class SoundHandlerIOS : public engine::ComponentOf<SoundHandlerIOS, SoundHandler> {};
