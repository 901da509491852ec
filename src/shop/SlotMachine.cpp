/*
 * Runs the slot machine popup for standard and premium spins, its lamps, the casino tab that opens
 * it, and a listener that pays owed premium spins when the game starts. A spin's outcome is rolled
 * in Spin before the reel moves; the animation only leads up to it. From there SpinThenReward
 * waits out the reel, fills the reward panel and hands over to FinishSpin, and the claim pays. A
 * premium outcome is also recorded as pending at the roll, so a close or a restart can still pay
 * it. The flags spinning_, premiumQueued_ and rewardShown_ keep one spin from starting on top of
 * another.
 */
#include "shop/SlotMachine.h"

#include <algorithm>
#include <cmath>

#include "core/GameCore.h"
#include "core/PlayerPrefKeys.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenArgs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "norvane/AnalyticsHandlerAdjust.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/FirebaseEventCreator.h"
#include "persistence/SaveGameManager.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "rewards/MessageManager.h"
#include "shop/GlobalStoreHelper.h"
#include "shop/ShopUi.h"
#include "ui/GameUIManager.h"
#include "ui/RewardUI.h"
#include "ui/TutorialManager.h"
#include "util/AudioIDs.h"
#include "util/ColorTool.h"
#include "util/UiRefs.h"
#include "util/VyTween.h"

namespace {

using Model = SlotMachineModel;
using Norvane::Analytics::AnalyticsHandlerAdjust;

void SetSprite(engine::ui::Image* image, const std::vector<std::string>& sprites, int index) {
    // An index outside the list leaves the picture as it was, so a sprite list shorter than the
    // rewards shows an old picture instead of reading past the end.
    if (image == nullptr || index < 0 || index >= static_cast<int>(sprites.size())) return;
    image->SetSprite(sprites[static_cast<std::size_t>(index)]);
}

void TrackSpin(const Norvane::Analytics::AttributionToken& event, const char* type) {
    Norvane::Analytics::AnalyticsManager::Instance().TrackEvent(event);
    FirebaseEventCreator::LogEvent("slot_machine_spin", FirebaseEventCreator::Parameter{"type", type});
}

void RefreshShopGems() {
    if (ShopUi* shop = ShopUi::instance.Get()) shop->RefreshGemAmount();
}

void ScaleIn(engine::GameObject* object, float delay) {
    if (object == nullptr) return;
    // Shrunk at once, not when the tween starts, or the object would stand at full size during the
    // delay.
    object->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    VyTween::ScaleIn(*object, 0.25f, delay, VyTween::EaseType_easeOutBack, false);
}

void MoveLocal(engine::GameObject* object, float y, float time, float delay, const char* ease) {
    if (object == nullptr) return;
    engine::Tween::MoveTo(*object, engine::TweenArgs()
                                       .Set("y", y)
                                       .Set("time", time)
                                       .Set("delay", delay)
                                       .Set("easeType", ease)
                                       .Set("islocal", true));
}

void PlaceAt(engine::GameObject* object, float y) {
    if (object == nullptr) return;
    engine::Transform& transform = object->transform();
    transform.SetLocalPosition({0.0f, y, 0.0f});
}

}  // namespace

// ---- SpinLamp ----

void SpinLamp::TurnOn() {
    if (lampImage != nullptr) lampImage->SetSprite(onSprite);
}

void SpinLamp::TurnOff() {
    if (lampImage != nullptr) lampImage->SetSprite(offSprite);
}

// The shown sprite is the lamp's only state, so a lamp whose on and off sprites were the same
// would read as on even after TurnOff.
bool SpinLamp::IsOn() const { return lampImage != nullptr && lampImage->GetSprite().id == onSprite; }

// Both sequences drive the same image. Each start therefore stops both, or a leftover step could
// switch the lamp off in the middle of the new pattern.
void SpinLamp::StopSteps() {
    blinkEnumerator.Stop();
    onOffEnumerator.Stop();
}

void SpinLamp::Blink(int blinkTimes) {
    StopSteps();
    blinkCount = blinkTimes;
    blinkEnumerator = StartCoroutine(BlinkSteps());
}

