/*
 * Draws add-ons as a column of reused rows and passes button presses in the rows on to the
 * listeners of the list. Show fetches and sorts the add-ons, takes row i for entry i from RowAt,
 * ties the row's events to the list's own with Forward and lets the row fill itself. A press runs
 * from the button to the row's handler, then through the row's event to the list's event. Rows
 * hold their add-on weakly, so each handler locks it before use and raises no event once it is
 * gone.
 */
#include "ui/AddonsListView.h"

#include "addons/Addon.h"
#include "addons/AddonsHolder.h"
#include "core/GameCore.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/AddonsPopup.h"
#include "ui/GameUIManager.h"
#include "util/AudioIDs.h"
#include "util/ColorHelper.h"
#include "util/UiRefs.h"

namespace {

constexpr engine::Color kRowDark = color_bytes::Rgba(1, 48, 64);
constexpr engine::Color kRowLight = color_bytes::Rgba(0, 92, 123);

}  // namespace

void AddonItemUI::InitState(const std::shared_ptr<Addon>& addon, bool colorDark,
                            const AddonItemUIDisplayInfo& displayInfo) {
    Init(addon, colorDark, displayInfo);
    // Set outside Init's same-instance shortcut, because the text depends on the miner the add-on
    // sits on, and that can change while the add-on stays in this row.
    ui_refs::SetText(abilityText, addon->ParseVariablesInDescription(addon->GetGenerator(), addon->Description));
}

void AddonItemUI::InitStateWithPreviewGenerator(const Generator* previewGenerator, const std::shared_ptr<Addon>& addon,
                                                bool colorDark, const AddonItemUIDisplayInfo& displayInfo) {
    Init(addon, colorDark, displayInfo);
    ui_refs::SetText(abilityText, addon->GetParsedDescriptionForGenerator(previewGenerator));
}

// Does the work shared by both InitState variants. The expired check refills a row whose former
// add-on has died, whatever Equals answers for null. Skipping the background colour for an
// unchanged add-on is fine because a row keeps its index, and so its shade.
void AddonItemUI::Init(const std::shared_ptr<Addon>& addon, bool colorDark, const AddonItemUIDisplayInfo& displayInfo) {
    // The same instance as before keeps its texts and picture: refills skip that work.
    if (!addon->Equals(addon_.lock().get()) || addon_.expired()) {
        addon_ = addon;
        ui_refs::SetText(nameText, addon->Name);
        ui_refs::SetText(qualityText, addon->ParsedRarityName());
        if (iconImage != nullptr) iconImage->SetSprite(addon->Icon);
        ui_refs::SetText(RecycleAmountText, std::to_string(addon->RecycleValue()));
        if (backgroundColor != nullptr) backgroundColor->SetColor(colorDark ? kRowDark : kRowLight);
    }
    // Runs even when the texts were skipped, since the same add-on may have been put on or taken
    // off a miner since the last fill.
    SetupButtons(displayInfo);
}

// The add-on's state and the list's flags must both agree: an assigned add-on can show only
// unassign, a free one only assign and recycle. An expired add-on counts as free.
void AddonItemUI::SetupButtons(const AddonItemUIDisplayInfo& displayInfo) {
    const std::shared_ptr<Addon> addon = addon_.lock();
    const bool assigned = addon != nullptr && addon->GetGenerator() != nullptr;
    ui_refs::SetActive(buttonAssign, !assigned && displayInfo.ShowAssignButton);
    ui_refs::SetActive(buttonRecycle, !assigned && displayInfo.ShowRecycleButton);
    ui_refs::SetActive(buttonUnassign, assigned && displayInfo.ShowUnassignButton);
}

void AddonItemUI::AssignButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    engine::Audio::Play(AudioIDs::assignAddon);
    if (const std::shared_ptr<Addon> addon = addon_.lock()) OnAssignPressed.Invoke(*addon);
}

void AddonItemUI::UnassignButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    engine::Audio::Play(AudioIDs::unassignAddon);
    // The locked pointer keeps the add-on alive through the save and the listeners, even if a
    // listener drops the last other owner.
    const std::shared_ptr<Addon> addon = addon_.lock();
    if (addon == nullptr) return;
    // Detaching comes first, so the save records the add-on as free and listeners that call
    // SetupButtons see it without a miner.
    addon->RemoveFromGenerator();
    if (GameCore* core = GameCore::instance) core->SaveGame(false, false);
    OnUnassignPressed.Invoke(*addon);
}

void AddonItemUI::RecycleButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    const std::shared_ptr<Addon> addon = addon_.lock();
    if (addon == nullptr) return;
    if (AddonsPopup* popup = AddonsPopup::Instance.Get().Get()) popup->OpenRecyclePopup(*addon);
    // Reports the press, not a finished recycling; that is announced separately by
    // RecyclePopup::OnAddonRecycled.
    OnRecyclePressed.Invoke(*addon);
}

