#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

// The desktop's rewarded video on screen: while the local ad service plays one, a full-screen
// cover with a countdown; once it has run, a close button. Shows nothing for any other service.
class AdVideoOverlay : public engine::ComponentOf<AdVideoOverlay> {
public:
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::ui::Text> countdownText;
    engine::Ref<engine::GameObject> closeButton;

    void Update() override;
    void CloseButtonPressed();
};
