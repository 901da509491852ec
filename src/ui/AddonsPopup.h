#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GeneratorNames.h"
#include "engine/EngineStatic.h"
#include "engine/Ref.h"
#include "engine/Event.h"
#include "ui/AddonsListView.h"
#include "ui/StandardPopup.h"

class Generator;
class RecyclePopup;

enum class AddonPopupTab { Assign = 0, AddOns = 1, Crafting = 2 };

// A tab of the add-ons popup: its button in two looks and its content object.
class AddonsPopupTabUI : public engine::ComponentOf<AddonsPopupTabUI> {
public:
    AddonsPopupTabUI() = default;
    AddonsPopupTabUI(const AddonsPopupTabUI&) = default;

    virtual void Show();
    virtual void Hide();
    virtual void Refresh() {}

    engine::Ref<engine::GameObject> TabButtonActive;
    engine::Ref<engine::GameObject> TabButtonInactive;
};

// Every owned add-on, with unassign, recycle and unassign-all.
class AllAddonsPopupTabUI : public engine::ComponentOf<AllAddonsPopupTabUI, AddonsPopupTabUI> {
public:
    void Show() override;
    void Hide() override;
    void Refresh() override;
    void OnUnassignAllPresssed();

    engine::Ref<engine::ui::Text> AllAddonsHeadlineText;
    // The tab's list (the layout of its holder is scene data).
    engine::Ref<AddonsListView> ListView;

private:
    engine::Subscription unassignListener_;
    engine::Subscription recycleListener_;
};

// One owned miner at a time, its add-on, and the unassigned add-ons to put on it.
class AssignAddonsPopupTabUI : public engine::ComponentOf<AssignAddonsPopupTabUI, AddonsPopupTabUI> {
public:
    static engine::EngineStatic<engine::Ref<AssignAddonsPopupTabUI>> Instance;

    void Show() override;
    void Hide() override;
    void Refresh() override;
    void InitAssignableMiners();
    void ShowCurrentMiner();
    void ShowCurrentAssignedAddon();
    void OnToggleMiner(bool left);
    void OnUnassignPressed();
    void AssignAddonToSelectedGenerator(Addon& pressedAddon);
    void Initialize(int generatorID) { selectedGenID = generatorID; }
    // Looked up again at each use: the miners are not scene objects.
    Generator* CurrentlySelectedGenerator() const;

    engine::Ref<engine::ui::Text> minerNameText;
    engine::Ref<engine::ui::Image> minerIcon;
    engine::Ref<engine::ui::Text> assign_addonNameText;
    engine::Ref<engine::ui::Text> assign_qualityText;
    engine::Ref<engine::ui::Text> assign_abilityText;
    engine::Ref<engine::GameObject> assign_emptySlotText;
    engine::Ref<engine::GameObject> assign_buttonUnassign;
    engine::Ref<engine::ui::Image> assign_addonIcon;
    engine::Ref<engine::ui::Text> HeadlineText;
    // The tab's list (the layout of its holder is scene data).
    engine::Ref<AddonsListView> ListView;
    // Shown instead of the miner card while no miner is owned (right after a hype reset).
    engine::Ref<engine::GameObject> noMinerText;
    int selectedGenIndex = 0;
    int selectedGenID = 0;

protected:
    void Awake() override;

private:
    std::vector<Generator*> OwnedMiners() const;

    int selectedMinerId_ = -1;  // -1: no owned miner to show
    GeneratorNames generatorNames_;
    engine::Subscription assignListener_;
};

// The player's add-on inventory screen: Assign, AddOns and Crafting tabs and the components.
class AddonsPopup : public engine::ComponentOf<AddonsPopup, StandardPopup> {
public:
    static engine::EngineStatic<engine::Ref<AddonsPopup>> Instance;

    void ShowWithTab(AddonPopupTab tab);
    void ShowAssignToGenerator(int genID);
    void SwitchTab(AddonPopupTab tabID);
    void OnNavButtonPressed(AddonPopupTab tabID);
    void Refresh();
    void UpdateComponentsAmount();
    void OpenRecyclePopup(Addon& addon);
    // The current tab hides first; the popup's close event is not raised.
    void Hide() override;

    AddonsPopupTabUI* Tab(AddonPopupTab tab) const;
    // In the order Assign, AddOns, Crafting.
    std::vector<AddonsPopupTabUI*> Tabs() const;

    engine::Ref<AssignAddonsPopupTabUI> ContentAssign;
    engine::Ref<AddonsPopupTabUI> ContentAddOns;
    engine::Ref<AddonsPopupTabUI> ContentCrafting;
    engine::Ref<RecyclePopup> recyclePopup;
    engine::Ref<engine::ui::Text> componentsAmountText;
    AddonPopupTab TabID = AddonPopupTab::Assign;
    engine::Ref<AddonsPopupTabUI> currentlyDisplayedTab;

protected:
    void Awake() override;
};