void SpinLamp::BlinkWithDelay(float onDelay, float offDelay) {
    StopSteps();
    onOffEnumerator = StartCoroutine(DelayedSteps(onDelay, offDelay));
}

engine::Coroutine SpinLamp::BlinkSteps() {
    // Each round is one on phase and one off phase, so Blink(10) lasts 20 times BlinkSeconds and
    // leaves the lamp off.
    while (blinkCount > 0) {
        TurnOn();
        co_await engine::WaitForSeconds(BlinkSeconds);
        TurnOff();
        --blinkCount;
        co_await engine::WaitForSeconds(BlinkSeconds);
    }
}

engine::Coroutine SpinLamp::DelayedSteps(float onDelay, float offDelay) {
    co_await engine::WaitForSeconds(onDelay);
    TurnOn();
    co_await engine::WaitForSeconds(offDelay);
    TurnOff();
}

// ---- SlotMachine ----

std::string SlotMachine::PremiumLabel(int inHand) { return "SPIN (" + std::to_string(inHand) + ")"; }

void SlotMachine::ShowStandardSpin() {
    Open(false);
    ui_refs::SetActive(standardSpinButton, true);
    ui_refs::SetActive(backButton, true);
    ui_refs::SetActive(premiumSpinButton, false);
    // Free and paid buttons exclude each other, and this pair of calls has the last word over the
    // activation above. The price text is left alone while the spin is free.
    const bool free = SaveGameManager::IsFreeSpinAvailable();
    ui_refs::SetActive(freeSpinButton, free);
    ui_refs::SetActive(standardSpinButton, !free);
    if (!free) ui_refs::SetText(standardButtonPriceText, std::to_string(gemCostsStandardSpin));
    Entrance();
}

void SlotMachine::ShowPremiumSpin() {
    const engine::Ref<SlotMachine> self(this);
    // Takes the store's purchased callback from the shop while the premium machine is open, so a
    // bought spin can start here. Hide hands it back.
    GlobalStoreHelper::Init([self](const std::string& key) {
        if (SlotMachine* machine = self.Get()) machine->ProductPurchased(key);
    });
    Open(true);
    ui_refs::SetActive(standardSpinButton, false);
    ui_refs::SetActive(freeSpinButton, false);
    ui_refs::SetActive(premiumSpinButton, true);
    ui_refs::SetActive(backButton, true);
    RefreshPremiumLabel();
    Entrance();
}

void SlotMachine::Open(bool premium) {
    // Set before DressReel, which picks the premium or the standard sprites by it.
    isPremiumSpin = premium;
    spinning_ = premiumQueued_ = rewardShown_ = false;
    spinElapsed_ = reelTravel_ = 0.0f;
    // Activated before DressReel, which starts the lamp coroutines on this object.
    gameObject().SetActive(true);
    DressReel();
}

void SlotMachine::Entrance() {
    if (fader != nullptr) {
        ColorTool::SetAlpha(*fader, 0.0f);
        VyTween::FadeIn(*fader, 0.25f, 0.0f, VyTween::EaseType_linear, 1.0f, false);
    }
    if (spinHolder != nullptr) {
        PlaceAt(spinHolder, -2000.0f);
        MoveLocal(spinHolder, 0.0f, 0.75f, 0.0f, "easeOutBack");
    }
    // The 0.75 s delay equals the holder's travel time, so the buttons pop up as it lands; the
    // close button follows at 1 s.
    ScaleIn(standardSpinButton, 0.75f);
    ScaleIn(freeSpinButton, 0.75f);
    ScaleIn(premiumSpinButton, 0.75f);
    ScaleIn(closePopupButton, 1.0f);
    ui_refs::SetActive(rewardGlow, false);
    ui_refs::SetActive(bottomHolder, false);
}

void SlotMachine::DressReel() {
    StartIdleLamps();
    const std::array<int, Model::ReelItems> items = Model::DressReel(engine::Random::Source());
    const std::vector<std::string>& sprites = isPremiumSpin ? premiumItemSprites : standardItemSprites;
    // The smaller count wins, so a scene with fewer or more reel images than the model's items
    // stays within both arrays.
    const std::size_t count = std::min(slotItems.size(), items.size());
    for (std::size_t k = 0; k < count; ++k) SetSprite(slotItems[k].Get(), sprites, items[k]);
    PlaceReelItems(0.0f);
}

