/*
 * Draws the add-on side of a miner row and turns its presses into assigning, removing and swapping
 * add-ons. The slot, its replace part and the badge keep only a miner's id and look the miner up
 * at each use, so each needs its id set before it can do anything. A press changes the miner's
 * add-on and then raises a static event for listeners elsewhere; the slot and badge redraw from
 * the miner's own events. They share the waiting add-on in AddonGlobals::CurrentAssignAddon and
 * the swap mode in AddonSwapState, which decide which buttons show.
 */
#include "ui/GeneratorAddonUI.h"

#include <algorithm>
#include <cstddef>

#include "addons/Addon.h"
#include "addons/AddonGlobals.h"
#include "addons/AddonSwapState.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopScroller.h"
#include "shop/ShopUi.h"
#include "ui/AddonSwapButtonUI.h"
#include "ui/AddonsPopup.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/SelectAddonPopupUI.h"
#include "util/AudioIDs.h"
#include "util/VyTween.h"

engine::StaticEvent<> GeneratorAddonUI::AddonWasAssigned;
engine::StaticEvent<> GeneratorAddonUI::AddonWasUnassigned;
engine::EngineStatic<std::vector<engine::Ref<GeneratorAddonContentUI>>> GeneratorAddonContentUI::allContents;

namespace {

// Ids start at -1, so a part that was not yet initialized gets null here, as does a lookup without
// a running core or miner list. Callers must test the result and do nothing on null.
Generator* GeneratorById(int id) {
    const GameCore* core = GameCore::instance;
    if (id < 0 || core == nullptr || core->GetGeneratorManager() == nullptr) return nullptr;
    return core->GetGeneratorManager()->GetGeneratorById(id);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Components have no active state of their own here, so the whole game object is switched. For a
// Ref<GameObject> the plain overload above wins, as a non-template is preferred on an equal match.
template <typename C>
void SetActive(const engine::Ref<C>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void OnClick(const engine::Ref<engine::ui::Button>& button, const engine::Component& owner, std::function<void()> call) {
    if (button) button->OnClick().AddListener(owner, std::move(call));
}

GameUIManager* Hub() { return GameUIManager::Of(GameCore::instance); }

// The click sounds before the lookups, so a press is heard even when there is no popup to open.
void ShowAddonsPopup(AddonPopupTab tab) {
    engine::Audio::Play(AudioIDs::click);
    GameUIManager* hub = Hub();
    if (hub == nullptr || hub->addonsPopup == nullptr) return;
    if (auto* popup = hub->addonsPopup->GetComponent<AddonsPopup>()) popup->ShowWithTab(tab);
}

// A waiting add-on put on the miner; the caller announces it.
bool PutWaitingAddonOn(Generator& generator) { return AddonGlobals::AssignCurrentAddonTo(generator); }

}  // namespace

// ---- the slot

void GeneratorAddonUI::Awake() {
    // Each row's copy wires its own presses, so a copied row never reaches the template's miner.
    OnClick(RemoveAddonButton, *this, [this] { UnassignAddon(); });
    OnClick(AssignAddonButton, *this, [this] { AssignAddonButtonPressed(); });
}

Generator* GeneratorAddonUI::MyGenerator() const { return GeneratorById(generatorId_); }

// Runs again on each visit to the add-ons tab, so the part under the flag must happen once:
// repeated listeners would refresh the slot several times per event. The listeners and swap
// buttons stay bound to the first miner passed, so a row has to be given the same miner each time.
void GeneratorAddonUI::Initialize(Generator& generator) {
    generatorId_ = generator.id;
    if (!generatorEventsAssigned) {
        // The event's arguments are ignored; the refresh reads the miner afresh. Only a newly
        // assigned add-on gets the icon pop.
        generator.OnAddonAssigned.AddListener(*this, [this](Generator&, Addon&) { RefreshAddonInfo(true); });
        generator.OnAddonUnassigned.AddListener(*this, [this](Generator&, Addon&) { RefreshAddonInfo(false); });
        AddonSwapState::EnteredSwitchMode.AddListener(*this, [this] { EnteredSwitchMode(); });
        AddonSwapState::ExitedSwitchMode.AddListener(*this, [this] { ExitedSwitchMode(); });
        generatorEventsAssigned = true;
        for (const auto& swap : {AddonSwapButton, EmptyAddonSwapButton}) {
            if (swap) swap->Init(generator);
        }
        // Swap mode may have begun before this row was listening, so the current mode is applied
        // by hand once.
        ApplyCurrentMode();
    }
    if (ContentUI) ContentUI->generatorId_ = generator.id;
    // Needed even after ApplyCurrentMode, which redraws the slot only outside swap mode, and on
    // later visits, when the block above is skipped.
    RefreshAddonInfo(false);
}

void GeneratorAddonUI::ApplyCurrentMode() {
    if (AddonSwapState::IsInSwitchmode()) {
        EnteredSwitchMode();
    } else {
        ExitedSwitchMode();
    }
}

// Restores full icon size in case the row was disabled in the middle of a pop. On the very first
// enable the flag is still false and Initialize applies the mode instead.
void GeneratorAddonUI::OnEnable() {
    if (AddonIconImage) AddonIconImage->gameObject().transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (generatorEventsAssigned) ApplyCurrentMode();
}

// Exactly one of the two layouts is shown. For an empty slot the old texts stay in the hidden
// layout and are overwritten at the next filled refresh; GetAddon is reached only once
// HasAssignedAddon has said yes.
void GeneratorAddonUI::RefreshAddonInfo(bool animate) {
    const Generator* generator = MyGenerator();
    if (generator == nullptr) return;
    const bool filled = generator->HasAssignedAddon();
    SetActive(ContentLayout, filled);
    SetActive(EmptyLayout, !filled);
    if (!filled) return;
    const Addon& addon = generator->GetAddon();
    if (AddonIconImage) AddonIconImage->SetSprite(addon.Icon);
    SetText(AddonNameText, addon.DisplayName());
    SetText(AddonRarityText, addon.ParsedRarityName());
    SetText(AddonDescriptionText, addon.ParsedDescription());
    // The pop starts from 1.3 times the normal size and runs for half a second. A row that is not
    // visible keeps its scale.
    if (animate && AddonIconImage && gameObject().ActiveInHierarchy()) {
        engine::GameObject& icon = AddonIconImage->gameObject();
        icon.transform().SetLocalScale({1.3f, 1.3f, 1.3f});
        VyTween::ScaleIn(icon, 0.5f, 0.0f, "easeOutElastic", false);
    }
}

// Dropping the waiting add-on keeps placing and swapping apart: without one, the assign path falls
// back to the chooser. Each row repeats the reset, which changes nothing after the first.
void GeneratorAddonUI::EnteredSwitchMode() {
    AddonGlobals::CurrentAssignAddon.Get().reset();
    SetActive(RemoveAddonButton, false);
    SetActive(AssignAddonButton, false);
    SetActive(EmptyAddonSwapButton, true);
}

void GeneratorAddonUI::ExitedSwitchMode() {
    SetActive(RemoveAddonButton, true);
    SetActive(AssignAddonButton, true);
    SetActive(EmptyAddonSwapButton, false);
    // A swap may have filled or emptied this slot, so it is drawn again, without the pop.
    RefreshAddonInfo(false);
}

// Two paths: with an add-on waiting it goes straight onto this miner; with none, the chooser opens
// and the assignment happens in its callback.
void GeneratorAddonUI::AssignAddonButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    Generator* generator = MyGenerator();
    if (generator == nullptr) return;
    if (AddonGlobals::CurrentAssignAddon.Get() == nullptr) {
        SelectAddonPopupUI* select = SelectAddonPopupUI::Instance.Get().Get();
        if (select == nullptr) return;
        const int id = generatorId_;
        // The choice may come after a reload: the miner is looked up again, never kept.
        select->Show(
            [id](Addon& chosen) {
                // If the miner can no longer be found, the choice is dropped and no event is
                // raised.
                Generator* target = GeneratorById(id);
                if (target == nullptr) return;
                chosen.SetGenerator(*target);
                AddonWasAssigned.Invoke();
            },
            *generator);
        return;
    }
    // Listeners hear of an assignment only if it took place.
    if (PutWaitingAddonOn(*generator)) AddonWasAssigned.Invoke();
}

// Both sounds play before the checks, so they are heard even if the slot turns out to be empty.
void GeneratorAddonUI::UnassignAddon() {
    engine::Audio::Play(AudioIDs::click);
    engine::Audio::Play(AudioIDs::unassignAddon);
    Generator* generator = MyGenerator();
    if (generator == nullptr || !generator->HasAssignedAddon()) return;
    generator->GetAddon().RemoveFromGenerator();
    AddonWasUnassigned.Invoke();
}

// ---- the filled slot's replace button

void GeneratorAddonContentUI::Awake() {
    OnClick(ReplaceAddonFromLootboxButton, *this, [this] { OnReplaceFromLootboxPressed(); });
}

// Enabling happens many times in a part's life, so it joins the list only if absent. It leaves on
// destruction, not on disabling, which means hidden parts are rechecked too.
void GeneratorAddonContentUI::OnEnable() {
    auto& contents = allContents.Get();
    const bool present = std::any_of(contents.begin(), contents.end(), [this](const auto& entry) { return entry == this; });
    if (!present) contents.emplace_back(this);
    CheckReplaceButtonActivation();
}

void GeneratorAddonContentUI::OnDestroy() {
    // Besides itself, it clears out entries whose part has already gone.
    std::erase_if(allContents.Get(), [this](const auto& entry) { return entry == nullptr || entry == this; });
}

const std::vector<engine::Ref<GeneratorAddonContentUI>>& GeneratorAddonContentUI::AllContents() { return allContents.Get(); }

void GeneratorAddonContentUI::Initialize(const Generator& generator) { generatorId_ = generator.id; }

Generator* GeneratorAddonContentUI::MyGenerator() const { return GeneratorById(generatorId_); }

// The button is offered only while an add-on waits; enabling the part and RecheckAllReplaceButtons
// both come through here.
void GeneratorAddonContentUI::CheckReplaceButtonActivation() {
    SetActive(ReplaceAddonFromLootboxButton, AddonGlobals::CurrentAssignAddon.Get() != nullptr);
}

void GeneratorAddonContentUI::OnReplaceFromLootboxPressed() {
    Generator* generator = MyGenerator();
    if (generator == nullptr || AddonGlobals::CurrentAssignAddon.Get() == nullptr) return;
    // The miner's present add-on goes back to the inventory as the waiting one lands.
    if (PutWaitingAddonOn(*generator)) GeneratorAddonUI::AddonWasAssigned.Invoke();
    // The waiting add-on is shared by all rows, so using it up on one miner affects every replace
    // button, not just this one.
    RecheckAllReplaceButtons();
}

void GeneratorAddonContentUI::RecheckAllReplaceButtons() {
    // A check may disable or destroy nothing, but the list is copied all the same.
    const auto contents = allContents.Get();
    for (const auto& content : contents) {
        if (content) content->CheckReplaceButtonActivation();
    }
}

// ---- the badge

void GeneratorAddonPreviewUI::Awake() {
    if (auto* press = gameObject().GetComponent<engine::ui::Button>()) {
        press->OnClick().AddListener(*this, [this] { OnPreviewButtonPressed(); });
    }
}

// Each call adds another pair of listeners, so call it once per badge. The first drawing is done
// directly, as no event comes for an add-on the miner already has.
void GeneratorAddonPreviewUI::Initialize(Generator& generator) {
    generatorId_ = generator.id;
    UpdateGeneratorPreview();
    generator.OnAddonAssigned.AddListener(*this, [this](Generator&, Addon&) { UpdateGeneratorPreview(); });
    generator.OnAddonUnassigned.AddListener(*this, [this](Generator&, Addon&) { UpdateGeneratorPreview(); });
}

void GeneratorAddonPreviewUI::UpdateGeneratorPreview() {
    if (!AddonPreviewImage) return;
    const Generator* generator = GeneratorById(generatorId_);
    GameUIManager* hub = Hub();
    const GeneratorsPopUpUIManager* screen = hub != nullptr ? hub->genUI : nullptr;
    if (generator == nullptr || !generator->HasAssignedAddon() || screen == nullptr) {
        AddonPreviewImage->SetSprite(engine::ui::Sprite{});
        // Zero alpha hides the image while it has no sprite; the filled branch below sets it back
        // to 1.
        AddonPreviewImage->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
        return;
    }
    // The rarity is the index into the screen's sprites: 2 picks the third. A negative value would
    // turn huge in the cast, so the single size check covers both ends.
    const auto rarity = static_cast<std::size_t>(generator->GetAddon().Rarity);
    const auto& sprites = screen->assignedAddonSprites;
    AddonPreviewImage->SetSprite(rarity < sprites.size() ? sprites[rarity] : engine::ui::Sprite{});
    AddonPreviewImage->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

void GeneratorAddonPreviewUI::OnPreviewButtonPressed() {
    GameUIManager* hub = Hub();
    if (hub != nullptr && hub->genUI != nullptr) hub->genUI->AddonsTabPressed();
}

// ---- the bottom bar

void GeneratorAddonButtonsUI::OnEnable() {
    // The ids are kept so OnDisable can remove exactly these listeners; otherwise each enable
    // would add another pair. Mode changes missed while disabled are caught up by
    // SwitchedToAddonTab, which reads the mode itself.
    entered_ = AddonSwapState::EnteredSwitchMode.AddListener(*this, [this] { ShowSwapLook(true); });
    exited_ = AddonSwapState::ExitedSwitchMode.AddListener(*this, [this] { ShowSwapLook(false); });
}

void GeneratorAddonButtonsUI::OnDisable() {
    AddonSwapState::EnteredSwitchMode.RemoveListener(entered_);
    AddonSwapState::ExitedSwitchMode.RemoveListener(exited_);
}

void GeneratorAddonButtonsUI::ShowSwapLook(bool swapping) {
    SetActive(AddonsButtons, !swapping);
    SetActive(CancelAddonsMoveButton, swapping);
}

void GeneratorAddonButtonsUI::SwitchedToAddonTab() { ShowSwapLook(AddonSwapState::IsInSwitchmode()); }

void GeneratorAddonButtonsUI::SwitchedAwayFromAddonTab() {
    SetActive(AddonsButtons, false);
    SetActive(CancelAddonsMoveButton, false);
}

// Only the mode is ended here. The buttons change through the ExitedSwitchMode listener, together
// with the rows.
void GeneratorAddonButtonsUI::CancelButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    AddonSwapState::SetIsInSwitchmode(false);
}

void GeneratorAddonButtonsUI::OpenAddonsButtonPressed() { ShowAddonsPopup(AddonPopupTab::AddOns); }

void GeneratorAddonButtonsUI::CraftAddonsButtonPressed() { ShowAddonsPopup(AddonPopupTab::Crafting); }

void GeneratorAddonButtonsUI::BuyAddonsButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    GameUIManager* hub = Hub();
    if (hub == nullptr) return;
    // Popups are closed before the shop opens, so that closing them cannot take the shop down
    // again.
    hub->CloseAllPopups();
    if (hub->shopUI != nullptr) hub->shopUI->ShowScrolled(ShopScrollPosition::Addons);
}
