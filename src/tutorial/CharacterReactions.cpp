/*
 * Turns game events into speech on the avatar's bubble. Random reactions pass the tutorial and
 * time checks, then pick a line from their table; hype and reset lines go through ShowTextBubble,
 * which can park one text until Update finds the home screen visible. Whatever is shown stamps the
 * same time, so event lines also hold back random reactions.
 */
#include "tutorial/CharacterReactions.h"

#include <span>
#include <string_view>

#include "core/LargeNumberConverter.h"
#include "tutorial/CharacterLines.h"

namespace {

std::span<const std::string_view> TableOf(CharacterReactions::Reaction kind) {
    switch (kind) {
        case CharacterReactions::Reaction::Cash: return character_lines::Cash();
        case CharacterReactions::Reaction::Gems: return character_lines::Gems();
        case CharacterReactions::Reaction::GeneratorBoost: return character_lines::GeneratorBoost();
        case CharacterReactions::Reaction::GiftFiesta: return character_lines::GiftFiesta();
    }
    // A kind without a case gets an empty table, which Pick turns into an empty string.
    return {};
}

std::string Pick(engine::IRandomSource& random, std::span<const std::string_view> table) {
    if (table.empty()) return {};
    const int index = random.Range(0, static_cast<int>(table.size()));
    // An index outside the table falls back to the first line, so a source that returned 13 for 13
    // lines stays in bounds.
    if (index < 0 || index >= static_cast<int>(table.size())) return std::string(table.front());
    return std::string(table[static_cast<std::size_t>(index)]);
}

}  // namespace

CharacterReactions::CharacterReactions(const platform::IClock& clock, engine::IRandomSource& random,
                                       ICharacterBubble& bubble, Hooks hooks)
    : clock_(clock), random_(random), bubble_(bubble), hooks_(std::move(hooks)) {}

// A missing hook counts as not completed and keeps the avatar silent, whereas a missing visibility
// hook below counts as visible.
bool CharacterReactions::TutorialCompleted() const { return hooks_.tutorialCompleted && hooks_.tutorialCompleted(); }

bool CharacterReactions::GameplayVisible() const { return !hooks_.gameplayVisible || hooks_.gameplayVisible(); }

void CharacterReactions::Stamp() { lastShown_ = clock_.Uptime(); }

bool CharacterReactions::CanShowCharacter() const {
    if (!TutorialCompleted()) return false;
    if (!lastShown_) return true;
    // Strictly greater: at exactly 5.0 seconds the reaction is still held back.
    return (clock_.Uptime() - *lastShown_).TotalSeconds() > ThrottleSeconds;
}

void CharacterReactions::ShowCharacterReaction(Reaction kind) {
    if (!CanShowCharacter()) return;
    Stamp();
    bubble_.ShowText(Pick(random_, TableOf(kind)), SpeakDelay, CharacterEmote::Happy);
}

void CharacterReactions::ShowTapBoostReaction(int taps, double cash) {
    // No check comes first, so this summary appears even within the throttle time, yet it restarts
    // that time for random reactions.
    Stamp();
    const std::string text = "You tapped " + std::to_string(taps) + (taps == 1 ? " time and earned $" : " times and earned $") +
                             LargeNumberConverter::GetValueAndName(cash) + "!\n" +
                             Pick(random_, character_lines::TapBoost());
    bubble_.SwitchOn();
    // With zero taps the bubble is switched on but given no text.
    if (taps > 0) bubble_.ShowText(text, SpeakDelay, CharacterEmote::Happy);
}

void CharacterReactions::ShowTextBubble(const std::string& text) {
    if (!TutorialCompleted()) return;
    if (!GameplayVisible()) {
        // A newer text replaces the one already waiting.
        textInQueue_ = text;
        return;
    }
    textInQueue_.clear();
    Stamp();
    bubble_.SwitchOn();
    bubble_.ShowText(text, SpeakDelay, CharacterEmote::Happy);
}

void CharacterReactions::ShowHypeUnlockReaction(int iconId) {
    const auto table = character_lines::HypeUnlock();
    // The id comes from designer data: a negative one is as unknown as one past the table.
    if (iconId < 0 || iconId >= static_cast<int>(table.size())) return;
    ShowTextBubble(std::string(table[static_cast<std::size_t>(iconId)]));
}

void CharacterReactions::ShowResetReaction() { ShowTextBubble(Pick(random_, character_lines::Reset())); }

void CharacterReactions::Update() {
    if (textInQueue_.empty() || !GameplayVisible()) return;
    // The copy is needed because ShowTextBubble takes a reference and clears textInQueue_ before
    // showing the text.
    const std::string text = textInQueue_;
    ShowTextBubble(text);
}
