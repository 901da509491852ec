#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "engine/Ref.h"

class AddonSwapButtonUI;
class Generator;
class GeneratorAddonContentUI;
namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// A miner row's add-on slot on the add-ons sub-tab: the add-on's icon, name, rarity and live
// description, or an empty slot, with the buttons that take it off, put one on and swap.
class GeneratorAddonUI : public engine::ComponentOf<GeneratorAddonUI> {
public:
    static engine::StaticEvent<> AddonWasAssigned;
    static engine::StaticEvent<> AddonWasUnassigned;

    engine::Ref<engine::GameObject> ContentLayout;
    engine::Ref<engine::GameObject> EmptyLayout;
    engine::Ref<engine::ui::Image> AddonIconImage;
    engine::Ref<engine::ui::Text> AddonNameText;
    engine::Ref<engine::ui::Text> AddonRarityText;
    engine::Ref<engine::ui::Text> AddonDescriptionText;
    engine::Ref<AddonSwapButtonUI> AddonSwapButton;
    engine::Ref<AddonSwapButtonUI> EmptyAddonSwapButton;
    engine::Ref<engine::ui::Button> RemoveAddonButton;
    engine::Ref<engine::ui::Button> AssignAddonButton;
    engine::Ref<engine::GameObject> TutorialArrow;
    engine::Ref<GeneratorAddonContentUI> ContentUI;

    void Initialize(Generator& generator);
    void RefreshAddonInfo(bool animate);
    void EnteredSwitchMode();
    void ExitedSwitchMode();
    void AssignAddonButtonPressed();
    void UnassignAddon();
    // The miner, looked up by id each time: the miner list owns its miners.
    Generator* MyGenerator() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ApplyCurrentMode();

    int generatorId_ = -1;
    bool generatorEventsAssigned = false;
};

// The filled slot's part: the replace button that puts a just-unboxed add-on on this miner in
// place of the one it has.
class GeneratorAddonContentUI : public engine::ComponentOf<GeneratorAddonContentUI> {
public:
    engine::Ref<engine::ui::Button> ReplaceAddonFromLootboxButton;

    void Initialize(const Generator& generator);
    void CheckReplaceButtonActivation();
    void OnReplaceFromLootboxPressed();
    static void RecheckAllReplaceButtons();
    Generator* MyGenerator() const;

    // Every content part that was enabled and still exists (a reload drops the old scene's).
    static const std::vector<engine::Ref<GeneratorAddonContentUI>>& AllContents();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class GeneratorAddonUI;
    static engine::EngineStatic<std::vector<engine::Ref<GeneratorAddonContentUI>>> allContents;
    int generatorId_ = -1;
};

// The add-on badge every miner row shows: the rarity of the miner's add-on; a press opens the
// add-ons sub-tab.
class GeneratorAddonPreviewUI : public engine::ComponentOf<GeneratorAddonPreviewUI> {
public:
    engine::Ref<engine::ui::Image> AddonPreviewImage;

    void Initialize(Generator& generator);
    void UpdateGeneratorPreview();
    void OnPreviewButtonPressed();

protected:
    void Awake() override;

private:
    int generatorId_ = -1;
};

// The add-ons sub-tab's bottom bar: the add-ons, crafting and shop buttons, or in swap mode only
// the cancel button.
class GeneratorAddonButtonsUI : public engine::ComponentOf<GeneratorAddonButtonsUI> {
public:
    engine::Ref<engine::GameObject> AddonsButtons;
    engine::Ref<engine::GameObject> CancelAddonsMoveButton;

    void SwitchedToAddonTab();
    void SwitchedAwayFromAddonTab();
    void CancelButtonPressed();
    void OpenAddonsButtonPressed();
    void CraftAddonsButtonPressed();
    void BuyAddonsButtonPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSwapLook(bool swapping);

    engine::ListenerId entered_;
    engine::ListenerId exited_;
};
