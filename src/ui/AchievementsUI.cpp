/*
 * Runs the achievements screen: a list of tiles and an info panel for the selected one, whose id
 * is kept in actId. Tiles are made from their descriptions on first need, as the lookups call
 * EnsureTiles themselves. Show prepares the screen and leaves the rest to OpeningStep, which works
 * behind an opaque cover. RefreshLvlStatus carries achievement state into the tiles, and
 * SetAchievementInfo fills the panel and moves the selection. Collecting a reward refreshes both
 * and jumps to the next open reward.
 */
#include "ui/AchievementsUI.h"

#include <cmath>

#include "core/GameCore.h"
#include "core/GeneratorNames.h"
#include "core/LargeNumberConverter.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "platform/TextFormat.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "ui/AchievementUI.h"
#include "ui/GameUIManager.h"
#include "util/AudioIDs.h"
#include "util/ColorTool.h"
#include "util/PopupAnimations.h"
#include "util/ScrollScript.h"
#include "util/VyTween.h"

namespace {

using engine::Ref;
using engine::GameObject;

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void SetText(const Ref<engine::ui::Text>& text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

Achievement* Find(const std::string& id) {
    AchievementManager* manager = AchievementManager::instance;
    return manager != nullptr ? manager->GetAchievement(id) : nullptr;
}

// A hidden achievement keeps its goal secret until it was reached once.
constexpr const char* kSecret = "??????????????????????";

}  // namespace

// Gives the first opening a selection before any tile was pressed.
AchievementsUI::AchievementsUI() : actId(AchievementKeys::TAP) {}

bool AchievementsUI::IsOpen() const { return gameObject().ActiveInHierarchy(); }

void AchievementsUI::EnsureTiles() {
    // The flag is set only when both references exist, so a call that comes too early does nothing
    // and a later one can still build the tiles.
    if (tilesMade_ || tileTemplate == nullptr || contentHolder == nullptr) return;
    tilesMade_ = true;
    // The template is switched off so that it does not appear as a tile itself; a copy is switched
    // on after its fields are filled.
    tileTemplate->SetActive(false);
    for (const TileSpec& spec : tiles) {
        GameObject& copy = GameObject::Instantiate(*tileTemplate, contentHolder.Get());
        copy.SetName("Tile_" + spec.id);
        AchievementUI* tile = copy.GetComponent<AchievementUI>();
        if (tile == nullptr) continue;
        tile->id = spec.id;
        tile->generatorID = spec.generatorID;
        // A generatorID of 0 is a real miner; only negative numbers mean that the tile belongs to
        // none.
        tile->isGenerator = spec.generatorID >= 0;
        tile->isHidden = spec.isHidden;
        tile->questionMark = questionMark;
        tile->owner = *this;
        tile->SetIcon(spec.icon);
        if (engine::ui::Button* press = copy.GetComponent<engine::ui::Button>()) {
            // The listener holds a Ref and tests it at the press, instead of relying on a plain
            // pointer to a tile that may be gone.
            const Ref<AchievementUI> pressed = *tile;
            press->OnClick().AddListener(*tile, [pressed] {
                if (pressed != nullptr) pressed->OnAchievementPressed();
            });
        }
        copy.SetActive(true);
        achievementsUis.emplace_back(*tile);
    }
    // Must follow the loop, since it walks the finished tiles and replaces the described icon of
    // miner tiles.
    InitGeneratorIcons();
}

AchievementUI* AchievementsUI::TileOf(const std::string& id) {
    EnsureTiles();
    for (const Ref<AchievementUI>& tile : achievementsUis) {
        if (tile != nullptr && tile->id == id) return tile.Get();
    }
    return nullptr;
}

AchievementUI* AchievementsUI::FirstTileWithOpenReward() {
    EnsureTiles();
    for (const Ref<AchievementUI>& tile : achievementsUis) {
        // ActiveSelf is needed here: the notification bubble asks while the screen is closed, when
        // ActiveInHierarchy would be false for the tiles inside it.
        if (tile == nullptr || !tile->gameObject().ActiveSelf()) continue;
        Achievement* achievement = Find(tile->id);
        if (achievement != nullptr && achievement->HasOpenRewards()) return tile.Get();
    }
    return nullptr;
}

void AchievementsUI::ShowGems() {
    const GameCore* core = GameCore::instance;
    SetText(gemAmountText, platform::TextFormat::RoundTrip(core != nullptr ? core->GetGems() : 0.0));
}

void AchievementsUI::Show() {
    EnsureTiles();
    if (contentFader != nullptr) {
        VyTween::Stop(*contentFader);
        contentFader->SetActive(true);
        // The cover is made fully opaque before the screen is switched on, so the scrolling and
        // filling in OpeningStep stay out of sight.
        ColorTool::SetAlpha(*contentFader, 1.0f);
    }
    if (navIcon != nullptr) PopupAnimations::IconAnim(*navIcon);
    ShowGems();
    gameObject().SetActive(true);
    SetShown(activeState, true);
    SetShown(achievementInfoHolder, false);
    if (GameUIManager* hub = GameUIManager::Of(GameCore::instance)) hub->SetNotificationEnabled("ACH", false);
    StartCoroutine(OpeningStep());
}

engine::Coroutine AchievementsUI::OpeningStep() {
    AchievementUI* selected = TileOf(actId);
    // A tile with an open reward takes precedence over the tile selected last time.
    if (AchievementUI* open = FirstTileWithOpenReward()) {
        actId = open->id;
        selected = open;
    }
    // The list is clamped while the code positions it; elastic movement returns as the last step,
    // once the cover is gone.
    if (scrollRect != nullptr) scrollRect->SetMovementType(engine::ui::ScrollRect::MovementType::Clamped);
    co_await engine::WaitForFrame();
    if (scroll != nullptr && selected != nullptr) scroll->SnapTo(selected->transform());
    SetShown(achievementInfoHolder, false);
    co_await engine::WaitForSeconds(0.1f);
    SetShown(achievementsTab, true);
    SetAchievementInfo(actId, false);
    // Passing justOpenedTab puts the selection frame on at full size, without its pop.
    RefreshLvlStatus(true, "", false, true);
    co_await engine::WaitForFrame();
    if (contentFader != nullptr) VyTween::FadeOut(*contentFader, 0.1f, 0, VyTween::EaseType_easeInQuad, 0.0f, false);
    // Waits as long as the fade takes, 0.1 seconds, before the cover is switched off.
    co_await engine::WaitForSeconds(0.1f);
    // The faded cover would still catch the taps meant for the tiles.
    SetShown(contentFader, false);
    SetShown(achievementInfoHolder, true);
    co_await engine::WaitForFrame();
    if (scrollRect != nullptr) scrollRect->SetMovementType(engine::ui::ScrollRect::MovementType::Elastic);
}

void AchievementsUI::Hide(bool skipSafe) {
    // This has to come first, because UpdateNotificationBubble does nothing while the screen is
    // open.
    gameObject().SetActive(false);
    if (!skipSafe) {
        if (GameCore* core = GameCore::instance) core->SaveGame(true, false);
    }
    UpdateNotificationBubble();
}

void AchievementsUI::CloseButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    Hide(false);
}

