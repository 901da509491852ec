#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "ui/AddonListViewSorter.h"

class Addon;
class Generator;
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

using AddonEvent = engine::Event<Addon&>;

// One add-on row: picture, name, rarity, what it does, and the buttons the list asks for.
class AddonItemUI : public engine::ComponentOf<AddonItemUI> {
public:
    void InitState(const std::shared_ptr<Addon>& addon, bool colorDark, const AddonItemUIDisplayInfo& displayInfo);
    // The description computed for a miner the add-on does not sit on yet.
    void InitStateWithPreviewGenerator(const Generator* previewGenerator, const std::shared_ptr<Addon>& addon,
                                       bool colorDark, const AddonItemUIDisplayInfo& displayInfo);
    void SetupButtons(const AddonItemUIDisplayInfo& displayInfo);

    void AssignButtonPressed();
    void UnassignButtonPressed();
    void RecycleButtonPressed();

    std::shared_ptr<Addon> ShownAddon() const { return addon_.lock(); }
    // Each copy of the row template answers its own buttons.
    void BindButtons();

    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Image> backgroundColor;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> qualityText;
    engine::Ref<engine::ui::Text> abilityText;
    engine::Ref<engine::GameObject> buttonRecycle;
    engine::Ref<engine::GameObject> buttonAssign;
    engine::Ref<engine::GameObject> buttonUnassign;
    engine::Ref<engine::ui::Text> RecycleAmountText;
    AddonEvent OnAssignPressed;
    AddonEvent OnUnassignPressed;
    AddonEvent OnRecyclePressed;

private:
    void Init(const std::shared_ptr<Addon>& addon, bool colorDark, const AddonItemUIDisplayInfo& displayInfo);

    // Not owning: a recycled add-on must not live on in a pooled row.
    std::weak_ptr<Addon> addon_;
};

// A pooled list of add-on rows: a row is made only when the list outgrows its children and is
// hidden, never destroyed, when it shrinks; child i always shows entry i.
class AddonsListView : public engine::ComponentOf<AddonsListView> {
public:
    void Show(const AddonListViewDisplayInfo& displayInfo) { Show(displayInfo, nullptr); }
    void ShowWithPreviewGenerator(const AddonListViewDisplayInfo& displayInfo, const Generator* previewGenerator) {
        Show(displayInfo, previewGenerator);
    }
    void Show(const AddonListViewDisplayInfo& displayInfo, const Generator* previewGenerator);
    void RefreshButtons(const AddonListViewDisplayInfo& displayInfo);
    static std::vector<std::shared_ptr<Addon>> GetAddonsToDisplay(const AddonListViewDisplayInfo& displayInfo);

    std::vector<AddonItemUI*> ActiveRows() const;

    // The inactive row copied for every position.
    engine::Ref<engine::GameObject> rowTemplate;
    float rowHeight = 230.0f;
    AddonEvent OnAddonAssigned;
    AddonEvent OnUnassignPressed;
    AddonEvent OnRecyclePressed;

private:
    AddonItemUI* RowAt(std::size_t index);
    void Forward(AddonItemUI& row);
};
