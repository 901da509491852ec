#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

// The base of every modal popup: shown by activating its object with the shared entrance
// animation, hidden by deactivating it, announcing the close through OnClose. While the back
// key is held, an open popup closes itself after the frame's updates; a derived popup that
// declares its own LateUpdate replaces that handling.
class StandardPopup : public engine::ComponentOf<StandardPopup> {
public:
    StandardPopup() = default;
    StandardPopup(const StandardPopup&) = default;

    // Scene references: the dark backdrop and the popup's body.
    engine::Ref<engine::GameObject> fader;
    engine::Ref<engine::GameObject> holder;
    engine::Event<> OnClose;

    virtual void Show();
    // Listeners of OnClose run while the popup is still active.
    virtual void Hide();
    virtual void OnCloseButtonPressed();

    bool IsOpen() const;

protected:
    void LateUpdate() override;
};
