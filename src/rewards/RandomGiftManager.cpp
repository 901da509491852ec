/*
 * Runs three countdowns, for gift vehicles, the prize wheel event and the offer, and pays the
 * gifts they lead to. AdvanceTime drives them; an expired timer clears its running flag and does
 * not fire again until the matching Restart method sets a new delay and the flag. The wheel's
 * prize goes from CreateNextEvent to PayEvent, an offer from CreateNextOffer to GetOfferReward,
 * and each of these two pushes the other back by crossDelay when it appears. During a fiesta,
 * vehicles follow at fixed delays until its count reaches zero.
 */
#include "rewards/RandomGiftManager.h"

#include <array>
#include <utility>

#include "addons/AddonGlobals.h"
#include "engine/Random.h"
#include "platform/Log.h"
#include "rewards/Gifts.h"
#include "rewards/RewardManager.h"

engine::StaticEventOf<FiestaEvent> RandomGiftManager::OnFiestaStarted;
engine::StaticEvent<> RandomGiftManager::OnFiestaEnded;

namespace {

float Delay(float start, float end) { return engine::Random::Range(start, end); }

enum class PrizeKind { Prod, Tap, Cash, Gems, Fiesta };

struct Prize {
    PrizeKind kind;
    int level;
};

// The prize wheels by slot (rows) and wheel (columns).
constexpr std::array<std::array<Prize, 4>, 8> kWheelPrizes{{
    {{{PrizeKind::Fiesta, 0}, {PrizeKind::Fiesta, 0}, {PrizeKind::Fiesta, 2}, {PrizeKind::Fiesta, 1}}},
    {{{PrizeKind::Cash, 0}, {PrizeKind::Cash, 0}, {PrizeKind::Cash, 0}, {PrizeKind::Cash, 0}}},
    {{{PrizeKind::Tap, 1}, {PrizeKind::Prod, 1}, {PrizeKind::Prod, 1}, {PrizeKind::Tap, 1}}},
    {{{PrizeKind::Prod, 2}, {PrizeKind::Tap, 2}, {PrizeKind::Tap, 1}, {PrizeKind::Prod, 1}}},
    {{{PrizeKind::Fiesta, 1}, {PrizeKind::Fiesta, 1}, {PrizeKind::Gems, 1}, {PrizeKind::Gems, 2}}},
    {{{PrizeKind::Cash, 1}, {PrizeKind::Cash, 1}, {PrizeKind::Cash, 1}, {PrizeKind::Cash, 1}}},
    {{{PrizeKind::Tap, 0}, {PrizeKind::Prod, 0}, {PrizeKind::Prod, 0}, {PrizeKind::Tap, 0}}},
    {{{PrizeKind::Cash, 2}, {PrizeKind::Cash, 2}, {PrizeKind::Cash, 2}, {PrizeKind::Cash, 2}}},
}};

// Cash leaves the switch by break, so the last return serves it and any value without a case; a
// new kind would pay cash until it gets its own case.
std::shared_ptr<IGift> MakePrize(PrizeKind kind) {
    switch (kind) {
        case PrizeKind::Prod: return std::make_shared<GiftProd>();
        case PrizeKind::Tap: return std::make_shared<GiftTap>();
        case PrizeKind::Gems: return std::make_shared<GiftGems>();
        case PrizeKind::Fiesta: return std::make_shared<GiftGiftFiesta>();
        case PrizeKind::Cash: break;
    }
    return std::make_shared<GiftCash>();
}

// Values from the reward table, then the level: the order a prize of the wheel or an offer
// is filled in.
void FillFromTable(IGift& gift, int level) {
    gift.SetValues(RewardManager::CalcReward(gift.GetRewardType(), level));
    gift.SetLevel(level);
}

constexpr int kDailyComponentOffers = 3;
// Applies strictly below 3: with 2 gems left a GEMS gift is cut to a single gem, with 3 left it
// stays as drawn.
constexpr int kFewGemsLeft = 3;

}  // namespace

