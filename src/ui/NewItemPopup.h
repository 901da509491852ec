#pragma once

#include "engine/EngineStatic.h"
#include "engine/Ref.h"
#include "ui/StandardPopup.h"

class SlotModel;

namespace engine::ui {
class Text;
}

// Presents the world item a new player level unlocked; collecting it places the item in the
// world. One popup object serves every level: the level is set before each opening and read
// when the popup becomes active.
class NewItemPopup : public engine::ComponentOf<NewItemPopup, StandardPopup> {
public:
    // Raised on collect, before the item is placed.
    static engine::StaticEvent<> OnPopupWasClosed;

    engine::Ref<engine::ui::Text> itemNameText1;
    engine::Ref<engine::ui::Text> itemNameText2;
    // Any item but the last of the unlock list, and the last one.
    engine::Ref<engine::GameObject> holder1;
    engine::Ref<engine::GameObject> holder2;
    int playerLevel = 0;
    engine::Ref<SlotModel> unlockedItem;

    void SetPlayerLevel(int level) { playerLevel = level; }
    // Collect: places the item, lets the avatar say its line, saves, and closes the popup.
    void OnPopupClosed();
    // The back key collects too: a popup closed without placing its item would leave the level
    // presented but never placed in this run.
    void OnCloseButtonPressed() override;

protected:
    void OnEnable() override;
};

// Presents the first item of a new set; collecting it swaps the world to that set.
class NewSetPopup : public engine::ComponentOf<NewSetPopup, StandardPopup> {
public:
    engine::Ref<engine::ui::Text> body;
    int playerLevel = 0;
    engine::Ref<SlotModel> unlockedItem;

    void SetPlayerLevel(int level) { playerLevel = level; }
    void OnPopupClosed();
    void OnCloseButtonPressed() override;

protected:
    void OnEnable() override;
};