// An empty achId stands for all tiles. With refreshUI false the tiles are left as they are, though
// isInitialization still updates the bubble.
void AchievementsUI::RefreshLvlStatus(bool refreshUI, const std::string& achId, bool isInitialization,
                                      bool justOpenedTab) {
    EnsureTiles();
    for (const Ref<AchievementUI>& tile : achievementsUis) {
        if (tile == nullptr || (!achId.empty() && tile->id != achId)) continue;
        Achievement* achievement = Find(tile->id);
        if (achievement == nullptr) continue;
        const int paid = achievement->GetLastUnRewardedLevel();
        if (!refreshUI) continue;
        // Set before UpdateProgress, which reads the marker to choose percent and background.
        tile->ShowNewAchievementImage(achievement->HasOpenRewards());
        int golden = paid;
        // The level index doubles as the star count: index 2 lights two golden stars. -1 has two
        // readings, told apart by the highest unlocked level: if one was reached, all maxLevel
        // stars are lit, otherwise none.
        if (paid == -1) golden = achievement->highestUnlockedRewardLevel > 0 ? achievement->maxLevel : -1;
        tile->UpdateProgress(achievement->maxLevel, golden, achievement->GetProgressForLevel(golden) * 100,
                             tile->id == actId, justOpenedTab);
        // The selected tile also renews the panel, this time with its own isHidden, which replaces
        // the plain false passed by OpeningStep and JumpToNextAchievement.
        if (tile->id == actId && tile->gameObject().ActiveInHierarchy()) SetAchievementInfo(tile->id, tile->isHidden);
    }
    if (isInitialization) UpdateNotificationBubble();
}

