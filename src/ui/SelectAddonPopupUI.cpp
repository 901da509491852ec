/*
 * Lets the player pick an add-on for a generator. The embedded list reports the pick to
 * AddonSelected, which passes it to the static OnAddonSelected event and closes the popup; Hide
 * then removes the listeners that showing added.
 */
#include "ui/SelectAddonPopupUI.h"

#include "addons/Addon.h"
#include "addons/AddonsHolder.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "util/UiRefs.h"

engine::EngineStatic<engine::Ref<SelectAddonPopupUI>> SelectAddonPopupUI::Instance;
engine::StaticEvent<Addon&> SelectAddonPopupUI::OnAddonSelected;

void SelectAddonPopupUI::Show(std::function<void(Addon&)> onSelected, const Generator& generator) {
    // An empty function adds no listener; the pick still goes out through OnAddonSelected.
    if (onSelected) {
        selectedListener_ = OnAddonSelected.AddListener(*this, std::move(onSelected));
        hasSelectedListener_ = true;
    }
    InternalShow(generator);
}

void SelectAddonPopupUI::Show(const Generator& generator) { InternalShow(generator); }

void SelectAddonPopupUI::InternalShow(const Generator& generator) {
    gameObject().SetActive(true);
    if (ListView != nullptr) {
        ListView->ShowWithPreviewGenerator(AddonListViewDisplayInfo::CreateAssignToGenerator(), &generator);
        // Showing again without a Hide would otherwise leave two list listeners, and one pick
        // would call AddonSelected twice.
        if (hasListListener_) ListView->OnAddonAssigned.RemoveListener(listListener_);
        listListener_ = ListView->OnAddonAssigned.AddListener(*this, [this](Addon& addon) { AddonSelected(addon); });
        hasListListener_ = true;
    }
    ui_refs::SetText(headlineText, "UNASSIGNED ADD-ONS <color=white>(" +
                                       std::to_string(AddonsHolder::GetAssignableAddons().size()) + ")</color>");
    StandardPopup::Show();
}

void SelectAddonPopupUI::AddonSelected(Addon& addon) {
    // The event must go out before Hide, which removes the caller's listener.
    OnAddonSelected.Invoke(addon);
    Hide();
}

void SelectAddonPopupUI::Hide() {
    StandardPopup::Hide();
    if (hasListListener_ && ListView != nullptr) ListView->OnAddonAssigned.RemoveListener(listListener_);
    hasListListener_ = false;
    if (hasSelectedListener_) OnAddonSelected.RemoveListener(selectedListener_);
    hasSelectedListener_ = false;
}
