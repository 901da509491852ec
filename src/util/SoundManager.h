/*
 * Gives callers the name constants and the request methods that accept them, reached through
 * instance(). The methods share two pieces of state, the handler and the list of ambient names,
 * and both are set up in Awake. A method that returns an AudioSource pointer gives null when there
 * is no handler, so check the result before using it. A name cannot always be derived from its
 * constant: snd_race_ambient is "raceTrackAmbient" and snd_galloping1 is "horse_galloping1".
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "engine/Ref.h"
#include "util/ISoundHandler.h"

// The persistent entry point of the sound layer (nothing in the game calls it: the game's sounds
// go through the audio toolkit and AudioIDs). It keeps the first instance across scene loads
// and forwards every request to the platform's handler on its object.
class SoundManager : public engine::ComponentOf<SoundManager> {
public:
    // Shared by instance() and Awake: whichever runs first fills it, and a manager that finds
    // another one here in Awake destroys its own object.
    static engine::EngineStatic<engine::Ref<SoundManager>> _instance;
    // The stored instance, else the first one of the loaded scenes (then stored); null when none.
    static SoundManager* instance();

    // The sound names, each its own name without "snd_" except where noted.
    inline static const std::string snd_button1 = "button1", snd_card_error = "card_error",
                                     snd_card_solve = "card_solve", snd_coins = "coins", snd_deal = "deal",
                                     snd_refill = "refill", snd_horseshoe3 = "horseshoe3",
                                     snd_end_round_good = "end_round_good", snd_powerup = "powerup",
                                     snd_round_start = "round_start", snd_horse_sound3 = "horse_sound3",
                                     snd_medal1 = "medal1", snd_horse_sound1 = "horse_sound1",
                                     snd_end_round_bad = "end_round_bad", snd_star1 = "star1", snd_unlock1 = "unlock1",
                                     snd_horse_sound2 = "horse_sound2", snd_horseshoe2 = "horseshoe2",
                                     snd_horseshoe1 = "horseshoe1", snd_horseshoe4 = "horseshoe4", snd_bomb = "bomb",
                                     snd_streak_card1 = "streak_card1", snd_streak_card2 = "streak_card2",
                                     snd_streak_card3 = "streak_card3", snd_streak_card4 = "streak_card4",
                                     snd_streak_card5 = "streak_card5", snd_streak_card6 = "streak_card6",
                                     snd_streak_card7 = "streak_card7", snd_streak_card8 = "streak_card8",
                                     snd_streak_card9 = "streak_card9", snd_streak_card10 = "streak_card10",
                                     snd_streak_card11 = "streak_card11", snd_streak_card12 = "streak_card12",
                                     snd_firstcall = "firstcall", snd_crowd_good_small = "crowd_good_small",
                                     snd_crowd_good_large = "crowd_good_large", snd_race_ambient = "raceTrackAmbient",
                                     snd_GetStar1 = "GetStar1", snd_GetStar2 = "GetStar2", snd_GetStar3 = "GetStar3",
                                     snd_menu_music = "menu_music", snd_loose = "loose", snd_win = "win",
                                     snd_gameover_no_medal = "gameover_no_medal",
                                     snd_gameover_medal = "gameover_medal", snd_coin_single = "coin_single",
                                     snd_card_flick = "card_flick", snd_store_loop = "store_loop",
                                     snd_store_loop_end = "store_loop_end", snd_fireworks1 = "fireworks1",
                                     snd_fireworks2 = "fireworks2", snd_purchaseCompleted = "purchaseCompleted",
                                     snd_galloping1 = "horse_galloping1", snd_galloping2 = "horse_galloping2",
                                     snd_galloping3 = "horse_galloping3", snd_card_missed = "card_missed",
                                     snd_crowd_bad_large = "crowd_bad_large", snd_crowd_bad_small = "crowd_bad_small",
                                     snd_horseshoe_clank = "horseshoe_clank";

    // Null until Awake finds a SoundHandlerIOS on this object, and still null afterwards if there
    // is none. It is typed as the interface, so the forwarding methods do not depend on the
    // concrete handler.
    engine::Ref<ISoundHandler> soundHandler;
    // Names in the order they were added, duplicates included; no method here removes one. Lookups
    // scan from the front, which is cheap for the four names Awake adds.
    std::vector<std::string> ambientSounds;

    // Updates this list and the handler together. A name pushed straight into ambientSounds would
    // be ambient here but unknown to the handler.
    void SetAmbientSound(const std::string& name);
    // An exact, case-sensitive match on the constant's value: after a full Awake "menu_music" is
    // found, "snd_menu_music" is not.
    bool IsAmbientSound(const std::string& name) const;
    // Gives 1.0 without a handler, so a caller that multiplies by it keeps its own volume.
    float GetGlobalVolumeForSound(const std::string& name) const;
    // The handler's method has the same spelling, so a rename has to cover both.
    void ChangeVolumeAmbiantSound(float perc);
    AudioSource* PlaySound(const std::string& name);
    // The second argument changes meaning between calls: a volume here, a start time in LoopSound,
    // a delay in the WithDelay forms. All are floats, so the compiler cannot catch a mix-up.
    AudioSource* PlaySound(const std::string& name, float volume);
    AudioSource* PlaySoundWithDelay(const std::string& name, float delayInSeconds);
    AudioSource* LoopSound(const std::string& name);
    AudioSource* LoopSound(const std::string& name, float startTime);
    AudioSource* LoopSoundWithDelay(const std::string& name, float delayInSeconds);
    // The start time comes before the delay here. (name, 2.0f) passes a delay of 2 to the overload
    // above, while (name, 2.0f, 0.5f) passes a start time of 2 and a delay of 0.5.
    AudioSource* LoopSoundWithDelay(const std::string& name, float startTime, float delayInSeconds);
    void StopSound(const std::string& name);
    // Takes a reference, so a pointer returned by PlaySound or LoopSound needs a null check before
    // it is dereferenced for this call.
    void StopSound(AudioSource& source);
    void StopAllSounds();
    void ChangeVolumeAll(float perc);
    // The ambient flag comes from this manager's own list (by name, or by the source's name).
    void ChangeVolumeSound(const std::string& name, float perc);
    void ChangeVolumeSound(AudioSource& source, float perc);
    AudioSource* GetAudioSource(const std::string& name);
    // Unlike ChangeVolumeSound, the fades pass no ambient flag to the handler.
    void FadeSound(const std::string& name, float volume, float time);
    void FadeSoundWithDelay(const std::string& name, float volume, float time, float delay);

protected:
    // Settles which instance survives before it looks for handlers, so a duplicate never calls
    // Init.
    void Awake() override;
};