// Besides filling the panel this changes the selection. An unknown id is logged and returns before
// actId is touched, so the old selection stays.
void AchievementsUI::SetAchievementInfo(const std::string& id, bool hidden) {
    SetShown(levelProgress, true);
    Achievement* achievement = Find(id);
    if (achievement == nullptr) {
        platform::Log::Error("no ach found: " + id);
        return;
    }
    SetText(achievementTitle, achievement->title);
    // The old selection is saved before it is overwritten. Callers that set actId themselves make
    // both ids equal, so the step below that takes the frame off the old tile is skipped; the
    // RefreshLvlStatus they call next does it instead.
    lastSelectedAch = actId;
    actId = id;

    const int first = achievement->GetLastUnRewardedLevel();
    std::string desc = achievement->GetDesc();
    // The goal stays secret only while neither the current nor the first level is complete and no
    // level was ever unlocked.
    if (hidden && achievement->GetProgressForLevel(first) < 1 && achievement->GetProgressForLevel(0) < 1 &&
        achievement->highestUnlockedRewardLevel <= 0) {
        desc = kSecret;
    }
    SetText(achievementDesc, desc);

    double bar = achievement->GetProgressForLevel(first);
    const std::string progressText = LargeNumberConverter::GetValueAndName(std::nearbyint(achievement->progress));
    const int current = achievement->GetCurrentLevel();
    const bool allPaid = first == -1;
    const bool hasNext = first >= 0 && first < static_cast<int>(achievement->achievementGoals.size()) &&
                         !(current > 0 && allPaid);
    const bool done = !hasNext;
    // With first at 1 the text is the progress, " / " and the second goal; with no next level it
    // is the progress alone.
    SetText(achievementProg,
            hasNext ? progressText + " / " +
                          LargeNumberConverter::GetValueAndName(achievement->achievementGoals[static_cast<std::size_t>(first)])
                    : progressText);

    const bool open = achievement->HasOpenRewards();
    bool showCheck = false;
    bool showProgress = true;
    // Rounded down like the tile's percent: 0.999 gives 99 and still shows the count. An open
    // reward or 100 percent swaps the count for the checkmark and fills the bar.
    if (open || std::floor(achievement->GetProgressForLevel(first) * 100) >= 100) {
        showCheck = true;
        showProgress = false;
        bar = 1;
    } else if (allPaid) {
        // With no level left to pay, a single-level achievement shows the checkmark, while one
        // with several levels keeps its running count beside a full bar.
        showCheck = achievement->maxLevel == 1;
        showProgress = achievement->maxLevel != 1;
        bar = 1;
    }
    SetShown(checkmark, showCheck);
    if (achievementProg != nullptr) achievementProg->gameObject().SetActive(showProgress);
    if (progressImage != nullptr) progressImage->transform().SetLocalScale({static_cast<float>(bar), 1, 1});

    achievement->UpdateGemReward();
    SetText(RewardButtonText, std::to_string(achievement->gemReward));
    SetText(GemRewardText, std::to_string(achievement->gemReward));

    // Only paid levels are filled: with two of five levels paid and a third open, two stars are
    // lit until that reward is collected.
    const int filled = done ? achievement->maxLevel : achievement->GetPaidLevelCount();
    for (int i = 0; i < 5; ++i) {
        SetShown(stars[static_cast<std::size_t>(i)], i < achievement->maxLevel);
        SetShown(stars_fill[static_cast<std::size_t>(i)], i < filled);
    }
    SetText(rewardDescription, "");
    SetShown(unlockHolder, false);
    SetShown(unlockedHolder, false);
    SetShown(GetRewardButton, open);
    // The reward preview and the button exclude each other, and a finished achievement shows
    // neither.
    SetShown(GemReward, !open && !done);

    if (lastSelectedAch != id) {
        if (AchievementUI* previous = TileOf(lastSelectedAch);
            previous != nullptr && previous->isActiveImage != nullptr && previous->isActiveImage->ActiveSelf()) {
            previous->SetActive(false);
        }
    }
    // Runs last on purpose: for a miner tile it overrides the description set above, including the
    // secret text, according to whether the question mark shows.
    if (AchievementUI* tile = TileOf(id); tile != nullptr && tile->isGenerator) {
        SetText(achievementDesc, tile->IsHidingImage() ? achievement->GetHiddenDesc() : achievement->GetDesc());
    }
}

