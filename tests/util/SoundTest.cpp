/*
 * Checks the sound names, the bank of generated sounds and two animation helpers. A scoped
 * recorder stands in for audio output and scripted random numbers replace real ones, so results
 * are exact. Both have to be in place before the code under test runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Animator.h"
#include "support/AudioRecorder.h"
#include "support/ScriptedRandom.h"
#include "util/AnimationRandomStart.h"
#include "util/AnimationSoundHandler.h"
#include "util/AudioIDs.h"
#include "util/SoundBank.h"

namespace {

using SoundID = AnimationSoundHandler::SoundID;

TEST(AudioIDs, AliasesNameTheSameItem) {
    EXPECT_EQ(AudioIDs::questComplete, "NewCoinUnlock");
    EXPECT_EQ(AudioIDs::questComplete, AudioIDs::newCoinUnlock);
    // The list holds pointers so that the loop compares the constants themselves without copying
    // strings.
    for (const std::string* alias : {&AudioIDs::productionUpgradeBoost, &AudioIDs::tapFastBoost, &AudioIDs::adBoost}) {
        EXPECT_EQ(*alias, "ProductionUpgradeBoost");
    }
    EXPECT_EQ(AudioIDs::deny, "NotEnoughGems");
    EXPECT_EQ(AudioIDs::notEnoughGems, "NotEnoughGems");
    EXPECT_EQ(AudioIDs::click, "Click");
    EXPECT_EQ(AudioIDs::bigOpenPre, "BigOpenPre");
}

TEST(SoundBank, GivesEachOfTheFortySevenItemsItsOwnSound) {
    std::set<std::string> names;
    // Sets drop duplicates, so two items with the same notes and waveform would bring the count
    // below 47. A shared name would do the same in the other set.
    std::set<std::pair<std::vector<float>, int>> sounds;
    for (const SoundBank::Item& item : SoundBank::Items()) {
        names.insert(item.name);
        sounds.insert({item.sound.notes, static_cast<int>(item.sound.waveform)});
    }
    EXPECT_EQ(names.size(), 47u);
    EXPECT_EQ(sounds.size(), 47u);
    for (const std::string* id : {&AudioIDs::click, &AudioIDs::gameplayLoop, &AudioIDs::carEngine, &AudioIDs::deny,
                                  &AudioIDs::openBoxBig, &AudioIDs::messageOut}) {
        EXPECT_EQ(names.count(*id), 1u) << *id;
    }
    const auto music = std::find_if(SoundBank::Items().begin(), SoundBank::Items().end(),
                                    [](const auto& item) { return item.name == AudioIDs::gameplayLoop; });
    EXPECT_TRUE(music->sound.loop);

    testing_support::ScopedAudioRecorder recorder;
    SoundBank::DefineAll();
    EXPECT_EQ(recorder->Calls().size(), 47u);
}

TEST(AnimationSoundHandler, PlaysTheItemOfEachIdAndNothingOutsideThem) {
    engine::Engine world;
    testing_support::ScopedAudioRecorder recorder;
    auto& handler = engine::GameObject::Create("Anim").AddComponent<AnimationSoundHandler>();
    // Seven ids are tried but five names are expected, so two ids must play nothing and must not
    // disturb the order of the rest.
    for (int id = -1; id <= 5; ++id) handler.PlaySound(static_cast<SoundID>(id));
    EXPECT_EQ(recorder->Played(),
              (std::vector<std::string>{"NewItem", "NewCoinUnlock", "MinerUnlock", "CardFlip", "CardDrop"}));
}

TEST(AnimationRandomStart, StartsTheNamedStateAtARandomPoint) {
    engine::Engine world;
    testing_support::ScopedRandom random;
    // Queued before the object is activated, because activation draws the starting point.
    random->PushFloats({0.75f});
    auto controller = std::make_shared<engine::ui::AnimatorController>();
    engine::ui::AnimatorState idle;
    // A length other than 1 tells a fraction from seconds: 0.75 of this clip is 1.5 s, and the
    // test expects the fraction.
    idle.clip.length = 2.0f;
    idle.clip.loop = true;
    controller->states["Idle"] = idle;
    controller->states["Other"] = idle;
    // The default differs from the requested state, so finding "Idle" proves that the component
    // started it.
    controller->defaultState = "Other";

    engine::GameObject& templ = engine::GameObject::Create("Coin");
    templ.SetActive(false);
    templ.AddComponent<engine::ui::Animator>().SetController(controller);
    templ.AddComponent<AnimationRandomStart>().animName = "Idle";
    templ.SetActive(true);

    const auto* animator = templ.GetComponent<engine::ui::Animator>();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_NEAR(animator->NormalizedTime(), 0.75f, 1e-5f);
}

}  // namespace
