/*
 * Runs the add-on inventory popup and two of its tabs: the full list and the assignment of add-ons
 * to one miner at a time. AddonsPopup shows one tab at a time; SwitchTab hides the old one, shows
 * the new one, remembers it and then refreshes it. A tab subscribes to list events in Show and
 * drops them in Hide, so a hidden tab does not react. Changes go to the add-on first, then to the
 * save, then to the screen. The assign tab remembers its miner by id and looks it up at each use.
 */
#include "ui/AddonsPopup.h"

#include "addons/Addon.h"
#include "addons/AddonsHolder.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/PlayerPrefKeys.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/TextFormat.h"
#include "ui/GameSprites.h"
#include "ui/RecyclePopup.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"

// Set in Awake and null before that; list rows reach the recycle popup through it.
engine::EngineStatic<engine::Ref<AddonsPopup>> AddonsPopup::Instance;
engine::EngineStatic<engine::Ref<AssignAddonsPopupTabUI>> AssignAddonsPopupTabUI::Instance;

namespace {

GeneratorManager* Miners() {
    GameCore* core = GameCore::instance;
    return core != nullptr ? core->GetGeneratorManager() : nullptr;
}

void Save(bool upload) {
    if (GameCore* core = GameCore::instance) core->SaveGame(upload, false);
}

// Title plus a count in white brackets, for example ALL ADD-ONS (12).
std::string CountHeadline(const std::string& title, std::size_t count) {
    return title + " <color=white>(" + std::to_string(count) + ")</color>";
}

}  // namespace

// --- a tab --------------------------------------------------------------------------------------

void AddonsPopupTabUI::Show() {
    ui_refs::SetActive(TabButtonActive, true);
    ui_refs::SetActive(TabButtonInactive, false);
    ui_refs::SetActive(&gameObject(), true);
}

void AddonsPopupTabUI::Hide() {
    ui_refs::SetActive(TabButtonActive, false);
    ui_refs::SetActive(TabButtonInactive, true);
    ui_refs::SetActive(&gameObject(), false);
}

// --- the AddOns tab ------------------------------------------------------------------------------

void AllAddonsPopupTabUI::Show() {
    AddonsPopupTabUI::Show();
    if (ListView == nullptr) return;
    // Unassigning leaves every add-on in this list, so refreshing the buttons is enough.
    unassignListener_ = ListView->OnUnassignPressed.Listen([this](Addon&) { Refresh(); });
    // Recycling removes an entry and shifts those after it, so the whole list is filled again.
    recycleListener_ = RecyclePopup::OnAddonRecycled.Listen(
        [this](Addon&) { ListView->Show(AddonListViewDisplayInfo::CreateShowAllAddons()); });
    // Fills the rows only; the headline is written by Refresh, which SwitchTab calls right after
    // Show.
    ListView->Show(AddonListViewDisplayInfo::CreateShowAllAddons());
}

void AllAddonsPopupTabUI::Refresh() {
    ui_refs::SetText(AllAddonsHeadlineText, CountHeadline("ALL ADD-ONS", AddonsHolder::GetAllAddons().size()));
    if (ListView != nullptr) ListView->RefreshButtons(AddonListViewDisplayInfo::CreateShowAllAddons());
}

void AllAddonsPopupTabUI::Hide() {
    AddonsPopupTabUI::Hide();
    unassignListener_.Reset();
    recycleListener_.Reset();
}

void AllAddonsPopupTabUI::OnUnassignAllPresssed() {
    engine::Audio::Play(AudioIDs::click);
    for (const auto& addon : AddonsHolder::GetAssignedAddons()) addon->RemoveFromGenerator();
    // One save after the loop covers all the removals.
    Save(true);
    Refresh();
}

// --- the Assign tab ------------------------------------------------------------------------------

void AssignAddonsPopupTabUI::Awake() { Instance = this; }

// Null when there is no game core, no owned miner (id -1) or no miner with that id; callers must
// check.
Generator* AssignAddonsPopupTabUI::CurrentlySelectedGenerator() const {
    GeneratorManager* miners = Miners();
    return miners != nullptr && selectedMinerId_ >= 0 ? miners->GetGeneratorById(selectedMinerId_) : nullptr;
}

// Keeps the order of the miner list. InitAssignableMiners relies on this, as its running count has
// to match positions in this result.
std::vector<Generator*> AssignAddonsPopupTabUI::OwnedMiners() const {
    std::vector<Generator*> owned;
    if (GeneratorManager* miners = Miners()) {
        for (const auto& miner : miners->generators()) {
            if (miner->generatorsOwned > 0) owned.push_back(miner.get());
        }
    }
    return owned;
}