void AddonItemUI::BindButtons() {
    const auto bind = [this](engine::GameObject* object, void (AddonItemUI::*press)()) {
        auto* button = object != nullptr ? object->GetComponent<engine::ui::Button>() : nullptr;
        if (button == nullptr) return;
        // Clearing first keeps a repeated bind from running the handler twice per click.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(*this, [this, press] { (this->*press)(); });
    };
    bind(buttonAssign, &AddonItemUI::AssignButtonPressed);
    bind(buttonUnassign, &AddonItemUI::UnassignButtonPressed);
    bind(buttonRecycle, &AddonItemUI::RecycleButtonPressed);
}

std::vector<std::shared_ptr<Addon>> AddonsListView::GetAddonsToDisplay(const AddonListViewDisplayInfo& displayInfo) {
    return AddonListViewSorter::Sort(displayInfo.OnlyShowUnassignedAddons ? AddonsHolder::GetAssignableAddons()
                                                                          : AddonsHolder::GetAllAddons());
}

// Returns the existing child at this index or makes one copy of the template. Show asks for
// indexes in rising order, so a new row lands at the child position equal to its index. The result
// is null when there is no template or the object has no AddonItemUI.
AddonItemUI* AddonsListView::RowAt(std::size_t index) {
    engine::Transform& list = gameObject().transform();
    if (index < list.ChildCount()) {
        return list.GetChild(index)->gameObject().GetComponent<AddonItemUI>();
    }
    if (rowTemplate == nullptr) return nullptr;
    engine::GameObject& row = engine::GameObject::Instantiate(*rowTemplate, &gameObject());
    row.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* rect = row.GetComponent<engine::RectTransform>()) {
        // Rows stack downwards: with a height of 230, index 2 sits at y = -460.
        rect->SetAnchoredPosition({0.0f, -rowHeight * static_cast<float>(index)});
    }
    AddonItemUI* item = row.GetComponent<AddonItemUI>();
    if (item != nullptr) item->BindButtons();
    return item;
}

// Called on every Show for rows that may be hooked up already, so the old listeners go first;
// otherwise one press would raise the list's event once per past Show.
void AddonsListView::Forward(AddonItemUI& row) {
    row.OnAssignPressed.RemoveAllListeners();
    row.OnUnassignPressed.RemoveAllListeners();
    row.OnRecyclePressed.RemoveAllListeners();
    row.OnAssignPressed.AddListener(*this, [this](Addon& addon) { OnAddonAssigned.Invoke(addon); });
    row.OnUnassignPressed.AddListener(*this, [this](Addon& addon) { OnUnassignPressed.Invoke(addon); });
    row.OnRecyclePressed.AddListener(*this, [this](Addon& addon) { OnRecyclePressed.Invoke(addon); });
}

void AddonsListView::Show(const AddonListViewDisplayInfo& displayInfo, const Generator* previewGenerator) {
    const std::vector<std::shared_ptr<Addon>> addons = GetAddonsToDisplay(displayInfo);
    for (std::size_t i = 0; i < addons.size(); ++i) {
        AddonItemUI* row = RowAt(i);
        if (row == nullptr) break;
        Forward(*row);
        ui_refs::SetActive(&row->gameObject(), true);
        const bool dark = i % 2 == 1;
        if (previewGenerator != nullptr) {
            row->InitStateWithPreviewGenerator(previewGenerator, addons[i], dark, displayInfo);
        } else {
            row->InitState(addons[i], dark, displayInfo);
        }
    }
    engine::Transform& list = gameObject().transform();
    // Rows left over from a longer list: with 3 add-ons and 5 children, children 3 and 4 are
    // hidden and wait for reuse.
    for (std::size_t i = addons.size(); i < list.ChildCount(); ++i) {
        ui_refs::SetActive(&list.GetChild(i)->gameObject(), false);
    }
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        const engine::Vector2 size = rect->SizeDelta();
        // The height follows the entry count, 3 rows of 230 giving 690, and an empty list shrinks
        // to 0. The width is kept.
        rect->SetSizeDelta({size.x, rowHeight * static_cast<float>(addons.size())});
    }
}

// Updates buttons without fetching or sorting again, so it suits changes of assignment only; when
// an add-on joins or leaves the list, Show is needed.
void AddonsListView::RefreshButtons(const AddonListViewDisplayInfo& displayInfo) {
    for (AddonItemUI* row : ActiveRows()) row->SetupButtons(displayInfo);
}

std::vector<AddonItemUI*> AddonsListView::ActiveRows() const {
    std::vector<AddonItemUI*> rows;
    const engine::Transform& list = gameObject().transform();
    for (std::size_t i = 0; i < list.ChildCount(); ++i) {
        engine::GameObject& child = list.GetChild(i)->gameObject();
        if (!child.ActiveSelf()) continue;
        if (auto* row = child.GetComponent<AddonItemUI>()) rows.push_back(row);
    }
    return rows;
}
