#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Lootboxes {
class LootboxesForExistingUsersUI;
}

// Guides the player once through the first unboxing and assignment, and starts the
// add-ons-unlocked grant when the add-on level is reached. The guided steps follow the unboxing
// screens; until those are in the game only the grant runs.
class AddonsTutorial : public engine::ComponentOf<AddonsTutorial> {
public:
    static constexpr int UnlockLevel = 11;

    engine::Ref<engine::GameObject> TutorialCharacter;
    engine::Ref<Lootboxes::LootboxesForExistingUsersUI> addOnsUnlockedPopup;
    std::string OpenBoxMessage;
    std::string AssignMinerMessage;
    std::string ReassignAddonMessage;
    engine::Ref<engine::GameObject> AssignFromBoxTutorialArrow;
    bool tutorialInProgress = false;

    void TryStartTutorial() { tutorialInProgress = true; }
    void OnNewItemPopupClosed();

protected:
    void Start() override { tutorialInProgress = true; }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ListenerId newItemClosed_;
};
