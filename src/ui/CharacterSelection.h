#pragma once

#include "engine/Ref.h"
#include "tutorial/AvatarPicker.h"
#include "ui/StandardPopup.h"

class Character;
class CharacterController;

// The avatar picker: browses the characters the player may be (rebuilt at each opening) in a
// preview, and stores the confirmed one. Nothing is stored while browsing.
class CharacterSelection : public engine::ComponentOf<CharacterSelection, StandardPopup> {
public:
    static constexpr int characterID_police = avatars::characterID_police;
    static constexpr int characterID_tank = avatars::characterID_tank;
    static constexpr int characterID_motorbike = avatars::characterID_motorbike;
    static constexpr int characterID_roadtrain = avatars::characterID_roadtrain;
    static constexpr int characterID_icecream = avatars::characterID_icecream;
    static constexpr int characterID_premium0 = avatars::characterID_premium0;

    engine::Ref<Character> miniCharacter;
    engine::Ref<CharacterController> characterController;
    engine::Ref<engine::GameObject> maleButton;
    engine::Ref<engine::GameObject> femaleButton;

    void NextCharButtonPressed();
    void PrevCharButtonPressed();
    void MaleButtonPressed();
    void FemaleButtonPressed();
    void ConfirmButtonPressed();
    void ShowCharacter();
    void NotifyCharacterWasForceChanged() { wasForceChanged = true; }

    const AvatarPicker& Picker() const { return picker_; }
    // The offered list from the store's premium flags and the vehicles' perks.
    static avatars::Unlocks CurrentUnlocks();

protected:
    void OnEnable() override;

private:
    AvatarPicker picker_;
    bool wasForceChanged = false;
};