// Item k sits (k - 1) steps below the window's middle, wrapped around the reel, so item 1 shows
// in the window whenever the travel is a whole number of turns.
void SlotMachine::PlaceReelItems(float travel) {
    const auto count = static_cast<float>(slotItems.size());
    if (count == 0) return;
    const float turn = count * ItemSpacing;
    for (std::size_t k = 0; k < slotItems.size(); ++k) {
        engine::ui::Image* item = slotItems[k].Get();
        if (item == nullptr) continue;
        // fmod keeps the sign of its first operand, so the result lies within one turn either side
        // of zero and a single correction brings it into the half-open range around the middle.
        // With 5 items and no travel, item 4 is 3 steps down, beyond 2.5, and wraps to 2 steps up.
        // Growing travel lowers the offset and so raises each item's y.
        float offset = std::fmod((static_cast<float>(k) - 1.0f) * ItemSpacing - travel, turn);
        if (offset < -turn / 2) offset += turn;
        if (offset >= turn / 2) offset -= turn;
        engine::ui::RectOf(item->gameObject()).SetAnchoredPosition({0.0f, -offset});
    }
}

void SlotMachine::RefreshPremiumLabel() {
    const int inHand = Model::PremiumSpinsInHand();
    // At zero the text stays as it is; no "SPIN (0)" is written.
    if (inHand > 0) ui_refs::SetText(premiumButtonPriceText, PremiumLabel(inHand));
}

void SlotMachine::SetSpinButtons(bool shown) {
    ui_refs::SetActive(standardSpinButton, shown);
    ui_refs::SetActive(freeSpinButton, shown);
    ui_refs::SetActive(premiumSpinButton, shown);
    ui_refs::SetActive(backButton, shown);
}

void SlotMachine::StandardSpinButtonPressed() {
    // Presses are ignored until the reward on show is claimed or the machine is closed, since a
    // new roll would overwrite rewardID.
    if (IsSpinning() || rewardShown_) return;
    GameCore* core = GameCore::instance.Get();
    // The free spin is tried before the gems, so a player who has one is not charged.
    if (SaveGameManager::IsFreeSpinAvailable()) {
        engine::Audio::Play(AudioIDs::casinoCoin);
        TrackSpin(AnalyticsHandlerAdjust::FREE_STANDARD_SPIN, "free_standard");
        RefreshShopGems();
        Spin();
        // Works after the call because Spin rolls rewardID before it returns, while SpinThenReward
        // reads this flag only after SpinSeconds.
        if (rewardID == 5) lucky_spin_trophy_won = true;
        return;
    }
    if (core != nullptr && core->GetGems() >= gemCostsStandardSpin) {
        engine::Audio::Play(AudioIDs::casinoCoin);
        TrackSpin(AnalyticsHandlerAdjust::STANDARD_SPIN, "standard");
        // Taken before Spin, whose save then stores the lowered balance along with the started
        // spin.
        core->RemoveGems(gemCostsStandardSpin);
        RefreshShopGems();
        Spin();
        return;
    }
    Hide();
    if (GameUIManager* hub = GameUIManager::Of(core)) hub->ShowNotEnoughGemsPopup(true, false, false);
}

void SlotMachine::PremiumSpinButtonPressed() {
    if (IsSpinning() || rewardShown_) return;
    // With no spin in hand the press only starts a purchase; the spin itself then comes through
    // ProductPurchased.
    if (Model::PremiumSpinsInHand() <= 0) {
        GlobalStoreHelper::PurchaseItem("PremiumSpin");
        return;
    }
    premiumQueued_ = true;
    StartCoroutine(DelayedPremiumSpin());
}

void SlotMachine::ProductPurchased(const std::string& /*key*/) {
    // The key is ignored: what counts is a premium spin in hand. If the standard machine is
    // showing or a spin is under way, nothing starts and the spin stays in hand.
    if (!isPremiumSpin || IsSpinning() || rewardShown_ || Model::PremiumSpinsInHand() <= 0) return;
    premiumQueued_ = true;
    StartCoroutine(DelayedPremiumSpin());
}

