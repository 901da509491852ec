#include "ui/QuestProgressUI.h"

#include "core/GameCore.h"
#include "engine/GameObject.h"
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

QuestUIManager* QuestPopup() {
    const GameUIManager* hub = GameUIManager::Of(GameCore::instance);
    return hub != nullptr ? hub->questUI : nullptr;
}

}  // namespace

void QuestProgressUI::Start() {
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
    const engine::Vector3 at = holder->transform().LocalPosition();
    VyTween::MoveTo(*holder, VyTweenObject(x, at.y, at.z, kSlideSeconds, 0, VyTween::EaseType_easeOutQuad, true, false));
}

void QuestProgressUI::Show() { SlideTo(holderStartPosX); }

void QuestProgressUI::Hide() { SlideTo(holderStartPosX - kSlideDistance); }

void QuestProgressUI::HitAreaPressed() {
    if (!TutorialManager::tutorialCompleted) return;
    engine::Audio::Play(AudioIDs::click);
    if (QuestUIManager* popup = QuestPopup()) popup->Show();
}
