#pragma once

#include <optional>
#include <string>

#include "core/ICharacterReactions.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "tutorial/CharacterReactions.h"

class Character;

// The home avatar's comments on good news, on the game core's object. The rules (tutorial
// gate, five-second throttle, the one queued line) are CharacterReactions; this component gives
// them the avatar, the clock, the random source and the question whether the home screen shows.
class CharacterHandler : public engine::ComponentOf<CharacterHandler>,
                         public ICharacterReactions,
                         public ICharacterBubble {
public:
    using CharacterReaction = CharacterReactions::Reaction;

    engine::Ref<Character> character;

    CharacterHandler() = default;
    CharacterHandler(const CharacterHandler& other)
        : ComponentOf(other), ICharacterReactions(), ICharacterBubble(), character(other.character) {}

    void ShowCharacterReaction(CharacterReaction kind) override { Reactions().ShowCharacterReaction(kind); }
    void ShowTapBoostReaction(int taps, double cash) override { Reactions().ShowTapBoostReaction(taps, cash); }
    void ShowTextBubble(const std::string& text) override { Reactions().ShowTextBubble(text); }
    void ShowFirstGeneratorReaction(int generatorId);
    void ShowCryptoUnlockReaction(int coinLevel);
    void ShowHypeUnlockReaction(int iconId) override { Reactions().ShowHypeUnlockReaction(iconId); }
    void ShowResetReaction() override { Reactions().ShowResetReaction(); }
    bool CanShowCharacter() { return Reactions().CanShowCharacter(); }
    // None of the Miners, Crypto and Hype tabs, the achievements and the shop is up.
    static bool IsGameplayVisible();
    const std::string& TextInQueue() { return Reactions().TextInQueue(); }

    // The handler of the running game, or null.
    static CharacterHandler* Current();

    void SwitchOn() override;
    void ShowText(const std::string& text, float delay, CharacterEmote emote) override;

protected:
    void Update() override;

private:
    CharacterReactions& Reactions();

    std::optional<CharacterReactions> reactions_;
};
