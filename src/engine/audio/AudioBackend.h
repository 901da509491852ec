#pragma once

#include <string>
#include <string_view>

#include "engine/audio/SoundRecipe.h"

namespace engine {

// What a play returns; the game may ignore it. 0 means nothing plays.
struct AudioHandle {
    int id = 0;
    bool IsValid() const { return id != 0; }
};

// Where the audio toolkit's calls go: a device mixer, or a silent stand-in for headless runs
// and tests. Categories are "Music" and "SFX"; "Sound" names the SFX category in fades. An
// unknown category is logged and ignored.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // Gives an item its sound (its category follows from how it is played).
    virtual void Define(const std::string& item, const SoundRecipe& sound) = 0;
    // A one-shot (or an item's loop) in "SFX", after delaySeconds, from startSeconds into it.
    virtual AudioHandle Play(std::string_view item, float volume, float delaySeconds, float startSeconds) = 0;
    // Ends every playing instance of the item.
    virtual void Stop(std::string_view item) = 0;
    // The item as the looping background music in "Music", replacing what played there.
    virtual AudioHandle PlayMusic(std::string_view item, float volume, float delaySeconds, float startSeconds) = 0;
    virtual void SetCategoryVolume(std::string_view category, float volume) = 0;
    // Takes the category down to silence over seconds, after delaySeconds; a fade in brings it back.
    virtual void FadeOutCategory(std::string_view category, float seconds, float delaySeconds) = 0;
    virtual void FadeInCategory(std::string_view category, float seconds) = 0;
};

}  // namespace engine