void AssignAddonsPopupTabUI::Show() {
    AddonsPopupTabUI::Show();
    // The miner has to be chosen before its add-on can be shown.
    InitAssignableMiners();
    ShowCurrentAssignedAddon();
    if (ListView != nullptr) {
        assignListener_ = ListView->OnAddonAssigned.Listen([this](Addon& addon) {
            AssignAddonToSelectedGenerator(addon);
            Save(false);
            // Goes through the popup rather than this tab alone, so the components count is
            // updated along with the miner card and the list.
            if (AddonsPopup* popup = AddonsPopup::Instance.Get().Get()) popup->Refresh();
        });
    }
}

void AssignAddonsPopupTabUI::Hide() {
    AddonsPopupTabUI::Hide();
    assignListener_.Reset();
}

// Turns selectedGenID into a position among the owned miners. With ids 10 (owned), 11 (not owned)
// and 12 (owned), asking for 12 gives index 1, and asking for 11 gives index 0, the owned miner
// before it. An id that matches no miner leaves the former index in place.
void AssignAddonsPopupTabUI::InitAssignableMiners() {
    int ownedSoFar = 0;
    if (GeneratorManager* miners = Miners()) {
        for (const auto& miner : miners->generators()) {
            if (miner->generatorsOwned > 0) ++ownedSoFar;
            if (miner->id == selectedGenID) selectedGenIndex = ownedSoFar - 1;
        }
    }
    const std::vector<Generator*> owned = OwnedMiners();
    // Before the first owned miner, or beyond a list that shrank: the nearest end of the list.
    if (!owned.empty()) {
        // std::clamp needs an upper bound that is not below the lower one, so an empty list must
        // not get here: its upper bound would be -1.
        selectedGenIndex = std::clamp(selectedGenIndex, 0, static_cast<int>(owned.size()) - 1);
    }
    // From here on the id decides which miner is shown; the index serves only for stepping.
    selectedMinerId_ = owned.empty() ? -1 : owned[static_cast<std::size_t>(selectedGenIndex)]->id;
    ShowCurrentMiner();
}

void AssignAddonsPopupTabUI::ShowCurrentMiner() {
    const Generator* miner = CurrentlySelectedGenerator();
    ui_refs::SetActive(noMinerText, miner == nullptr);
    if (miner == nullptr) {
        ui_refs::SetText(minerNameText, "");
        if (minerIcon != nullptr) minerIcon->SetSprite(engine::ui::Sprite{});
        return;
    }
    if (minerIcon != nullptr) {
        minerIcon->SetSprite(ui::sprites::MinerId(miner->version, generatorNames_.GetName(*miner).iconID));
    }
    ui_refs::SetText(minerNameText, platform::TextFormat::ToUpperInvariant(miner->name));
}

// Covers three cases: with no miner both the slot hint and the add-on parts are hidden, with an
// empty miner only the hint shows, and with an add-on its parts and the unassign button show.
void AssignAddonsPopupTabUI::ShowCurrentAssignedAddon() {
    const Generator* miner = CurrentlySelectedGenerator();
    const bool has = miner != nullptr && miner->HasAssignedAddon();
    ui_refs::SetActive(assign_emptySlotText, !has && miner != nullptr);
    ui_refs::SetActive(assign_buttonUnassign, has);
    for (engine::ui::Text* text : {assign_addonNameText.Get(), assign_qualityText.Get(), assign_abilityText.Get()}) {
        if (text != nullptr) ui_refs::SetActive(&text->gameObject(), has);
    }
    if (assign_addonIcon != nullptr) ui_refs::SetActive(&assign_addonIcon->gameObject(), has);
    if (!has) {
        ui_refs::SetText(assign_addonNameText, "");
        ui_refs::SetText(assign_qualityText, "");
        ui_refs::SetText(assign_abilityText, "");
        if (assign_addonIcon != nullptr) assign_addonIcon->SetColor(engine::Color::Clear());
        return;
    }
    const Addon& addon = miner->GetAddon();
    ui_refs::SetText(assign_addonNameText, addon.Name);
    ui_refs::SetText(assign_qualityText, addon.ParsedRarityName());
    ui_refs::SetText(assign_abilityText, addon.ParsedDescription());
    if (assign_addonIcon != nullptr) {
        assign_addonIcon->SetSprite(addon.Icon);
        // Undoes the clear colour set while the slot was empty; without it the new icon would stay
        // invisible.
        assign_addonIcon->SetColor(engine::Color::White());
    }
}

void AssignAddonsPopupTabUI::OnToggleMiner(bool left) {
    engine::Audio::Play(AudioIDs::click);
    platform::Log::Info(std::string("OnToggleMiner // left: ") + platform::TextFormat::FormatBool(left));
    const std::vector<Generator*> owned = OwnedMiners();
    // Also keeps the modulo below from dividing by zero.
    if (owned.empty()) return;
    const int count = static_cast<int>(owned.size());
    // Wraps at both ends. In C++ the remainder of a negative number is negative, hence the added
    // count: with 3 miners, left from 0 gives -1, then 2; right from 2 gives 3, then 0.
    selectedGenIndex = ((selectedGenIndex + (left ? -1 : 1)) % count + count) % count;
    // selectedGenID is left alone, so the next Show starts again from the miner asked for there.
    selectedMinerId_ = owned[static_cast<std::size_t>(selectedGenIndex)]->id;
    Refresh();
}

