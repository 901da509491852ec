#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Animator.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The quest popup's box bar: fills with finished quests on each opening and, at ten, hands out
// a Normal box and opens it. While the day's box was taken the cooldown holder shows instead.
// The bar's run and the pending box are deferred steps: closing the popup stops them and the
// next opening finds the progress still at ten and grants then.
class QuestLootboxUI : public engine::ComponentOf<QuestLootboxUI> {
public:
    // The popup sleeps until its first opening, long after the core woke: the bar hears the wake
    // from its creation.
    QuestLootboxUI();

    static constexpr float FullBarWidth = 339.0f;
    static constexpr float AnimationDelay = 0.2f;
    static constexpr float AnimationSeconds = 0.7f;
    static constexpr float ShowLootboxDelay = 0.4f;

    engine::Ref<engine::ui::Image> ProgressImage;
    engine::Ref<engine::ui::Text> ProgressText;
    engine::Ref<engine::GameObject> CooldownHolder;
    engine::Ref<engine::GameObject> BoxHolder;
    engine::Ref<engine::ui::Button> ClaimQuestRewardButton;
    engine::Ref<engine::ui::Button> ClosePopupButton;
    // Maps the run's share of time to its share of the way (linear between keys).
    engine::ui::AnimationTrack ProgressBarCurve{"", engine::ui::AnimatedProperty::Scale, {{0.0f, 0.0f}, {1.0f, 1.0f}}};
    float lastSetProgressWidth = 0.0f;
    bool wasInitializedWithFullProgress = false;

    void OnGameAwake();
    void UpdateProgressText();
    void SetNormalizedProgressImageWidth(float normalizedProgress, bool animate, std::function<void()> onFinished);
    void RefreshDisplayedData();
    void ProgressAnimationFinished();
    void ShowLootbox();
    // The player chose assign-now in the unbox overlay: the quest popup closes and saves.
    void OnAssignPressed();
    void RefreshDisplayState();
    float ProgressWidth() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine AnimateProgress(float widthFrom, float widthTo, std::function<void()> onFinished);
    engine::Coroutine ShowLootboxAfterWait(float seconds);
    void SetPopupButtonsInteractable(bool interactable);
    void SetWidth(float width);

    engine::Subscription gameAwake_;
    engine::CoroutineHandle animation_;
    engine::CoroutineHandle pendingBox_;
    engine::ListenerId assignPressed_;
};
