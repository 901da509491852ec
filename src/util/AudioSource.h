#pragma once

#include <string>

#include "engine/Component.h"

// One placed sound: an item of the audio toolkit with its own volume, loop flag and start
// position, which knows whether it is still playing. The toolkit plays an item to its end and
// cannot reach a sound already playing, so a volume set while a sound plays applies from its
// next play, and a stop ends every playing instance of the item.
class AudioSource : public engine::ComponentOf<AudioSource> {
public:
    AudioSource() = default;
    // A copy (a sound played over itself) starts silent.
    AudioSource(const AudioSource& other)
        : engine::ComponentOf<AudioSource>(other), clip(other.clip), volume(other.volume), loop(other.loop),
          time(other.time), length(other.length) {}
    AudioSource& operator=(const AudioSource&) = delete;

    std::string clip;       // the toolkit's item; the object's name when empty
    float volume = 1.0f;
    bool loop = false;
    float time = 0.0f;      // seconds into the item where the next play starts
    float length = 1.0f;    // seconds one play of a one-shot lasts

    void Play() { PlayDelayed(0.0f); }
    void PlayDelayed(float delaySeconds);
    void Stop();
    bool IsPlaying() const { return playing_; }
    const std::string& Clip() const;

protected:
    void Update() override;

private:
    bool playing_ = false;
    float remaining_ = 0.0f;  // real seconds until a one-shot ends
};