void AchievementsUI::OnReceiveRewardButtonPressed() {
    AchievementManager* manager = AchievementManager::instance;
    Achievement* achievement = Find(actId);
    if (manager == nullptr || achievement == nullptr) return;
    achievement->UpdateGemReward();
    // The amount is kept before the reward is paid, because SetAchievementInfo recalculates
    // gemReward further down; the particles thus match the reward just collected.
    const int gems = achievement->gemReward;
    manager->ReceiveReward(actId);
    ShowGems();
    if (GemParticles != nullptr) GemParticles->Emit(gems);
    SetAchievementInfo(actId, false);
    if (GameCore* core = GameCore::instance) core->RefreshAchievementProgress(true, actId, false);
    JumpToNextAchievement();
}

void AchievementsUI::JumpToNextAchievement() {
    AchievementUI* selected = FirstTileWithOpenReward();
    if (selected != nullptr) {
        actId = selected->id;
    } else {
        // With nothing more to collect, the selection stays on the current achievement.
        selected = TileOf(actId);
    }
    if (scroll != nullptr && selected != nullptr) scroll->SnapTo(selected->transform());
    SetShown(achievementsTab, true);
    SetAchievementInfo(actId, false);
    RefreshLvlStatus(true, "", false, true);
}

void AchievementsUI::UpdateNotificationBubble() {
    // No bubble is needed while the player is looking at the list; Hide calls this again after
    // closing.
    if (IsOpen()) return;
    const bool open = FirstTileWithOpenReward() != nullptr;
    if (GameUIManager* hub = GameUIManager::Of(GameCore::instance)) hub->SetNotificationEnabled("ACH", open);
}

// Gives the real icon even while the tile shows its question mark, and an empty sprite for an
// unknown id.
engine::ui::Sprite AchievementsUI::GetIconSprite(const std::string& id) {
    AchievementUI* tile = TileOf(id);
    return tile != nullptr ? tile->GetAchievementSprite() : engine::ui::Sprite{};
}

void AchievementsUI::InitGeneratorIcons() {
    const GeneratorNames names;
    for (const Ref<AchievementUI>& tile : achievementsUis) {
        if (tile == nullptr || tile->generatorID < 0 || tile->generatorID >= GeneratorNames::Count) continue;
        const int icon = names.GetName(tile->generatorID).iconID;
        // An iconID outside the list leaves the tile with the icon from its description.
        if (icon >= 0 && icon < static_cast<int>(generatorIconSprites.size())) {
            tile->SetIcon(generatorIconSprites[static_cast<std::size_t>(icon)]);
        }
    }
}
