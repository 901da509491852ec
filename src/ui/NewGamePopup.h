#pragma once

#include "engine/Ref.h"
#include "ui/StandardPopup.h"

// The choice between continuing the cloud game and keeping the local one. Keeping the local one
// overwrites the cloud copy, so that answer asks for a confirmation first. The scene decides
// when the popup shows; the game only answers its buttons.
class NewGamePopup : public engine::ComponentOf<NewGamePopup, StandardPopup> {
public:
    // The confirmation panel of the new-game answer, inside the popup.
    engine::Ref<engine::GameObject> confirmation;

    void ContinueButtonPressed();
    // Asks first; the local game is kept only on ConfirmNewGamePressed.
    void NewGameButtonPressed();
    void ConfirmNewGamePressed();
    void CancelNewGamePressed();

protected:
    void OnEnable() override;
};
