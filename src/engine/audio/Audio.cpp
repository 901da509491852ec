/*
 * Passes the static audio calls to a single process-wide back end. Backend() creates an SdlAudio
 * when none is set, and that instance then stays until Install replaces it.
 */
#include "engine/audio/Audio.h"

#include <utility>

#include "engine/audio/SdlAudio.h"

namespace engine {
namespace {

std::shared_ptr<IAudioBackend>& Installed() {
    static std::shared_ptr<IAudioBackend> backend;
    return backend;
}

}  // namespace

// The exchange hands the old back end, which may be null, to the caller; ScopedAudioBackend gives
// it back to Install at the end of its scope.
std::shared_ptr<IAudioBackend> Audio::Install(std::shared_ptr<IAudioBackend> backend) {
    return std::exchange(Installed(), std::move(backend));
}

// Reads the slot directly: going through Backend() would create the default and so always answer
// true.
bool Audio::HasBackend() { return Installed() != nullptr; }

IAudioBackend& Audio::Backend() {
    if (!Installed()) Installed() = std::make_shared<SdlAudio>();
    return *Installed();
}

AudioHandle Audio::Play(std::string_view item, float volume, float delaySeconds, float startSeconds) {
    return Backend().Play(item, volume, delaySeconds, startSeconds);
}

void Audio::Stop(std::string_view item) { Backend().Stop(item); }

AudioHandle Audio::PlayMusic(std::string_view item, float volume, float delaySeconds, float startSeconds) {
    return Backend().PlayMusic(item, volume, delaySeconds, startSeconds);
}

void Audio::SetCategoryVolume(std::string_view category, float volume) { Backend().SetCategoryVolume(category, volume); }

void Audio::FadeOutCategory(std::string_view category, float seconds, float delaySeconds) {
    Backend().FadeOutCategory(category, seconds, delaySeconds);
}

void Audio::FadeInCategory(std::string_view category, float seconds) { Backend().FadeInCategory(category, seconds); }

void Audio::Define(const std::string& item, const SoundRecipe& sound) { Backend().Define(item, sound); }

}  // namespace engine
