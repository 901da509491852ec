/*
 * Shows quest progress on a strip that slides in and out, and opens the quest popup through the
 * game's UI hub. SetQuestProgress writes the progress text or reports completion, which raises a
 * home message once the tutorial is over and opens the popup after a delay during it. Start
 * records the holder's resting x, from which both slide targets derive.
 */
#include "ui/QuestProgressUI.h"

#include <algorithm>

#include "core/GameCore.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "rewards/MessageManager.h"
#include "ui/GameUIManager.h"
#include "ui/QuestUIManager.h"
#include "ui/TutorialManager.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

namespace {

constexpr float kSlideDistance = 350.0f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kPopupDelay = 0.5f;

// Null when either the hub or its quest popup is absent, so callers test a single pointer.
QuestUIManager* QuestPopup() {
    const GameUIManager* hub = GameUIManager::Of(GameCore::instance);
    return hub != nullptr ? hub->questUI : nullptr;
}

}  // namespace

void QuestProgressUI::Start() {
    // The holder must be at its resting place here: if it were already slid out, Hide would
    // measure its distance from there.
    if (holder != nullptr) holderStartPosX = holder->transform().LocalPosition().x;
}

void QuestProgressUI::SetQuestProgress(const std::string& progress, const std::string& /*percentage*/, bool done) {
    if (!done) {
        ui_refs::SetText(questProgressText, progress);
        MessageManager::HideMessage(HomeMessageType::Quest);
        return;
    }
    ui_refs::SetText(questProgressText, "Complete!");
    if (TutorialManager::tutorialCompleted) {
        MessageManager::ShowMessage(HomeMessageType::Quest);
        return;
    }
    // The flag lets repeated completion reports during the delay start only one opening. While the
    // strip is detached or inactive nothing starts and the flag stays clear, so a later report can
    // still open the popup.
    if (!questPopupIsOpening && ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy()) {
        questPopupIsOpening = true;
        StartCoroutine(OpenQuestPopupSoon());
    }
}

engine::Coroutine QuestProgressUI::OpenQuestPopupSoon() {
    co_await engine::WaitForSeconds(kPopupDelay);
    if (QuestUIManager* popup = QuestPopup()) popup->Show();
    questPopupIsOpening = false;
}

void QuestProgressUI::SlideTo(float x) {
    if (holder == nullptr) return;
    // Only x is retargeted; y and z keep their current values.
    const engine::Vector3 at = holder->transform().LocalPosition();
    VyTween::MoveTo(*holder, VyTweenObject(x, at.y, at.z, kSlideSeconds, 0, VyTween::EaseType_easeOutQuad, true, false));
}

void QuestProgressUI::Show() { SlideTo(holderStartPosX); }

void QuestProgressUI::Hide() { SlideTo(HiddenX()); }

float QuestProgressUI::HiddenX() const {
    const float slid = holderStartPosX - kSlideDistance;
    const engine::RectTransform* strip = holder != nullptr ? holder->GetComponent<engine::RectTransform>() : nullptr;
    const engine::RectTransform* own = gameObject().GetComponent<engine::RectTransform>();
    if (strip == nullptr || own == nullptr) return slid;
    // A strip wider than the slide would stay half on screen (over a hidden nav bar's place,
    // during a gift fiesta): it goes at least far enough for its right edge to pass the left
    // edge of the screen the home layer spans.
    const engine::GameObject* above = gameObject().transform().Parent() != nullptr ? &gameObject().transform().Parent()->gameObject() : nullptr;
    const engine::RectTransform* parent = above != nullptr ? above->GetComponent<engine::RectTransform>() : nullptr;
    const float ownLeftInParent = transform().LocalPosition().x + own->GetRect().x;
    const float insetFromScreen = parent != nullptr ? ownLeftInParent - parent->GetRect().x : 0.0f;
    // Solves for the holder x that puts the strip's right edge on the screen's left edge. With an
    // own left edge of -200, a strip right edge of 250 and an inset of 20, it gives -470, and -470
    // + 250 is -220, the screen edge in local units.
    const float offScreen = own->GetRect().x - strip->GetRect().XMax() - insetFromScreen;
    // Further left is the smaller number, so the minimum keeps at least the standard slide: from a
    // start of 0, -470 wins over -350, while -300 would lose.
    return std::min(slid, offScreen);
}

void QuestProgressUI::HitAreaPressed() {
    // Taps do nothing during the tutorial, not even a click sound; there the popup opens through
    // SetQuestProgress.
    if (!TutorialManager::tutorialCompleted) return;
    engine::Audio::Play(AudioIDs::click);
    if (QuestUIManager* popup = QuestPopup()) popup->Show();
}
