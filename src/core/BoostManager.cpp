/*
 * Starts, tracks and ends boosts, with one slot per kind. ActivateBoost stores the kind, checks
 * the number of values, then creates the boost, fills its slot and activates it. One-shot kinds
 * pay out and call BoostFinished before that call returns, while timed kinds stay in their slot
 * until BoostFinished is called for them. Production differs twice: a second one extends the
 * first, and its remaining time is stored so that Init can resume it.
 */
#include "core/BoostManager.h"

#include "core/Boosts.h"
#include "core/GameCore.h"
#include "core/GeneratorManager.h"
#include "core/TapUpgrades.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "platform/PlayerPrefs.h"
#include "rewards/RandomGiftManager.h"
#include "util/AudioIDs.h"

engine::Ref<BoostManager> BoostManager::instance;
engine::StaticEvent<> BoostManager::TapBoostStarted;
engine::StaticEvent<> BoostManager::TapBoostEnded;

namespace {

bool IsTimed(BoostManager::BoostType type) {
    using Type = BoostManager::BoostType;
    return type == Type::TapValue || type == Type::TapSpeed || type == Type::Production;
}

// Starts the boost and keeps it alive for the call: a one-shot kind clears its own reference
// from inside Activate.
template <typename Kind>
void Run(std::shared_ptr<IBoost>& slot, const std::vector<double>& values, int level, bool setLevel,
         bool activateFromPurchase) {
    // The slot must be filled before Activate, because a one-shot kind empties it through
    // BoostFinished during that call. Filling it afterwards would leave a finished boost looking
    // as if it still ran.
    const auto boost = std::make_shared<Kind>();
    slot = boost;
    boost->Init(values);
    // TapSpeed is the one kind started with setLevel false, so its level stays at the default 0.
    if (setLevel) {
        boost->SetLevel(level);
    }
    boost->Activate(activateFromPurchase);
}

}  // namespace

BoostManager::~BoostManager() {
    // Another manager may have taken over instance since this one started; that reference must
    // survive this destructor.
    if (instance == this) {
        instance = nullptr;
    }
}

void BoostManager::Start() {
    // Set before Init, because a resumed boost finds its display through instance.
    instance = this;
    Init();
}

void BoostManager::Init() {
    const float secondsLeft = platform::PlayerPrefs::GetFloat(currentBoostTimeSaveID);
    if (secondsLeft > 0) {
        // The fraction is dropped, so 12.7 stored seconds resume as 12. Passing true for
        // continueOldBoost skips the sound and the character reaction that greet a new boost.
        ActivateBoost(BoostType::Production, std::vector<int>{ResumedProductionMultiplier, TruncateToInt(secondsLeft)},
                      0, true, false);
    }
}

void BoostManager::ActivateBoost(BoostType boostType, const std::vector<int>& values, int level,
                                 bool continueOldBoost, bool activateFromPurchase) {
    std::vector<double> copied;
    // For any other length the copy stays empty, so the call below still stores the kind and then
    // stops at its own length check.
    if (values.size() == 1 || values.size() == 2) {
        copied.assign(values.begin(), values.end());
    }
    ActivateBoost(boostType, copied, level, continueOldBoost, activateFromPurchase);
}

void BoostManager::ActivateBoost(BoostType boostType, const std::vector<double>& values, int level,
                                 bool continueOldBoost, bool activateFromPurchase) {
    platform::PlayerPrefs::SetInt(currentBoostTypeSaveID, static_cast<int>(boostType));
    // The Init methods index values without checking, so this test is what keeps values[0], and
    // values[1] for timed kinds, in range.
    if (values.size() < (IsTimed(boostType) ? 2u : 1u)) {
        return;
    }
    GameCore* core = GameCore::instance;
    switch (boostType) {
    case BoostType::InstantCash:
        Run<BoostInstantCash>(currentInstaCashBoost, values, level, true, activateFromPurchase);
        // Run has already made the payout by now, so these refreshes come after the coins were
        // added.
        if (core != nullptr) {
            core->RefreshCryptoTab();
            if (core->genMan) {
                core->genMan->CheckNotification();
            }
            core->RefreshPrestige(false);
        }
        break;
    case BoostType::TapValue:
        Run<BoostTapValue>(currentTapValueBoost, values, level, true, activateFromPurchase);
        if (core != nullptr) {
            core->RemoveVehicleFromStreet();
        }
        // Raised after Run, so a listener that reads currentTapValueBoost finds the new boost
        // there.
        TapBoostStarted.Invoke();
        break;
    case BoostType::Gems:
        Run<BoostGems>(currentInstaGemBoost, values, level, true, activateFromPurchase);
        break;
    case BoostType::TapSpeed:
        Run<BoostTapSpeed>(currentTapSpeedBoost, values, level, false, activateFromPurchase);
        break;
    case BoostType::Production:
        ActivateProduction(values, level, continueOldBoost, activateFromPurchase);
        break;
    case BoostType::ExactCash:
        Run<BoostExactCash>(currentExactCashBoost, values, level, true, activateFromPurchase);
        break;
    }
}

