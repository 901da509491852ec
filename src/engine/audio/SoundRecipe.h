#pragma once

#include <string_view>
#include <vector>

namespace engine {

enum class Waveform { Sine, Triangle, Square, Noise };

// A sound the mixer synthesises: a run of notes of one length on one waveform, each with a
// short attack and a decay to silence, optionally sliding in pitch. A looping sound starts
// over at its end until it is stopped.
struct SoundRecipe {
    std::vector<float> notes{440.0f};  // Hz, played in turn
    float noteSeconds = 0.15f;
    Waveform waveform = Waveform::Sine;
    float attackSeconds = 0.005f;
    float sustain = 0.0f;        // level the decay settles at (0: dies away within the note)
    float pitchSlide = 1.0f;     // frequency factor reached by the end of each note
    float volume = 0.5f;
    bool loop = false;

    float Seconds() const { return noteSeconds * static_cast<float>(notes.size()); }
};

// A sound for a name nobody defined: a short blip whose pitch and shape follow from the name,
// so that different items still sound different.
SoundRecipe DefaultSoundFor(std::string_view name);

}  // namespace engine
