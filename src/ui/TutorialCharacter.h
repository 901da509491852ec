#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "tutorial/CharacterReactions.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class CharacterController;

// The large figure of the player's avatar that says every scripted text, with a speech bubble
// and an optional dimming fader. It never waits for the player: a second after each text it
// raises OnAnimatedIn, and the tutorial turns that into its tap-to-continue surface.
class TutorialCharacter : public engine::ComponentOf<TutorialCharacter> {
public:
    static constexpr float AnimatedInSeconds = 1.0f;
    static constexpr float LabelDelay = 2.0f;
    static constexpr float SwitchOffSeconds = 1.0f;

    static engine::StaticEvent<> OnAnimatedIn;
    engine::Event<> OnHidden;

    engine::Ref<engine::GameObject> character;
    engine::Ref<CharacterController> characterController;
    engine::Ref<engine::GameObject> bubble;
    engine::Ref<engine::ui::Text> bubbleText;
    engine::Ref<engine::GameObject> tapToContinueLabel;
    engine::Ref<engine::GameObject> fader;
    engine::Ref<CharacterController> miniCharacter;

    void Show(const std::string& text, bool showTapToHoldLabel, CharacterEmote emote);
    void ShowWithFader(const std::string& text, bool showTapToHoldLabel, CharacterEmote emote, float alpha);
    void ShowText(const std::string& text, bool showTapToHoldLabel, CharacterEmote emote);
    void ShowFader(float alpha);
    void HideFader();
    void Hide();
    void HideBubble();
    void UpdateLooks();

    bool IsUp() const;
    const std::string& Text() const { return text_; }

private:
    engine::Coroutine RaiseAnimatedIn();
    engine::Coroutine SwitchOff();

    engine::CoroutineHandle hideEnumerator;
    engine::CoroutineHandle animatedIn_;
    std::string text_;
};

namespace Tutorial {

// Locks or hooks every button on an active object except the named ones, for the tutorials
// that let the player press only one thing.
class TutorialUtils {
public:
    struct ButtonWithPreviousState {
        engine::Ref<engine::ui::Button> Button;
        bool PreviousState = true;
    };

    // The caller puts each button back to its recorded state when its step ends.
    static std::vector<ButtonWithPreviousState> DisableAllButtonsExcept(const std::vector<std::string>& exceptionNames);
    static void Restore(const std::vector<ButtonWithPreviousState>& records);
    // Returns the listener ids, one per hooked button, for the matching remove.
    static std::vector<std::pair<engine::Ref<engine::ui::Button>, engine::ListenerId>> AddClickEventToAllButtonsExcept(
        const std::function<void()>& action, const std::vector<std::string>& exceptionNames);
    static void RemoveClickEventFromAllButtonsExcept(
        const std::vector<std::pair<engine::Ref<engine::ui::Button>, engine::ListenerId>>& hooks);
};

}  // namespace Tutorial
