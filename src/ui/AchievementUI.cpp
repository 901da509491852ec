/*
 * Shows the state of one achievement tile. The screen sets the new-reward marker and then calls
 * UpdateProgress, which derives the stars, frame, percent, background and opacity, and for miner
 * tiles chooses between icon and question mark. A press goes the other way: it tells the owner to
 * fill the info panel, asks the core for a refresh and then marks this tile as selected.
 * tempSprite keeps the real icon while the question mark covers it.
 */
#include "ui/AchievementUI.h"

#include <cmath>

#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/AchievementManager.h"
#include "ui/AchievementsUI.h"
#include "util/AudioIDs.h"
#include "util/ColorTool.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// Asks for the object's own switch, so the answer does not depend on whether the screen around it
// is showing.
bool Shown(const engine::Ref<engine::GameObject>& object) { return object != nullptr && object->ActiveSelf(); }

// A miner tile shows its miner once the miner was ever owned, as the miner list does.
bool MinerWasOwned(int minerId) {
    const GameCore* core = GameCore::instance;
    if (core == nullptr || !core->genMan) return false;
    const Generator* miner = core->genMan->GetGeneratorById(minerId);
    return miner != nullptr && miner->wasOwned;
}

}  // namespace

void AchievementUI::OnAchievementPressed() {
    engine::Audio::Play(AudioIDs::click);
    if (owner != nullptr) owner->SetAchievementInfo(id, isHidden);
    if (GameCore* core = GameCore::instance) core->RefreshAchievementProgress(true, id, false);
    // The owner takes the frame off the previously selected tile; the frame of this one is put on
    // here.
    SetActive(true);
}

void AchievementUI::UpdateProgress(int gray, int golden, double prog, bool active, bool dontShowFrameAnim) {
    for (std::size_t i = 0; i < grayStars.size(); ++i) {
        // The counts are compared as signed numbers, so a golden count of -1 simply lights no
        // star.
        SetShown(grayStars[i], static_cast<int>(i) < gray);
        SetShown(goldenStars[i], static_cast<int>(i) < golden);
    }
    // The frame pops in only when it goes from off to on; repeated refreshes of the selected tile
    // leave it at rest.
    if (active && !Shown(isActiveImage) && isActiveImage != nullptr) {
        VyTween::Stop(*isActiveImage);
        isActiveImage->SetActive(true);
        if (dontShowFrameAnim) {
            isActiveImage->transform().SetLocalScale({1, 1, 1});
        } else {
            isActiveImage->transform().SetLocalScale({0.5f, 0.5f, 1});
            VyTween::ScaleTo(*isActiveImage, VyTweenObject(1, 1, 1, 0.15f, 0, VyTween::EaseType_easeOutBack, true, false));
        }
    } else if (!active) {
        SetShown(isActiveImage, false);
    }
    // The marker is read back from its object, so the caller must set it with
    // ShowNewAchievementImage before this call.
    const bool marker = IsNewAchievementImageVisible();
    if (progText != nullptr) {
        progText->gameObject().SetActive(prog > 0 && !marker);
        // Rounding down keeps 99.9 at "99%", so 100 is not shown early.
        progText->SetText(std::to_string(static_cast<long long>(std::floor(prog))) + "%");
    }
    if (backgroundImage != nullptr) {
        // A tile at 100 percent with a reward still to collect gets background 1 (reward open),
        // and background 2 only once the marker is gone.
        if (prog >= 100 && !marker) {
            backgroundImage->SetSprite(backgroundSprites[2]);
            if (progText != nullptr) progText->gameObject().SetActive(false);
        } else {
            backgroundImage->SetSprite(backgroundSprites[marker ? 1 : 0]);
        }
    }
    Achievement* achievement = AchievementManager::instance ? AchievementManager::instance->GetAchievement(id) : nullptr;
    const bool reached = achievement != nullptr && achievement->highestUnlockedRewardLevel > 0;
    ColorTool::SetAlpha(gameObject(), prog > 0 || reached || active ? 1.0f : 0.5f);
    if (isGenerator) {
        const bool counted = achievement != nullptr && (achievement->progress > 0 || reached);
        // A miner's icon shows once its achievement has counted something or the miner was ever
        // owned; until then the question mark stands in.
        if (counted || MinerWasOwned(generatorID)) {
            ShowImage();
        } else {
            HideImage();
        }
    }
}

float AchievementUI::RestingAlpha() const {
    Achievement* achievement = AchievementManager::instance ? AchievementManager::instance->GetAchievement(id) : nullptr;
    const bool counted = achievement != nullptr && (achievement->progress > 0 || achievement->highestUnlockedRewardLevel > 0);
    return counted ? 1.0f : 0.5f;
}

void AchievementUI::SetActive(bool active) {
    ColorTool::SetAlpha(gameObject(), active ? 1.0f : RestingAlpha());
    SetShown(isActiveImage, active);
}

void AchievementUI::ShowImage() {
    if (!isHidingImage) return;
    isHidingImage = false;
    if (AchievementImage != nullptr) AchievementImage->SetSprite(tempSprite);
}

void AchievementUI::HideImage() {
    // Without this guard a second call would store the question mark in tempSprite and lose the
    // real icon.
    if (isHidingImage) return;
    isHidingImage = true;
    if (AchievementImage != nullptr) {
        tempSprite = AchievementImage->GetSprite();
        AchievementImage->SetSprite(questionMark);
    }
}

void AchievementUI::ShowNewAchievementImage(bool show) { SetShown(newAchievement, show); }

bool AchievementUI::IsNewAchievementImageVisible() const { return Shown(newAchievement); }

engine::ui::Sprite AchievementUI::GetAchievementSprite() const {
    if (isHidingImage || AchievementImage == nullptr) return tempSprite;
    return AchievementImage->GetSprite();
}

void AchievementUI::SetIcon(const engine::ui::Sprite& icon) {
    // While the question mark shows, the new icon is only stored, and ShowImage brings it out
    // later.
    tempSprite = icon;
    if (!isHidingImage && AchievementImage != nullptr) AchievementImage->SetSprite(icon);
}
