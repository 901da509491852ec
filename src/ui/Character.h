#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "tutorial/CharacterReactions.h"

namespace engine::ui {
class Text;
}
class CharacterController;

// The small avatar on the home screen and its speech bubble: a line shows for six seconds with
// a face, then the bubble shrinks away and the face turns neutral again.
class Character : public engine::ComponentOf<Character>, public ICharacterBubble {
public:
    using Emote = CharacterEmote;
    static constexpr float SpeakSeconds = 6.0f;

    engine::Ref<engine::GameObject> bubble;
    engine::Ref<engine::ui::Text> bubbleText;
    engine::Ref<CharacterController> characterController;

    void UpdateLooks();
    void ShowText(const std::string& text, float delay, CharacterEmote emote) override;
    void SwitchOn() override;
    void Hide(float delay);
    // Switches off every object of the list.
    static void DisableAll(const std::vector<engine::Ref<engine::GameObject>>& objects);

protected:
    void Start() override;

private:
    engine::Coroutine ChangeFace(float delay, CharacterEmote emote);
    engine::CoroutineHandle emoteEnumerator;
};
