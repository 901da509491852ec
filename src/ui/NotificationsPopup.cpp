/*
 * Both answers store the setting first and then leave through Hide, so the tutorial is told in one
 * place however the popup closes.
 */
#include "ui/NotificationsPopup.h"

#include "core/GameCore.h"
#include "core/GlobalSettings.h"
#include "engine/GameObject.h"
#include "norvane/AnalyticsHandlerAdjust.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/FirebaseEventCreator.h"
#include "norvane/NotificationManager.h"
#include "ui/TutorialManager.h"
#include "util/ColorTool.h"
#include "util/VyTween.h"

void NotificationsPopup::Show() {
    StandardPopup::Show();
    if (!fader) return;
    // A fade still running on the backdrop would overwrite the alpha set on the next line.
    VyTween::Stop(*fader);
    ColorTool::SetAlpha(*fader, 1.0f);
}

void NotificationsPopup::Hide() {
    StandardPopup::Hide();
    // Runs for any close, not just an answer; skipping it would leave the tutorial waiting.
    if (TutorialManager* tutorial = TutorialManager::Of(GameCore::instance)) tutorial->NotificationsPopupClosed();
}

void NotificationsPopup::OnYesPressed() {
    GlobalSettings::SetIsNotificationsOn(true);
    // The permission request is made only after a yes.
    Norvane::Notifications::NotificationManager::Instance().RequestNotificationPermission();
    Hide();
}

void NotificationsPopup::OnNoPressed() {
    GlobalSettings::SetIsNotificationsOn(false);
    Norvane::Analytics::AnalyticsManager::Instance().TrackEvent(Norvane::Analytics::AnalyticsHandlerAdjust::NOTIFICATIONS_POPUP_OFF);
    FirebaseEventCreator::LogEvent("notifications_off", FirebaseEventCreator::Parameter{"type", "popup"});
    Hide();
}