engine::Coroutine SlotMachine::DelayedPremiumSpin() {
    for (int frame = 0; frame < PremiumSpinDelayFrames; ++frame) co_await engine::WaitForFrame();
    engine::Audio::Play(AudioIDs::casinoCoin);
    // The spin is taken from the player's hand only after the wait. If none is left by then, the
    // queue flag is cleared and the buttons can be used again.
    if (!Model::TakePremiumSpin()) {
        premiumQueued_ = false;
        co_return;
    }
    Spin();
    // Cleared after Spin has set spinning_, so there is no moment between the two flags when a
    // press could start a second spin.
    premiumQueued_ = false;
}

void SlotMachine::Spin() {
    spinning_ = true;
    SetSpinButtons(false);
    // A premium spin leaves the daily free spin untouched, even when one is available.
    const bool freeSpin = !isPremiumSpin && SaveGameManager::IsFreeSpinAvailable();
    if (freeSpin) {
        // Spent before the save below, so a quit during the spin cannot give it back.
        SaveGameManager::DisableFreeSpin();
        MessageManager::HideMessage(HomeMessageType::FreeSpin);
    }
    // Both machines roll the same bands.
    rewardID = Model::Roll(engine::Random::Source());
    if (isPremiumSpin) {
        // Owed from here on: paid at the claim, at a close, or at the next start.
        Model::RecordPendingPremium(rewardID);
    } else if (GameCore* core = GameCore::instance.Get()) {
        // Stores what the spin has just cost, gems or the free spin, before the reel has shown
        // anything.
        core->SaveGame(true, false);
    }
    // Item 1 is the one in the window when the reel stops, so the outcome's picture is put there
    // before the reel starts moving.
    SetSprite(slotItems.size() > 1 ? slotItems[1].Get() : nullptr,
              isPremiumSpin ? premiumItemSprites : standardItemSprites, rewardID);
    spinElapsed_ = reelTravel_ = 0.0f;
    engine::Audio::Play(AudioIDs::slotSpin);
    StartCoroutine(SpinThenReward());
}

engine::Coroutine SlotMachine::SpinThenReward() {
    co_await engine::WaitForSeconds(SpinSeconds);
    platform::Log::Info(std::string(isPremiumSpin ? "Premium Reward: " : "Standard Reward: ") + std::to_string(rewardID));
    if (!isPremiumSpin && lucky_spin_trophy_won) {
        if (AchievementManager* achievements = AchievementManager::instance.Get()) {
            achievements->SetAchievementProgress(AchievementKeys::LUCKY_SPIN, 1, false);
        }
    }
    // The panel is filled first, because FinishSpin shows it.
    ShowReward();
    FinishSpin();
}

void SlotMachine::Update() {
    timeCounter += engine::Time::DeltaTime();
    // Once a second is enough to pick up a change in the number of premium spins in hand.
    if (timeCounter >= 1.0f) {
        timeCounter = 0.0f;
        if (isPremiumSpin) RefreshPremiumLabel();
    }
    if (!spinning_) return;
    // The reel races, then settles on the outcome with an ease-out over the spin's length.
    spinElapsed_ = std::min(SpinSeconds, spinElapsed_ + engine::Time::DeltaTime());
    const float t = spinElapsed_ / SpinSeconds;
    const float total = static_cast<float>(SpinTurns * slotItems.size()) * ItemSpacing;
    // Cubic ease-out: halfway through the time, t = 0.5 gives 1 - 0.125, so the reel has already
    // covered 87.5% of its way. At t = 1 it has gone SpinTurns full reel lengths, which puts item
    // 1 back in the window.
    reelTravel_ = total * (1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t));
    PlaceReelItems(reelTravel_);
}

void SlotMachine::LateUpdate() {
    if (engine::Input::BackKeyHeld()) CloseButtonPressed();
}

void SlotMachine::ShowReward() {
    const Machine machine = CurrentMachine();
    SetSprite(rewardGlowIconImage.Get(), isPremiumSpin ? premiumIconSprites : standardIconSprites, rewardID);
    if (RewardUI* panel = rewardUI.Get()) {
        const Model::Reward reward = Model::RewardOf(machine, rewardID);
        panel->SetData(reward.key, reward.values, reward.level);
    }
}

