#pragma once

#include "core/IFirstRunTutorial.h"
#include "engine/Component.h"
#include "engine/EngineStatic.h"

class GameCore;

// The first-run tutorial.
// Still to be completed: the scripted steps, the tips and the speaker. Until the script exists
// the tutorial counts as completed, as after SkipAllTutorials, so that saving, sleep mode and
// the home messages work for every player.
class TutorialManager : public engine::ComponentOf<TutorialManager>, public IFirstRunTutorial {
public:
    static engine::EngineStatic<bool> tutorialCompleted;

    // The tutorial behind the game core's tutorial handle; null without either.
    static TutorialManager* Of(const GameCore* core);

    // Writes the completion and every tip flag the skip covers.
    static void SkipAllTutorials();

    void Init() override;
    // Still to be completed: the script; never reached while the tutorial counts as completed.
    void StartTutorial() override {}
    bool IsTutorialCompleted() const override { return tutorialCompleted; }
    void SkipTutorialsAtStart() override { SkipAllTutorials(); }

    // The level gates of the features (player level counted from 0).
    bool CanGetTapBoost() const override;
    bool CanGetGiftFiesta() const override;
    bool PlayerCanGetGifts() const override { return playerCanGetGifts; }
    bool CanGetHype() const;
    bool CanGetFreeSpinNotification() const override;
    bool CanGetDailyRewardNotification() const override;
    int GetCurrentTutorialQuestID() const override;
    void SetCurrentTutorialQuestID(int id) override;
    // Still to be completed: the script's steps after a paid quest and a closed quest popup.
    void QuestCompleted() override {}
    void QuestClosed() override {}

    // Marks the ad-boost tip as seen without showing it (the boost already runs).
    void SkipAdBoostTutorial();
    // The tips other features start; each is stored as seen. Still to be completed: the tips'
    // speaker and texts, and the script step after the notifications popup.
    void ShowCasinoTutorial();
    void ShowVehiclePerkTutorial1();
    void ShowVehiclePerkTutorial2();
    void NotificationsPopupClosed() {}

    bool playerCanGetGifts = true;
    bool hasSeenAdBoostTutorial = false;
    int noTapBoosUntilLevel = 3;
    int noGiftFiestaUntilLevel = 3;
    int prestigeTabFromPlayerLevel = 6;
    int freeSpinNotificationFromLevel = 3;
    int dailyRewardNotificationFromLevel = 2;
};
