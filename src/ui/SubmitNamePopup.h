#pragma once

#include <string>

#include "engine/Ref.h"
#include "ui/StandardPopup.h"

namespace engine::ui {
class Text;
}

// Why a new display name was refused: a rude word (a rotating line of eight) or any other failure.
class SubmitNamePopup : public engine::ComponentOf<SubmitNamePopup, StandardPopup> {
public:
    static constexpr const char* basicText = "Your name could not be changed. Please try again.";
    // The refusal line for a counter value 1 to 8; empty outside.
    static std::string ProfaneText(int id);

    engine::Ref<engine::ui::Text> infoText;
    engine::Ref<engine::ui::Text> buttonText;
    // Not stored: the rotation restarts with the scene.
    int profaneTextId = 1;

    void ShowProfaneState();
    void ShowBasicState();
    void OnYesPressed();

private:
    void Open();
};