void SlotMachine::FinishSpin() {
    spinning_ = false;
    rewardShown_ = true;
    // The coroutine's wait and Update keep separate clocks, so the reel may be a little short of
    // its end here. Zero travel is the same resting place and snaps it there.
    PlaceReelItems(0.0f);
    engine::Audio::Stop(AudioIDs::slotSpin);
    engine::Audio::Play(AudioIDs::casinoWin);
    ui_refs::SetActive(bottomHolder, true);
    if (RewardUI* panel = rewardUI.Get()) panel->Show();
    // Must come before the blinking: the idle loops call BlinkWithDelay, which would cut the win
    // blink short.
    StopIdleLamps();
    for (const auto* row : {&arrowsLeft, &arrowsRight, &lampsScreen}) {
        for (const engine::Ref<SpinLamp>& lamp : *row) {
            if (SpinLamp* l = lamp.Get()) l->Blink(10);
        }
    }
    if (engine::GameObject* glow = rewardGlow.Get()) {
        glow->SetActive(true);
        glow->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
        engine::Tween::ScaleTo(*glow, engine::TweenArgs().Set("x", 2.5f).Set("y", 2.5f).Set("time", 0.35f));
        // The second tween starts as the first ends: the glow swells from 2 to 2.5 in 0.35 s, then
        // shrinks back in another 0.35 s.
        engine::Tween::ScaleTo(*glow, engine::TweenArgs()
                                          .Set("x", 2.0f)
                                          .Set("y", 2.0f)
                                          .Set("time", 0.35f)
                                          .Set("delay", 0.35f)
                                          .Set("easeType", "easeOutQuad"));
    }
    // The machine rises with the same time and delay as the reward panel coming up from below, so
    // the two move together.
    MoveLocal(spinHolder, 170.0f, 0.9f, 0.3f, "easeInOutBack");
    if (bottomHolder != nullptr) {
        PlaceAt(bottomHolder, -1500.0f);
        MoveLocal(bottomHolder, 0.0f, 0.9f, 0.3f, "easeOutBack");
    }
}

void SlotMachine::OnClaimButtonPressed() {
    if (!rewardShown_) return;
    engine::Audio::Play(AudioIDs::click);
    // Cleared before paying, so a second press does not pay twice.
    rewardShown_ = false;
    if (isPremiumSpin) {
        // Hide calls this again a moment later, so paying has to clear the record as well.
        Model::PayPendingPremium();
    } else {
        Model::Pay(Machine::Standard, rewardID);
    }
    if (ShopUi* shop = ShopUi::instance.Get()) shop->Hide();
    Hide();
}

void SlotMachine::CloseButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    Hide();
}

void SlotMachine::Hide() {
    // A premium spin rolled and not claimed is still the player's.
    Model::PayPendingPremium();
    spinning_ = premiumQueued_ = rewardShown_ = false;
    if (ShopUi* shop = ShopUi::instance.Get()) {
        // Gives the store's callbacks back, so later purchases reach the shop. With no shop, an
        // empty callback replaces the machine's own.
        shop->SetupGlobalStoreHelper();
    } else {
        GlobalStoreHelper::Init(GlobalStoreHelper::ProductPurchased{});
    }
    gameObject().SetActive(false);
    // The spin may have used up the free spin or a premium spin, which changes the tab's buttons
    // and labels.
    if (CasinoUI* casino = casinoUI.Get()) casino->RefreshTab();
}

void SlotMachine::StartIdleLamps() {
    // Reopening the machine would otherwise leave two loops of each kind driving the same lamps.
    StopIdleLamps();
    idleArrowsEnumerator = StartCoroutine(IdleArrows());
    idleLampsEnumerator = StartCoroutine(IdleScreenLamps());
}

void SlotMachine::StopIdleLamps() {
    // Ends only the loops that start new passes; a lamp already in its delayed step finishes on
    // its own coroutine.
    idleArrowsEnumerator.Stop();
    idleLampsEnumerator.Stop();
}

