#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/ICharacterReactions.h"
#include "engine/Random.h"
#include "platform/Clock.h"
#include "platform/TimeSpan.h"

enum class CharacterEmote { Neutral = 0, Happy = 1, Wink = 2 };

// The home avatar's speech bubble as the reactions see it.
class ICharacterBubble {
public:
    virtual ~ICharacterBubble() = default;
    virtual void SwitchOn() = 0;
    virtual void ShowText(const std::string& text, float delay, CharacterEmote emote) = 0;

protected:
    ICharacterBubble() = default;
};

// Decides whether and when the home avatar comments on good news: nothing before the first-run
// tutorial is complete, random reactions at most one per five seconds, and event lines held
// back (one at a time) while a main screen covers the home screen.
class CharacterReactions {
public:
    using Reaction = ICharacterReactions::Reaction;

    struct Hooks {
        std::function<bool()> tutorialCompleted;
        std::function<bool()> gameplayVisible;
    };

    static constexpr double ThrottleSeconds = 5.0;
    static constexpr float SpeakDelay = 1.0f;

    // The throttle reads the clock's uptime: a player moving the device clock neither silences
    // the avatar for hours nor lifts the throttle.
    CharacterReactions(const platform::IClock& clock, engine::IRandomSource& random, ICharacterBubble& bubble,
                       Hooks hooks);

    void ShowCharacterReaction(Reaction kind);
    void ShowTapBoostReaction(int taps, double cash);
    void ShowTextBubble(const std::string& text);
    void ShowHypeUnlockReaction(int iconId);
    void ShowResetReaction();
    bool CanShowCharacter() const;
    // Once a frame: says the waiting line when the home screen is visible again.
    void Update();

    const std::string& TextInQueue() const { return textInQueue_; }

private:
    bool TutorialCompleted() const;
    bool GameplayVisible() const;
    void Stamp();

    const platform::IClock& clock_;
    engine::IRandomSource& random_;
    ICharacterBubble& bubble_;
    Hooks hooks_;
    std::string textInQueue_;
    std::optional<platform::TimeSpan> lastShown_;
};
