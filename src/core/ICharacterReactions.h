#pragma once

#include <string>

// The home avatar's comments as the game core and its managers trigger them. The avatar's
// handler implements it on the game core's object; a core without one (the economy's tests and
// benchmarks) simply stays quiet.
class ICharacterReactions {
public:
    enum class Reaction { Cash = 0, Gems = 1, GeneratorBoost = 2, GiftFiesta = 3 };

    virtual ~ICharacterReactions() = default;

    // A random line of the kind's table, at most one every few seconds.
    virtual void ShowCharacterReaction(Reaction kind) = 0;
    // The summary of a finished tap-value boost.
    virtual void ShowTapBoostReaction(int taps, double cash) = 0;
    // An event's own line; it waits while a main screen covers the home screen.
    virtual void ShowTextBubble(const std::string& text) = 0;
    virtual void ShowHypeUnlockReaction(int iconId) = 0;
    virtual void ShowResetReaction() = 0;

protected:
    ICharacterReactions() = default;
    ICharacterReactions(const ICharacterReactions&) = default;
    ICharacterReactions& operator=(const ICharacterReactions&) = default;
};