RandomGiftManager::RandomGiftManager(RandomGiftGates gates) : gates_(std::move(gates)) {
    // The initializer list has already stored the gates, which this draw needs: GetRandomGift asks
    // them about free gems and tap boosts.
    actGift = GetRandomGift();
    giftTimeLeft = Delay(giftInitRangeStart, giftInitRangeEnd);
    eventTimeLeft = Delay(eventInitRangeStart, eventInitRangeEnd);
    offerTimeLeft = Delay(offerInitRangeStart, offerInitRangeEnd);
}

void RandomGiftManager::AdvanceTime(float deltaTime) {
    if (!Ask(gates_.giftsAllowed, true)) {
        return;
    }
    AdvanceGiftTimer(deltaTime);
    AdvanceEventTimer(deltaTime);
    AdvanceOfferTimer(deltaTime);
}

void RandomGiftManager::AdvanceGiftTimer(float deltaTime) {
    if (Ask(gates_.adRunning, false)) {
        return;
    }
    // A tap boost, a popup or a tap gift on its way hold the street back: the next vehicle
    // would otherwise arrive while the player cannot tap it.
    // Asked only while counting, cheapest first: the popup question looks at many windows.
    if (giftTimeLeft > 0 && !isTapBoostWaiting && !Ask(gates_.tapBoostRunning, false) && !Ask(gates_.popupOpen, false)) {
        giftTimeLeft -= deltaTime;
    }
    // The holds above stop the count, not a vehicle that is already due: at zero tryStartVehicle
    // is asked again on each step until it accepts. It stands last in the condition so that it is
    // not called before the time is up.
    if (giftTimeLeft <= 0 && giftTimerRunning && Ask(gates_.tryStartVehicle, false)) {
        giftTimerRunning = false;
    }
}

void RandomGiftManager::AdvanceEventTimer(float deltaTime) {
    if (eventTimeLeft >= 0 && Ask(gates_.canGetTapBoost, true) && Ask(gates_.canGetGiftFiesta, true)) {
        eventTimeLeft -= deltaTime;
    }
    // The flag makes the message appear once per restart. This timer runs before the offer's, so
    // when both are due in one step the event comes first and crossDelay is added to the offer's
    // time before that is checked.
    if (eventTimeLeft <= 0 && eventTimerRunning) {
        eventTimerRunning = false;
        Show(HomeMessageType::Event);
        offerTimeLeft += crossDelay;
    }
}

void RandomGiftManager::AdvanceOfferTimer(float deltaTime) {
    if (offerTimeLeft >= 0) {
        offerTimeLeft -= deltaTime;
    }
    if (offerTimeLeft <= 0 && offerTimerRunning) {
        CreateNextOffer();
        offerTimerRunning = false;
        Show(HomeMessageType::Offer);
        // Also added while the event timer is stopped; the time then runs down without effect, and
        // RestartEventTimer overwrites it.
        eventTimeLeft += crossDelay;
    }
}

std::shared_ptr<IGift> RandomGiftManager::GemsOr(std::shared_ptr<IGift> other, bool useOther) const {
    if (useOther) {
        return other;
    }
    return std::make_shared<GiftGems>();
}

std::shared_ptr<IGift> RandomGiftManager::GetRandomGift() {
    // The upper bound is exclusive, so the roll is 1 to 100: 72 in 100 give cash, 20 gems and 8 a
    // tap boost. When free gems are used up or the boost cannot be given, cash takes their place.
    const int roll = engine::Random::Range(1, 101);
    std::shared_ptr<IGift> gift;
    if (roll <= 72) {
        gift = std::make_shared<GiftCash>();
    } else if (roll <= 92) {
        gift = Ask(gates_.maxFreeGemsReached, false) ? std::shared_ptr<IGift>(std::make_shared<GiftCash>())
                                                      : std::make_shared<GiftGems>();
    } else {
        gift = Ask(gates_.canGetTapBoost, true) ? std::shared_ptr<IGift>(std::make_shared<GiftTap>())
                                                : std::make_shared<GiftCash>();
    }
    gift->Init();
    const double gemsLeft = gates_.dailyGemsLeft ? gates_.dailyGemsLeft() : 1e9;
    if (gift->GetRewardType() == "GEMS" && gemsLeft < kFewGemsLeft) {
        gift->SetLevel(0);
        gift->SetValues({1});
    }
    return gift;
}

