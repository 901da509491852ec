#pragma once

#include "ui/StandardPopup.h"

// The tutorial's one question whether the game may send return-to-game notifications. Any
// answer, and closing it, lets the tutorial go on.
class NotificationsPopup : public engine::ComponentOf<NotificationsPopup, StandardPopup> {
public:
    // Opens over a fully dark backdrop at once, not a fade.
    void Show() override;
    void Hide() override;
    void OnYesPressed();
    void OnNoPressed();
};
