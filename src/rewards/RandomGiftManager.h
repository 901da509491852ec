#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Coroutine.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "rewards/HomeMessageType.h"
#include "rewards/IGift.h"

// Raised with the fiesta's vehicle count.
using FiestaEvent = engine::Event<int>;

// What the gift timers ask of the running game. The game core fills these in; a missing answer
// takes the value written beside it, so a test sets only what it looks at.
struct RandomGiftGates {
    std::function<bool()> giftsAllowed;        // tutorial done and gifts allowed; true
    std::function<bool()> adRunning;           // false
    std::function<bool()> tapBoostRunning;     // false
    std::function<bool()> popupOpen;           // false
    std::function<bool()> tapValuePopupShown;  // false
    std::function<bool()> canGetTapBoost;      // true
    std::function<bool()> canGetGiftFiesta;    // true
    std::function<bool()> maxFreeGemsReached;  // false
    std::function<double()> dailyGemsLeft;     // plenty
    std::function<bool()> addonsUnlocked;      // false
    std::function<bool()> tryStartVehicle;     // false: no street to ask
    std::function<void(bool)> setNavButtonsEnabled;
    std::function<void()> addOpenedGift;
    std::function<void(int)> countFreeGems;
    std::function<void(const char*, double)> addToAchievement;
    std::function<void(HomeMessageType)> showMessage;
    std::function<void(HomeMessageType)> hideMessage;
    // The character's reaction to a paid gift of this key above level 0.
    std::function<void(const std::string&)> reactToGift;
};

// The countdowns of the street gifts, the prize wheel and the chat offers, and the gift fiesta.
// Plain model: the game core advances it once a frame; randomness comes from engine::Random.
class RandomGiftManager {
public:
    static engine::StaticEventOf<FiestaEvent> OnFiestaStarted;
    static engine::StaticEvent<> OnFiestaEnded;

    static constexpr float giftInitRangeStart = 6, giftInitRangeEnd = 6;
    static constexpr float giftNextRangeStart = 6, giftNextRangeEnd = 6;
    static constexpr float eventInitRangeStart = 30, eventInitRangeEnd = 60;
    static constexpr float eventNextRangeStart = 150, eventNextRangeEnd = 200;
    static constexpr float offerInitRangeStart = 40, offerInitRangeEnd = 60;
    static constexpr float offerNextRangeStart = 60, offerNextRangeEnd = 120;
    // Fired event or offer pushes the other back by this much.
    static constexpr float crossDelay = 15;
    static constexpr float fiestaGiftDelay = 0.5f;
    static constexpr float fiestaGiftDelayWithTapBoost = 1.0f;

    explicit RandomGiftManager(RandomGiftGates gates = {});

    void AdvanceTime(float deltaTime);

    std::shared_ptr<IGift> GetRandomGift();
    void CreateNextGift() { actGift = GetRandomGift(); }
    engine::Coroutine GetGiftReward(std::shared_ptr<IGift> gift);
    void DeclineGiftReward() { RestartGiftTimer(); }
    void RestartGiftTimer();

    // Wheel 0..3, slot 1..8; anything else is refused with an error and keeps no prize.
    void CreateNextEvent(int wheel, int slot);
    void GetEventReward() { PayEvent(false); }
    void GetDoubleEventReward() { PayEvent(true); }
    void RestartEventTimer();
    void CreateNextOffer();
    void GetOfferReward();
    void RestartOfferTimer();
    std::string UnboxEvent() const { return actEvent ? actEvent->Unbox() : std::string(); }
    std::string UnboxOffer() const { return actOffer ? actOffer->Unbox() : std::string(); }

    std::shared_ptr<IGift> GetActGift() const { return actGift; }
    std::shared_ptr<IGift> GetActEvent() const { return actEvent; }
    std::shared_ptr<IGift> GetActOffer() const { return actOffer; }
    void SetGiftTimer(float seconds) { giftTimeLeft = seconds; }
    void SetEventTimer(float seconds) { eventTimeLeft = seconds; }
    void SetOfferTimer(float seconds) { offerTimeLeft = seconds; }

    void StartGiftFiesta(int amount);
    void DecreaseGiftsInFiesta();
    bool GiftFiestaRunning() const { return remainingGiftsInFiesta > 0; }
    int GetOpenGiftsInRowCount() const { return remainingGiftsInFiesta; }

    int remainingGiftsInFiesta = 0;
    float giftTimeLeft = 0;
    float eventTimeLeft = 0;
    float offerTimeLeft = 0;
    bool giftTimerRunning = true;
    std::shared_ptr<IGift> actGift;
    bool eventTimerRunning = true;
    std::shared_ptr<IGift> actEvent;
    bool offerTimerRunning = true;
    std::shared_ptr<IGift> actOffer;
    bool isTapBoostWaiting = false;

private:
    bool Ask(const std::function<bool()>& gate, bool fallback) const { return gate ? gate() : fallback; }
    void AdvanceGiftTimer(float deltaTime);
    void AdvanceEventTimer(float deltaTime);
    void AdvanceOfferTimer(float deltaTime);
    void PayEvent(bool doubled);
    void Show(HomeMessageType type) const;
    void Hide(HomeMessageType type) const;
    std::shared_ptr<IGift> GemsOr(std::shared_ptr<IGift> other, bool useOther) const;

    RandomGiftGates gates_;
};
