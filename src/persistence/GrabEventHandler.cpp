/*
 * Drives the fetching and paying of grants from a timer that Update counts down.
 * CheckAllGrabEvents pays a waiting record first and otherwise starts a fetch, whose reply comes
 * back into HandleData. Two static flags steer it: eventsGrabbed blocks a repeated fetch, and
 * dataHandlingDone blocks a check while a payment is running.
 */
#include "persistence/GrabEventHandler.h"

#include "engine/Time.h"
#include "persistence/BackendGameLink.h"
#include "persistence/GrabPlayfabEvent.h"
#include "persistence/PlayFabHandler.h"
#include "platform/BackendClient.h"
#include "platform/Log.h"

engine::EngineStatic<bool> GrabEventHandler::eventsGrabbed{false};
engine::EngineStatic<bool> GrabEventHandler::dataHandlingDone{true};
engine::StaticEvent<> GrabEventHandler::OnPurchasesHandeled;
engine::StaticEvent<> GrabEventHandler::OnLiveOpsHandeled;

void GrabEventHandler::Init() { InvokeRepeatingCheck(startRepeateRate); }

void GrabEventHandler::InvokeRepeatingCheck(float repeateRate) {
    if (PlayFabHandler::splashActive) {
        return;
    }
    scheduled_ = true;
    rate_ = repeateRate;
    // Zero makes the next Update check at once instead of waiting a full interval first.
    untilNext_ = 0.0f;
}

void GrabEventHandler::Update() {
    if (!scheduled_) {
        return;
    }
    untilNext_ -= engine::Time::DeltaTime();
    if (untilNext_ > 0.0f) {
        return;
    }
    untilNext_ = rate_;
    CheckAllGrabEvents();
}

void GrabEventHandler::OnApplicationPause(bool paused) {
    if (paused) {
        return;
    }
    // Clearing the flag is what allows another fetch after a resume.
    eventsGrabbed = false;
    InvokeRepeatingCheck(startRepeateRate);
}

void GrabEventHandler::CheckAllGrabEvents() {
    if (GrabPlayfabEvent::AnyDataToHandle() && dataHandlingDone) {
        HandleData();
    } else {
        const platform::BackendClient* client = platform::BackendClient::Current();
        if (client == nullptr || !client->IsClientLoggedIn()) {
            // These early returns skip the slower schedule at the end, so the check is repeated at
            // the current rate.
            return;
        }
        // Nothing of a run is saved before the tutorial ends, so a grant paid then would be lost.
        if (!BackendGameLink::Current().tutorialCompleted()) {
            return;
        }
        if (eventsGrabbed || !dataHandlingDone) {
            return;
        }
        auto self = WeakSelf<GrabEventHandler>();
        GrabPlayfabEvent::GrabAllEvents(
            [self] {
                // Without the component (a reload) the record waits for the next one's first check.
                if (auto handler = self.lock(); handler && !handler->IsDestroyed()) {
                    handler->HandleData();
                }
            },
            [](const platform::BackendError& error) { platform::Log::Info("GRABEVENT ERROR = " + error.Report()); });
        // Set when the request is handed over, not when it succeeds, so a failed fetch is not
        // repeated by the next check.
        eventsGrabbed = true;
    }
    InvokeRepeatingCheck(recurringRepeateRate);
}

void GrabEventHandler::HandleData() {
    // Lowered during the payment so that a check made from inside it neither pays nor fetches
    // again.
    dataHandlingDone = false;
    HandlePurchaseData();
    dataHandlingDone = true;
}

void GrabEventHandler::HandlePurchaseData() { GrabPlayfabEvent::RewardCurrent(); }
