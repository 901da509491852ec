/*
 * Runs the shop boost hint from a placed world item to its end. Start subscribes to placements,
 * CheckHint tests the conditions, and ShowHint puts up the speaker and arrow and subscribes to
 * whatever may end them. Both kinds of ending meet in EndHint, where showing_ lets the first one
 * through and stops the rest.
 */
#include "shop/ShopBoostTutorial.h"

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "core/WorldProgress.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/PlayerPrefs.h"
#include "shop/ShopItemManager.h"
#include "shop/ShopUi.h"
#include "ui/TutorialCharacter.h"
#include "ui/LootboxesHolderUI.h"
#include "util/UiRefs.h"

namespace {
using platform::PlayerPrefs;
constexpr float SpeakerFaderAlpha = 0.75f;
}

bool ShopBoostTutorial::BuyBoostTutorialCanBeShown() {
    // The stored value is inverted: 1 means the hint may no longer be shown.
    return PlayerPrefs::GetInt(PlayerPrefKeys::BUY_BOOST_TUTORIAL_CANT_BE_SHOWN) == 0;
}

void ShopBoostTutorial::SetBuyBoostTutorialCanBeShown(bool canBeShown) {
    PlayerPrefs::SetInt(PlayerPrefKeys::BUY_BOOST_TUTORIAL_CANT_BE_SHOWN, canBeShown ? 0 : 1);
}

bool ShopBoostTutorial::ShouldShowTutorial(int playerLevel) {
    // Level 13 is still too low; 14 is the first that passes.
    if (!BuyBoostTutorialCanBeShown() || playerLevel <= 13) return false;
    if (PlayerPrefs::GetInt(PlayerPrefKeys::HasSeenHypeTutorial) != 1) return false;
    for (int id = 0; id < ShopItemManager::PremiumCharacterCount; ++id) {
        if (ShopItemManager::OwnsPremiumCharacter(id)) return false;
    }
    return true;
}

void ShopBoostTutorial::Start() {
    // The callbacks hold a reference that they test before use, so a call that finds the component
    // gone does nothing.
    const engine::Ref<ShopBoostTutorial> self = this;
    placed_ = WorldProgress::OnItemPlaced.Listen([self] {
        if (ShopBoostTutorial* hint = self) hint->CheckHint();
    });
}

void ShopBoostTutorial::OnDestroy() {
    placed_.Reset();
    shopOpened_.Reset();
    otherButtons_.clear();
}

void ShopBoostTutorial::CheckHint() {
    // The add-ons introduction holds the hint back while it runs.
    if (showing_ || Lootboxes::LootboxesForExistingUsersUI::IsOpen()) return;
    const GameCore* core = GameCore::instance.Get();
    const PlayerData* player = core != nullptr ? core->GetPlayerData() : nullptr;
    if (player == nullptr || !ShouldShowTutorial(player->level)) return;
    ShowHint();
}

void ShopBoostTutorial::ShowHint() {
    showing_ = true;
    if (TutorialCharacter) {
        TutorialCharacter->ShowWithFader(ShopBoostTutorialMessage, true, CharacterEmote::Neutral, SpeakerFaderAlpha);
    }
    ui_refs::SetActive(OpenShopTutorialArrow, true);
    const engine::Ref<ShopBoostTutorial> self = this;
    for (engine::ui::Button* button : engine::SceneManager::FindObjectsOfType<engine::ui::Button>(true)) {
        // The Shop button is left out because its press would end the hint with false; showing_
        // would then be off when the shop opens, and the scroll to the boosts would be skipped.
        if (button->gameObject().Name() == "ShopButton") continue;
        otherButtons_.push_back(button->OnClick().Listen([self] {
            if (ShopBoostTutorial* hint = self) hint->EndHint(false);
        }));
    }
    shopOpened_ = ShopUi::OnShopOpened.Listen([self] {
        if (ShopBoostTutorial* hint = self) hint->EndHint(true);
    });
    // Stored at the showing and not at the end, so a hint cut short by leaving the game does not
    // come back.
    SetBuyBoostTutorialCanBeShown(false);
}

void ShopBoostTutorial::EndHint(bool shopOpened) {
    if (!showing_) return;
    showing_ = false;
    // A hint ended by another button leaves the shop's scroll position alone.
    if (shopOpened && ShopUi::instance != nullptr && ShopUi::instance->shopScroller != nullptr) {
        ShopUi::instance->shopScroller->ScrollTo(ShopScrollPosition::Boosts);
    }
    ui_refs::SetActive(OpenShopTutorialArrow, false);
    // Left up, the speaker would talk over the shop; one that moved on to another text is not ours.
    if (TutorialCharacter && TutorialCharacter->IsUp() && TutorialCharacter->Text() == ShopBoostTutorialMessage) {
        TutorialCharacter->Hide();
    }
    // Removed after this call returns: the event that called may still be walking its list.
    shopOpened_.Reset();
    otherButtons_.clear();
}