void BoostManager::ActivateProduction(const std::vector<double>& values, int level, bool continueOldBoost,
                                      bool activateFromPurchase) {
    if (!continueOldBoost) {
        engine::Audio::Play(AudioIDs::productionUpgradeBoost);
        if (GameCore* core = GameCore::instance; core != nullptr && core->characterHandler) {
            core->characterHandler->ShowCharacterReaction(ICharacterReactions::Reaction::GeneratorBoost);
        }
    }
    // With 30 seconds left, a new {22, 60} gives 90 seconds, and values[0] is not read. Both the
    // added time and the sum are clamped to the float range. The level is still replaced below.
    if (currentProdBoost) {
        // A second production boost lengthens the running one; its multiplier stays.
        currentProdBoost->SetTime(ClampToFloat(currentProdBoost->GetTime() + static_cast<double>(ClampToFloat(values[1]))));
    } else {
        currentProdBoost = std::make_shared<BoostProduction>();
        currentProdBoost->Init(values);
    }
    // This copy keeps the boost alive through Activate even if the slot is reset meanwhile.
    const std::shared_ptr<IBoost> boost = currentProdBoost;
    boost->SetLevel(level);
    boost->Activate(activateFromPurchase);
}

// May be called from inside the boost's own Activate, so resetting the slot must not drop the last
// reference; the caller's local shared_ptr holds it until Activate returns.
void BoostManager::BoostFinished(BoostType boostType) {
    switch (boostType) {
    case BoostType::InstantCash:
        currentInstaCashBoost.reset();
        break;
    case BoostType::TapValue:
        FinishTapValue();
        break;
    case BoostType::Gems:
        currentInstaGemBoost.reset();
        break;
    case BoostType::TapSpeed:
        currentTapSpeedBoost.reset();
        break;
    case BoostType::Production:
        currentProdBoost.reset();
        break;
    case BoostType::ExactCash:
        currentExactCashBoost.reset();
        break;
    }
}

void BoostManager::FinishTapValue() {
    GameCore* core = GameCore::instance;
    // Without a game core there are no taps to sum up, but the slot is still freed and listeners
    // are still told.
    if (core == nullptr) {
        currentTapValueBoost.reset();
        TapBoostEnded.Invoke();
        return;
    }
    const bool fiestaRunning = core->randomGiftMan && core->randomGiftMan->GiftFiestaRunning();
    // During a gift fiesta the navigation buttons are left as they are.
    if (!fiestaRunning) {
        core->SetNavButtonsEnabled(true);
    }
    // Has to come before tapCounter is read for the cash line and the reaction.
    core->RoundTapBoostTapsForAutoTapper();
    // Taken while the boost still counts, so the line names the boosted cash of those taps.
    const double cash = core->GetCashForCoins(TapUpgrades::GetCoinsPerTap() * core->tapCounter, -1, false);
    currentTapValueBoost.reset();
    core->StopTapBoostCount();
    if (core->tapCounter > 0 && core->characterHandler) {
        core->characterHandler->ShowTapBoostReaction(core->tapCounter, cash);
    }
    // Cleared only after the reaction has used tapCounter. The event comes last, so listeners find
    // the slot empty and the count cleared.
    core->ClearTapBoostCount();
    TapBoostEnded.Invoke();
}

void BoostManager::Update() {
    // With a uiHandler the banner does the counting; subtracting here too would make the boost run
    // out twice as fast.
    if (uiHandler == nullptr) {
        CountDownProduction(engine::Time::DeltaTime());
    }
}

// The production banner counts the boost down and stores what is left; a game without the
// banners (no uiHandler: the headless economy) does it here the same way, so a boost still ends.
void BoostManager::CountDownProduction(float deltaTime) {
    if (!currentProdBoost) {
        return;
    }
    const float left = currentProdBoost->GetTime() - deltaTime;
    if (left > 0) {
        currentProdBoost->SetTime(left);
        platform::PlayerPrefs::SetFloat(currentBoostTimeSaveID, left);
        return;
    }
    // With 0.05 seconds left and a frame of 0.1 the result is negative, so 0 is stored instead.
    // Init resumes only a value above 0, so an ended boost does not return at the next start.
    platform::PlayerPrefs::SetFloat(currentBoostTimeSaveID, 0.0f);
    BoostFinished(BoostType::Production);
}
