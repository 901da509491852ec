#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"

namespace engine::ui {
class Text;
}

// The home quest strip: a small panel at the side of the home screen with what remains of the
// quest. Tapping it opens the quest popup. A done quest raises the bar's "Quest" icon; during the
// first-run tutorial it opens the popup by itself instead.
class QuestProgressUI : public engine::ComponentOf<QuestProgressUI> {
public:
    engine::Ref<engine::ui::Text> questProgressText;
    engine::Ref<engine::GameObject> headline;
    engine::Ref<engine::GameObject> holder;
    bool questDone = false;
    bool questPopupIsOpening = false;
    float holderStartPosX = 0;

    void SetQuestProgress(const std::string& progress, const std::string& percentage, bool done);
    void Show();
    void Hide();
    // Bound to the strip's button.
    void HitAreaPressed();

protected:
    void Start() override;

private:
    void SlideTo(float x);
    // The holder's local x when slid out.
    float HiddenX() const;
    engine::Coroutine OpenQuestPopupSoon();
};
