/*
 * Shows the login calendar's tiles and runs the collection of the day's reward. The rules live in
 * a DailyRewardCalendar, which is built anew from the tiles' scene data for each query and reaches
 * the game through a set of host callbacks. Show turns the calendar's view into tile states; a
 * collection updates the one tile, then a coroutine waits, closes the popup and opens a won box.
 * rewardJustCollected spans that wait and blocks both a second collection and the close button.
 */
#include "ui/DailyRewardsPopup.h"

#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/Gifts.h"
#include "rewards/MessageManager.h"
#include "shop/ShopUi.h"
#include "ui/GameUIManager.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"

namespace {

// Null when the component is not attached or its object has no animator, so callers test the
// result once for both cases.
engine::ui::Animator* AnimatorOf(const engine::Component& component) {
    return ui_refs::IsAttached(component) ? component.gameObject().GetComponent<engine::ui::Animator>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// A tile

void DailyRewardModule::OnEnable() {
    // Taken only once: SetModuleState later overwrites the image, and a second reading could
    // remember the claimed or claimable background as the tile's own.
    if (!rememberedBackground_ && backgroundImage) {
        backgroundSpriteBase = backgroundImage->GetSprite();
        rememberedBackground_ = true;
    }
    ui_refs::SetText(gemText, std::to_string(gemAmount));
    const engine::ui::Sprite prizeSprite =
        dailyRewardsPopup ? dailyRewardsPopup->PrizeSprite(boostType) : engine::ui::Sprite{};
    // A tile with gems shows the gem holder, one without shows the boost holder, and a big reward
    // shows both. With gemAmount 50 and isBigReward false, only the gem holder is on and the boost
    // picture is left as it was.
    const bool gems = gemAmount > 0;
    if (boostImage && (!gems || isBigReward)) boostImage->SetSprite(prizeSprite);
    ui_refs::SetActive(gemPrizeHolder, gems || isBigReward);
    ui_refs::SetActive(boostPrizeHolder, !gems || isBigReward);
    // Each enabling freezes the tile again, so SetModuleState must follow it for a claimable tile
    // to move.
    StopAnimation();
}

void DailyRewardModule::OnDisable() { StopCoroutine(glowStep_); }

// Rewinds the clip and sets its speed to zero, so the tile rests on the clip's start until
// SetModuleState restores the speed.
void DailyRewardModule::StopAnimation() {
    if (engine::ui::Animator* animator = AnimatorOf(*this)) {
        animator->Play("DailyRewardModuleAnim", -1, 0.0f);
        animator->SetSpeed(0.0f);
    }
}

void DailyRewardModule::SetModuleState(int dayIndex, const engine::ui::Sprite& backgroundSprite, bool isClaimed,
                                       bool isClaimable, bool hasJustBeenClaimed) {
    // The index counts from zero and the label from one: index 6 reads "DAY 7".
    day = dayIndex + 1;
    if (isClaimed) {
        ui_refs::SetText(dayText, "");
    } else {
        // The pale blue is for ordinary tiles still to come; a big reward keeps white even then.
        const char* colour = isClaimable || isBigReward ? "<color=white>" : "<color=#99E5FF>";
        ui_refs::SetText(dayText, std::string(colour) + "DAY " + std::to_string(day) + "</color>");
    }
    if (isClaimable) {
        if (engine::ui::Animator* animator = AnimatorOf(*this)) animator->SetSpeed(1.0f);
    }
    if (glowAnim) {
        // Just the tiles still ahead glow; claimed and claimable ones have the glow object
        // switched off.
        const bool future = !isClaimed && !isClaimable;
        ui_refs::SetActive(glowAnim, future);
        if (future) {
            if (auto* glow = glowAnim->GetComponent<engine::ui::Animator>()) {
                glow->Play("DailyRewardGlowAnim", -1, 0.0f);
                glow->SetSpeed(0.0f);
            }
            // SetModuleState can run again while an earlier delay is pending, and the old
            // coroutine would start the glow at the wrong moment.
            StopCoroutine(glowStep_);
            if (gameObject().ActiveInHierarchy()) {
                // The delay grows with the day, so the glow travels across the tiles: day 15
                // starts after 0.5 s and day 30 after 1 s. The cast keeps the division from
                // rounding down to zero.
                glowStep_ = StartCoroutine(ShowGlowAnimDelay(static_cast<float>(day) / 30.0f));
            }
        }
    }
    if (backgroundImage) backgroundImage->SetSprite(backgroundSprite.Empty() ? backgroundSpriteBase : backgroundSprite);
    ui_refs::SetActive(checkmark, isClaimed);
    if (hasJustBeenClaimed && checkmark) {
        if (auto* animator = checkmark->GetComponent<engine::ui::Animator>()) animator->Play("CheckmarkAnim", -1, 0.0f);
    }
}

engine::Coroutine DailyRewardModule::ShowGlowAnimDelay(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The glow object is tested again because it may have gone during the wait.
    if (glowAnim) {
        if (auto* glow = glowAnim->GetComponent<engine::ui::Animator>()) glow->SetSpeed(1.0f);
    }
}

// ---------------------------------------------------------------------------------------------
// The popup

engine::ui::Sprite DailyRewardsPopup::PrizeSprite(DailyRewardBoostType type) const {
    using B = DailyRewardBoostType;
    switch (type) {
        case B::boostGift4: return boostGift4;
        case B::boostProd4: return boostProd4;
        case B::boostProd5: return boostProd5;
        case B::boostTap4: return boostTap4;
        case B::box0: return box0;
        case B::box1: return box1;
        case B::box2: return box2;
        case B::noBoost: break;
    }
    return {};
}

DailyRewardCalendar DailyRewardsPopup::Calendar() const {
    std::vector<DailyRewardTile> tiles;
    // A missing tile still adds a default entry, which keeps each later tile at the index of its
    // own day.
    for (const auto& module : dailyRewardModules) tiles.push_back(module ? module->Tile() : DailyRewardTile{});
    DailyRewardHost host;
    // The gem amount travels as a one-element list at level 0, because gems use the same payment
    // call as the production and tap boosts.
    host.addGems = [](int gems) { PayThroughBoostManager(BoostManager::BoostType::Gems, {gems}, 0); };
    host.startGiftFiesta = [](int count, int level) {
        if (GameCore::instance) GameCore::instance->StartGiftFiesta(count, level);
    };
    host.productionBoost = [](const std::vector<int>& values, int level) {
        PayThroughBoostManager(BoostManager::BoostType::Production, values, level);
    };
    host.tapBoost = [](const std::vector<int>& values, int level) {
        PayThroughBoostManager(BoostManager::BoostType::TapValue, values, level);
    };
    host.addLootbox = [](Lootboxes::LootboxType type) {
        Lootboxes::LootboxesDataAccessor::IncreaseLootboxAmount(type, 1);
    };
    host.save = [] { if (GameCore::instance) GameCore::instance->SaveGame(true, false); };
    return DailyRewardCalendar(std::move(tiles), std::move(host));
}

void DailyRewardsPopup::Show() {
    StandardPopup::Show();
    // Cleared here as well as in FinishCollection, so a reopened popup does not start with its
    // buttons locked.
    rewardJustCollected = false;
    const DailyRewardCalendar::View view = Calendar().Current();
    currentDay = view.currentDay;
    ui_refs::SetActive(collectRewardButton, view.rewardOpen);
    ui_refs::SetActive(collectRewardButtonInactive, !view.rewardOpen);
    claimableDailyRewardModule = nullptr;
    // Bounded by both lists, since the scene's tile count and the calendar's need not agree.
    for (std::size_t d = 0; d < dailyRewardModules.size() && d < view.tiles.size(); ++d) {
        DailyRewardModule* module = dailyRewardModules[d];
        if (module == nullptr) continue;
        const int index = static_cast<int>(d);
        switch (view.tiles[d]) {
            case DailyRewardCalendar::TileState::Claimable:
                module->SetModuleState(index, moduleBackgroundClaimable, false, true, false);
                claimableDailyRewardModule = module;
                break;
            case DailyRewardCalendar::TileState::Claimed:
                module->SetModuleState(index, moduleBackgroundClaimed, true, false, false);
                break;
            case DailyRewardCalendar::TileState::Future:
                module->SetModuleState(index, {}, false, false, false);
                break;
        }
    }
    ui_refs::SetText(currentDayText, view.Title());
}

void DailyRewardsPopup::OnCollectRewardButtonPressed() {
    if (rewardJustCollected) return;
    engine::Audio::Play(AudioIDs::click);
    engine::Audio::Play(AudioIDs::casinoWin);
    const std::optional<DailyRewardCalendar::Collected> collected = Calendar().Collect();
    // An empty result means that nothing was collected, so the message, the shop and the tiles
    // stay untouched.
    if (!collected) return;
    MessageManager::HideMessage(HomeMessageType::DailyReward);
    // The calendar also opens from the shop's daily-reward button; a shop that is not open is
    // left alone, so its closing events are not sent for nothing.
    if (ShopUi* shop = ShopUi::instance.Get(); shop != nullptr && shop->IsOpen()) shop->Hide();
    rewardDay = collected->rewardDay;
    currentDay = rewardDay + 1;
    const auto index = static_cast<std::size_t>(rewardDay);
    if (index < dailyRewardModules.size()) {
        if (DailyRewardModule* module = dailyRewardModules[index]) {
            module->SetModuleState(rewardDay, moduleBackgroundClaimed, true, false, true);
            // SetModuleState starts the animation of a claimable tile but does not stop it for a
            // claimed one, so the collected tile is frozen here.
            module->StopAnimation();
        }
    }
    ui_refs::SetActive(collectRewardButton, false);
    ui_refs::SetActive(collectRewardButtonInactive, true);
    // Set before the coroutine starts, so the lock covers the whole wait.
    rewardJustCollected = true;
    StartCoroutine(FinishCollection(collected->lootbox));
}

// The box is passed by value and so outlives the press handler that started the coroutine. The
// popup hides before the unbox overlay opens.
engine::Coroutine DailyRewardsPopup::FinishCollection(std::optional<Lootboxes::LootboxType> box) {
    co_await engine::WaitForSeconds(kPayoutVisualSeconds);
    rewardJustCollected = false;
    Hide();
    // The box is already in the stock; the overlay opens it.
    if (!box) co_return;
    if (GameUIManager* hub = GameUIManager::Of(GameCore::instance)) hub->ShowAddonsUnboxOverlay(*box);
}

void DailyRewardsPopup::OnCloseButtonPressed() {
    // The checkmark and the pause run to their end; the reward itself is already paid and saved.
    if (rewardJustCollected) return;
    StandardPopup::OnCloseButtonPressed();
}
