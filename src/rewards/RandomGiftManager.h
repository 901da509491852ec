#pragma once

#include <memory>

#include "engine/Coroutine.h"
#include "rewards/IGift.h"

// The countdowns of the street gifts, the prize wheel and the chat offers, and the gift fiesta.
// Still to be completed: the three countdowns with their gates, drawing gifts, events and offers,
// paying them and the fiesta. For now the game core's calls arrive and are counted.
class RandomGiftManager {
public:
    std::shared_ptr<IGift> actEvent;

    // Still to be completed: advances the three countdowns.
    void AdvanceTime(float deltaTime) { timeAdvanced += deltaTime; }
    bool GiftFiestaRunning() const { return giftsLeftInFiesta > 0; }
    // Still to be completed: counts the opened gift, waits 0.5 s and pays it.
    engine::Coroutine GetGiftReward(std::shared_ptr<IGift> gift);
    void DeclineGiftReward() { ++declinedGifts; }
    void RestartGiftTimer() {}
    // Still to be completed: the gift vehicles of a fiesta, one after the other.
    void StartGiftFiesta(int amount) {
        fiestasStarted += amount > 0 ? 1 : 0;
        lastFiestaAmount = amount;
    }
    // Still to be completed: the prize of that wheel and slot as actEvent.
    void CreateNextEvent(int /*wheelNo*/, int /*slot*/) {}
    void GetEventReward() {}
    void GetDoubleEventReward() {}
    void GetOfferReward() {}
    void RestartOfferTimer() {}
    void RestartEventTimer() {}

    double timeAdvanced = 0;
    int declinedGifts = 0;
    int giftsPaid = 0;
    int fiestasStarted = 0;
    int lastFiestaAmount = 0;
    int giftsLeftInFiesta = 0;
};