void AssignAddonsPopupTabUI::Refresh() {
    ShowCurrentMiner();
    ShowCurrentAssignedAddon();
    ui_refs::SetText(HeadlineText, CountHeadline("UNASSIGNED CHIPS", AddonsHolder::GetAssignableAddons().size()));
    if (ListView == nullptr) return;
    // No miner to put add-ons on: the list stays empty rather than offering buttons that do nothing.
    if (CurrentlySelectedGenerator() == nullptr) {
        AddonListViewDisplayInfo none = AddonListViewDisplayInfo::CreateAssignToGenerator();
        none.ShowAssignButton = false;
        ListView->Show(none);
        return;
    }
    ListView->Show(AddonListViewDisplayInfo::CreateAssignToGenerator());
}

void AssignAddonsPopupTabUI::OnUnassignPressed() {
    engine::Audio::Play(AudioIDs::click);
    // The add-on is freed before the save and before Refresh, which then counts it among the
    // unassigned ones.
    if (Generator* miner = CurrentlySelectedGenerator()) miner->GetAddon().RemoveFromGenerator();
    Save(true);
    Refresh();
}

void AssignAddonsPopupTabUI::AssignAddonToSelectedGenerator(Addon& pressedAddon) {
    if (Generator* miner = CurrentlySelectedGenerator()) pressedAddon.SetGenerator(*miner);
}

// --- the popup -----------------------------------------------------------------------------------

void AddonsPopup::Awake() { Instance = this; }

// A value outside the enum gives null, and so does a tab that is not set; SwitchTab then leaves
// the current tab as it is.
AddonsPopupTabUI* AddonsPopup::Tab(AddonPopupTab tab) const {
    switch (tab) {
        case AddonPopupTab::Assign: return ContentAssign.Get();
        case AddonPopupTab::AddOns: return ContentAddOns.Get();
        case AddonPopupTab::Crafting: return ContentCrafting.Get();
    }
    return nullptr;
}

std::vector<AddonsPopupTabUI*> AddonsPopup::Tabs() const {
    return {ContentAssign.Get(), ContentAddOns.Get(), ContentCrafting.Get()};
}

void AddonsPopup::ShowWithTab(AddonPopupTab tab) {
    gameObject().SetActive(true);
    SwitchTab(tab);
    StandardPopup::Show();
    // SwitchTab normally updates the count through Refresh, but returns early when the tab is
    // missing; this call covers that case.
    UpdateComponentsAmount();
}

void AddonsPopup::ShowAssignToGenerator(int genID) {
    // Must be set before the tab is shown, because its Show reads the id to pick the miner.
    if (ContentAssign != nullptr) ContentAssign->selectedGenID = genID;
    ShowWithTab(AddonPopupTab::Assign);
}

void AddonsPopup::SwitchTab(AddonPopupTab tabID) {
    AddonsPopupTabUI* tab = Tab(tabID);
    if (tab == nullptr) return;
    // Switching to the tab already on screen skips the hide but still runs Show and Refresh again.
    if (currentlyDisplayedTab != nullptr && currentlyDisplayedTab.Get() != tab) currentlyDisplayedTab->Hide();
    // Before the first switch no tab is remembered: whatever the scene left showing goes too.
    for (AddonsPopupTabUI* other : Tabs()) {
        if (other != nullptr && other != tab && other->gameObject().ActiveSelf()) other->Hide();
    }
    tab->Show();
    // Has to be set before Refresh, which works on the remembered tab.
    currentlyDisplayedTab = tab;
    TabID = tabID;
    Refresh();
}

void AddonsPopup::OnNavButtonPressed(AddonPopupTab tabID) {
    engine::Audio::Play(AudioIDs::click);
    SwitchTab(tabID);
}

void AddonsPopup::Refresh() {
    UpdateComponentsAmount();
    if (currentlyDisplayedTab != nullptr) currentlyDisplayedTab->Refresh();
}

void AddonsPopup::UpdateComponentsAmount() {
    ui_refs::SetText(componentsAmountText,
                     std::to_string(platform::PlayerPrefs::GetInt(PlayerPrefKeys::ADDONS_COMPONENTS_COUNT)));
}

void AddonsPopup::OpenRecyclePopup(Addon& addon) {
    if (recyclePopup != nullptr) recyclePopup->Show(addon);
}

void AddonsPopup::Hide() {
    // Hiding the tab drops its subscriptions, so add-on events no longer redraw a closed popup.
    // The tab stays remembered.
    if (currentlyDisplayedTab != nullptr) currentlyDisplayedTab->Hide();
    gameObject().SetActive(false);
}
