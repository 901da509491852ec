/*
 * Tells the player why a name was refused and closes on the button press. Both states open the
 * popup first and then set its texts; only the profane one moves the counter on.
 */
#include "ui/SubmitNamePopup.h"

#include <array>

#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "util/AudioIDs.h"

std::string SubmitNamePopup::ProfaneText(int id) {
    static constexpr std::array<const char*, 8> kTexts{
        "Your name is not suitable! Please enter a different one.",
        "Your name is not suitable! Please enter a different one.",
        "We did not know such words exist! Please enter a different name.",
        "Your name went straight on the naughty list! Please enter a different one.",
        "Computer says no. Please enter a different name.",
        "Do you sign letters to your mom with that name? Please enter a different one.",
        "Why can't we have fun? Please enter a different name.",
        "How about a name like Cryptomaniac3000? That could work.",
    };
    // Counter values start at 1, so 1 reads entry 0 and 8 reads entry 7; 0 or 9 gives an empty
    // text.
    if (id < 1 || id > static_cast<int>(kTexts.size())) return {};
    return kTexts[static_cast<std::size_t>(id - 1)];
}

void SubmitNamePopup::Open() {
    // The base's Show: the object goes active with the shared entrance.
    StandardPopup::Show();
}

void SubmitNamePopup::ShowProfaneState() {
    Open();
    const std::string text = ProfaneText(profaneTextId);
    // An empty line would blank the message, so the previous text stays instead.
    if (!text.empty() && infoText != nullptr) infoText->SetText(text);
    // Moves on after use: 7 becomes 8, and 8 goes back to 1.
    profaneTextId = profaneTextId >= 8 ? 1 : profaneTextId + 1;
    if (buttonText != nullptr) buttonText->SetText("OK");
}

void SubmitNamePopup::ShowBasicState() {
    Open();
    if (infoText != nullptr) infoText->SetText(basicText);
    if (buttonText != nullptr) buttonText->SetText("OK");
}

void SubmitNamePopup::OnYesPressed() {
    engine::Audio::Play(AudioIDs::click);
    Hide();
}
