/*
 * Turns an animation event's numeric id into an audio item name and plays it, staying silent when
 * the id maps to nothing.
 */
#include "util/AnimationSoundHandler.h"

#include "engine/audio/Audio.h"
#include "util/AudioIDs.h"

std::string AnimationSoundHandler::ItemFor(SoundID soundID) {
    switch (soundID) {
        case SoundID::newItem: return AudioIDs::newItem;
        case SoundID::newCoinUnlock: return AudioIDs::newCoinUnlock;
        case SoundID::minerUnlock: return AudioIDs::minerUnlock;
        case SoundID::cardFlip: return AudioIDs::cardFlip;
        case SoundID::cardDrop: return AudioIDs::cardDrop;
    }
    // Reached when an integer cast to SoundID matches no case.
    return {};
}

void AnimationSoundHandler::PlaySound(SoundID soundID) {
    const std::string item = ItemFor(soundID);
    if (!item.empty()) engine::Audio::Play(item);
}
