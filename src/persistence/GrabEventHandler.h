#pragma once

#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"

// Fetches the operators' grant once per start and once per resume, as soon as a backend session
// exists, and pays it. Checks run every second until the fetch went out, every 300 seconds after.
class GrabEventHandler : public engine::ComponentOf<GrabEventHandler> {
public:
    static constexpr float startRepeateRate = 1.0f;
    static constexpr float recurringRepeateRate = 300.0f;

    static engine::EngineStatic<bool> eventsGrabbed;
    static engine::EngineStatic<bool> dataHandlingDone;
    static engine::StaticEvent<> OnPurchasesHandeled;
    static engine::StaticEvent<> OnLiveOpsHandeled;

    // Starts the checks; called once the game has started and no update is required.
    void Init();
    // Replaces the schedule: a check at the next frame, then one every repeateRate seconds.
    // Nothing while the login splash is up.
    void InvokeRepeatingCheck(float repeateRate);
    void CheckAllGrabEvents();
    void HandleData();
    void HandlePurchaseData();

    bool IsScheduled() const { return scheduled_; }
    float ScheduledRate() const { return rate_; }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    bool scheduled_ = false;
    float rate_ = startRepeateRate;
    float untilNext_ = 0.0f;
};
