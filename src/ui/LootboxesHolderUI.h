#pragma once

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// The home screen's box counter buttons step aside while a gift fiesta or a tap boost runs.
// One flag per reason rather than a counter: a second fiesta start or a boost restored from the
// save raises its start again without an end, and a counter would never come back to zero.
class LootboxesHolderUI : public engine::ComponentOf<LootboxesHolderUI> {
public:
    engine::Ref<engine::GameObject> LootboxesHolder;

    void TryShowBoxes();
    bool FiestaRunning() const { return fiestaRunning_; }
    bool TapBoostRunning() const { return tapBoostRunning_; }

protected:
    void Awake() override;

private:
    void SetReason(bool& reason, bool running);

    bool fiestaRunning_ = false;
    bool tapBoostRunning_ = false;
};

namespace Lootboxes {

// The add-ons-unlocked popup: credits one Normal box when the player reaches the add-on level,
// once per player, then shows the new-users holder.
class LootboxesForExistingUsersUI : public engine::ComponentOf<LootboxesForExistingUsersUI> {
public:
    // Spelled at its use: the grant is owed once, whatever closes the level's popups.
    static constexpr const char* GrantedKey = "ADDONS_UNLOCKED_BOX_GRANTED";
    static constexpr float ShowDelaySeconds = 1.0f;

    static bool IsOpen() { return isInProgress; }
    static bool WasGranted();

    engine::Ref<engine::GameObject> Fader;
    engine::Ref<engine::GameObject> HolderExistingUsers;
    engine::Ref<engine::GameObject> HolderNewUsers;

    // Nothing when the box was granted before.
    void Show();
    void ClaimButtonPressed();
    void Hide();

private:
    static engine::EngineStatic<bool> isInProgress;

    void PrepareForShowingNew();
    engine::Coroutine ShowNewUsers();
};

}  // namespace Lootboxes

// The shop's notice of the add-on level: gone once add-ons are unlocked and one was ever made.
class ShopAddonsUnlocksAtUI : public engine::ComponentOf<ShopAddonsUnlocksAtUI> {
protected:
    void OnEnable() override;
};