void RandomGiftManager::RestartGiftTimer() {
    float delay = Delay(giftNextRangeStart, giftNextRangeEnd);
    if (GiftFiestaRunning()) {
        const bool tapBoostUp = Ask(gates_.tapValuePopupShown, false) || Ask(gates_.tapBoostRunning, false);
        delay = tapBoostUp ? fiestaGiftDelayWithTapBoost : fiestaGiftDelay;
    }
    giftTimerRunning = true;
    giftTimeLeft = delay;
    actGift = GetRandomGift();
}

// The gift is taken by value so that the coroutine keeps it alive across the half-second wait; the
// manager must outlive that wait too, as its members are used afterwards.
engine::Coroutine RandomGiftManager::GetGiftReward(std::shared_ptr<IGift> gift) {
    if (!gift) {
        co_return;
    }
    const std::string key = gift->GetRewardType();
    if (gates_.addOpenedGift) gates_.addOpenedGift();
    if (key == "TAP") {
        // Holds the vehicle countdown in AdvanceGiftTimer during the wait, while the boost has not
        // been paid out yet.
        isTapBoostWaiting = true;
    }
    if (key == "GEMS" && gates_.countFreeGems) {
        const std::vector<int> values = gift->GetValues();
        gates_.countFreeGems(values.empty() ? 0 : values[0]);
    }
    co_await engine::WaitForSeconds(0.5f);
    gift->GetReward();
    if (key == "TAP") {
        isTapBoostWaiting = false;
    }
    if (gift->GetLevel() > 0 && gates_.reactToGift) {
        gates_.reactToGift(key);
    }
}

void RandomGiftManager::CreateNextEvent(int wheel, int slot) {
    // Wheels count from 0 but slots from 1: slot 5 on wheel 2 reads row 4, column 2, which is gems
    // at level 1.
    if (wheel < 0 || wheel >= static_cast<int>(kWheelPrizes[0].size()) || slot < 1 ||
        slot > static_cast<int>(kWheelPrizes.size())) {
        platform::Log::Error("The prize wheel stopped at wheel " + std::to_string(wheel) + ", slot " +
                             std::to_string(slot) + ", which has no prize; nothing was won");
        // A prize left over from an earlier spin would otherwise be paid by the next PayEvent.
        actEvent.reset();
        return;
    }
    const Prize prize = kWheelPrizes[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(wheel)];
    actEvent = MakePrize(prize.kind);
    FillFromTable(*actEvent, prize.level);
}

void RandomGiftManager::PayEvent(bool doubled) {
    // The prize is taken before it pays, so a second or late payment call finds nothing.
    std::shared_ptr<IGift> prize = std::exchange(actEvent, nullptr);
    if (prize) {
        if (prize->GetRewardType() == "GEMS" && gates_.addToAchievement) {
            gates_.addToAchievement("GEM_WIN_EVENT", 1);
        }
        doubled ? prize->GetDoubleReward() : prize->GetReward();
    }
    // Runs even when there was no prize, so a spin without a result still closes the message and
    // starts the next countdown.
    Hide(HomeMessageType::Event);
    RestartEventTimer();
}

void RandomGiftManager::RestartEventTimer() {
    eventTimeLeft = Delay(eventNextRangeStart, eventNextRangeEnd);
    eventTimerRunning = true;
}

