#pragma once

#include <string>

class AudioSource;

// What the sound layer's handlers offer: sounds by name, with start volumes, a global and an
// ambient volume, overlapping copies and fades. The play operations return the source used, or
// null for an unknown name.
class ISoundHandler {
public:
    virtual ~ISoundHandler() = default;

    virtual void Init() = 0;
    virtual void SetAmbientSound(const std::string& name) = 0;
    virtual void ChangeVolumeAmbiantSound(float perc) = 0;
    virtual AudioSource* PlaySound(const std::string& name) = 0;
    virtual AudioSource* PlaySound(const std::string& name, float volume) = 0;
    virtual AudioSource* PlaySoundWithDelay(const std::string& name, float delayInSeconds) = 0;
    virtual AudioSource* LoopSound(const std::string& name) = 0;
    virtual AudioSource* LoopSound(const std::string& name, float startTime) = 0;
    virtual AudioSource* LoopSoundWithDelay(const std::string& name, float delayInSeconds) = 0;
    virtual AudioSource* LoopSoundWithDelay(const std::string& name, float startTime, float delayInSeconds) = 0;
    virtual void StopSound(const std::string& name) = 0;
    virtual void StopSound(AudioSource& source) = 0;
    virtual void StopAllSounds() = 0;
    virtual void ChangeVolumeAll(float perc) = 0;
    virtual void ChangeVolumeSound(const std::string& name, float perc, bool isAmbientSound) = 0;
    virtual void ChangeVolumeSound(AudioSource& source, float perc, bool isAmbientSound) = 0;
    virtual AudioSource* GetAudioSource(const std::string& name) = 0;
    virtual float GetGlobalVolumeForSound(const std::string& name) const = 0;
    virtual void FadeSound(const std::string& name, float volume, float time) = 0;
    virtual void FadeSoundWithDelay(const std::string& name, float volume, float time, float delay) = 0;

protected:
    ISoundHandler() = default;
    ISoundHandler(const ISoundHandler&) = default;
    ISoundHandler& operator=(const ISoundHandler&) = default;
};