engine::Coroutine SlotMachine::IdleArrows() {
    while (true) {
        for (const auto* row : {&arrowsLeft, &arrowsRight}) {
            for (std::size_t i = 0; i < row->size(); ++i) {
                if (SpinLamp* lamp = (*row)[i].Get()) {
                    lamp->TurnOff();
                    // Lamp i lights after i half seconds for half a second, so the light runs
                    // along the row. With 4 arrows they start at 0, 0.5, 1 and 1.5 s, and the next
                    // pass begins at 2 s.
                    lamp->BlinkWithDelay(static_cast<float>(i) * 0.5f, 0.5f);
                }
            }
        }
        // The left row's length times both rows. The minimum keeps the loop from repeating without
        // a pause when that row is empty.
        co_await engine::WaitForSeconds(std::max(0.5f, static_cast<float>(arrowsLeft.size()) * 0.5f));
    }
}

engine::Coroutine SlotMachine::IdleScreenLamps() {
    while (true) {
        const std::size_t half = lampsScreen.size() / 2;
        for (std::size_t i = 0; i < lampsScreen.size(); ++i) {
            if (SpinLamp* lamp = lampsScreen[i].Get()) {
                lamp->TurnOff();
                // The two halves run in step: of 10 lamps, 0 and 5 light together, then 1 and 6,
                // and a pass takes 5 times 0.15 s.
                const std::size_t step = i < half ? i : i - half;
                lamp->BlinkWithDelay(static_cast<float>(step) * 0.15f, 0.15f);
            }
        }
        co_await engine::WaitForSeconds(std::max(0.15f, static_cast<float>(half) * 0.15f));
    }
}

// ---- CasinoUI ----

std::string CasinoUI::EnterLabel(int inHand) {
    return inHand <= 0 ? std::string("ENTER") : "ENTER (" + std::to_string(inHand) + ")";
}

void CasinoUI::RefreshTab() {
    const int inHand = Model::PremiumSpinsInHand();
    // The price shows only when a spin would have to be bought; a spin in hand appears as a count
    // on the button instead, such as "ENTER (2)".
    ui_refs::SetActive(premiumSpinPriceTag, inHand <= 0);
    ui_refs::SetText(premiumSpinButtonText, EnterLabel(inHand));
    const bool free = SaveGameManager::IsFreeSpinAvailable();
    ui_refs::SetActive(freeBasicSpinButton, free);
    ui_refs::SetActive(freeBasicSpinBackground, free);
    ui_refs::SetActive(freeSpinPriceTag, !free);
    ui_refs::SetActive(freeSpinUnavailableBadge, !free);
    ui_refs::SetActive(basicSpinButton, !free);
}

void CasinoUI::StandardSpinButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    if (SlotMachine* machine = slotMachine.Get()) machine->ShowStandardSpin();
    // Comes after the machine has opened, so the tutorial starts with the machine already on
    // screen.
    StartTutorialOnce();
}

void CasinoUI::PremiumSpinButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    if (SlotMachine* machine = slotMachine.Get()) machine->ShowPremiumSpin();
    StartTutorialOnce();
}

void CasinoUI::StartTutorialOnce() {
    // The seen mark is only read here; until it is set elsewhere, each press asks for the tutorial
    // again.
    if (platform::PlayerPrefs::GetInt(PlayerPrefKeys::HasSeenCasinoTutorial) != 0) return;
    if (TutorialManager* tutorial = TutorialManager::Of(GameCore::instance.Get())) tutorial->ShowCasinoTutorial();
}

// ---- PendingSpinPayout ----

void PendingSpinPayout::OnEnable() {
    // A repeated enable must not add a second listener, since listener_ remembers only the latest
    // one and the first could no longer be removed.
    if (listening_) return;
    listening_ = true;
    // Pays a premium spin that was rolled but still unpaid when the last session ended. The
    // callback captures nothing, so it does not depend on this component's fields.
    listener_ = GameCore::OnGameStarted.AddListener(*this, [] { Model::PayPendingPremium(); });
}

void PendingSpinPayout::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    GameCore::OnGameStarted.RemoveListener(listener_);
}
