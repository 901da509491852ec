#pragma once

#include <vector>

#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"
#include "ui/StandardPopup.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// Announces a tap-value boost: the player starts it (banner, navigation hidden, taps counted)
// or declines it when declining is allowed. Both answers wait out the first half second, so a
// tap meant for the coin cannot answer by accident.
class TapValuePopup : public engine::ComponentOf<TapValuePopup, StandardPopup> {
public:
    using StandardPopup::Show;
    void Show(int value, float timeInSeconds, int myLevel, bool disableDecline);
    void StartButtonPressed();
    void DeclineButtonPressed();
    void SetupDeclineButton(bool active);
    // The back key declines when declining is allowed; otherwise it leaves the offer up, since a
    // popup closed without an answer would leave the boost pending for good.
    void OnCloseButtonPressed() override;

    engine::Ref<engine::ui::Text> headlineText;
    engine::Ref<engine::ui::Text> bodyText;
    engine::Ref<engine::ui::Image> tapBoostIcon;
    std::vector<engine::ui::Sprite> tapBoostIcons;
    engine::Ref<engine::ui::Button> declineButton;
    engine::Ref<engine::ui::Text> declineButtonText;
    int multiplier = 0;
    float time = 0;
    int level = 0;
    bool canBeClosed = false;

protected:
    // A back key held through the lock asks every frame: it clicks once per hold.
    void LateUpdate() override;

private:
    engine::Coroutine UnlockAnswers();
    bool declineAllowed_ = true;
    bool lockedBackClicked_ = false;
};