void RandomGiftManager::CreateNextOffer() {
    // The roll is 0 to 120: 20 values each for cash, gems, tap, production and components, and 21
    // for the fiesta, whose band includes 100. The level is 1 or 2. A kind that is not available
    // becomes gems at level 0.
    const int roll = engine::Random::Range(0, 121);
    const int level = engine::Random::Range(1, 3);
    const bool tapUnlocked = Ask(gates_.canGetTapBoost, true);
    const bool fiestaUnlocked = Ask(gates_.canGetGiftFiesta, true);
    std::shared_ptr<IGift> offer;
    int offerLevel = level;
    if (roll < 20) {
        offer = std::make_shared<GiftCash>();
        offerLevel = 2;
    } else if (roll < 40) {
        offer = std::make_shared<GiftGems>();
        offerLevel = 0;
    } else if (roll < 60) {
        offer = GemsOr(std::make_shared<GiftTap>(), tapUnlocked);
        offerLevel = tapUnlocked ? level : 0;
    } else if (roll < 80) {
        offer = std::make_shared<GiftProd>();
    } else if (roll <= 100) {
        offer = GemsOr(std::make_shared<GiftGiftFiesta>(), fiestaUnlocked);
        offerLevel = fiestaUnlocked ? level : 0;
    } else {
        const bool components = Ask(gates_.addonsUnlocked, false) &&
                                AddonGlobals::DailyComponentOfferPopupCount() < kDailyComponentOffers;
        // Counted when the offer is made, whether or not it is taken; once the count is 3, this
        // band gives gems instead.
        if (components) {
            AddonGlobals::SetDailyComponentOfferPopupCount(AddonGlobals::DailyComponentOfferPopupCount() + 1);
        }
        offer = GemsOr(std::make_shared<GiftComponents>(), components);
        offerLevel = 0;
    }
    offer->Init();
    FillFromTable(*offer, offerLevel);
    actOffer = offer;
}

void RandomGiftManager::GetOfferReward() {
    Hide(HomeMessageType::Offer);
    std::shared_ptr<IGift> offer = std::exchange(actOffer, nullptr);
    if (offer) {
        offer->GetReward();
    }
    RestartOfferTimer();
}

void RandomGiftManager::RestartOfferTimer() {
    offerTimeLeft = Delay(offerNextRangeStart, offerNextRangeEnd);
    offerTimerRunning = true;
}

void RandomGiftManager::StartGiftFiesta(int amount) {
    // A count of 0 would never end: DecreaseGiftsInFiesta returns early at 0, so OnFiestaEnded
    // would not fire and the navigation buttons would not be enabled again there.
    if (amount <= 0) {
        platform::Log::Warning("A gift fiesta of " + std::to_string(amount) + " vehicles was asked for; none started");
        return;
    }
    const bool alreadyRunning = GiftFiestaRunning();
    remainingGiftsInFiesta = amount;
    // If the gift timer is running, a vehicle is due on the next step instead of after the rest of
    // the old delay.
    giftTimeLeft = 0;
    if (gates_.setNavButtonsEnabled) gates_.setNavButtonsEnabled(false);
    // A second start only replaces the count: the one end must match one start.
    if (!alreadyRunning) {
        OnFiestaStarted.Invoke(amount);
    }
}

void RandomGiftManager::DecreaseGiftsInFiesta() {
    if (remainingGiftsInFiesta <= 0) {
        return;
    }
    --remainingGiftsInFiesta;
    if (remainingGiftsInFiesta > 0) {
        return;
    }
    const bool tapBoostUp = Ask(gates_.tapValuePopupShown, false) || Ask(gates_.tapBoostRunning, false);
    // While a tap boost is up the buttons are left as they are, but the end is still announced
    // below, so listeners get it either way.
    if (!tapBoostUp && gates_.setNavButtonsEnabled) {
        gates_.setNavButtonsEnabled(true);
    }
    OnFiestaEnded.Invoke();
}

void RandomGiftManager::Show(HomeMessageType type) const {
    if (gates_.showMessage) gates_.showMessage(type);
}

void RandomGiftManager::Hide(HomeMessageType type) const {
    if (gates_.hideMessage) gates_.hideMessage(type);
}
