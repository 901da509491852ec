/*
 * Tells the scene's component registry how to fill the add-on screens and how to route their
 * button presses. For a component name it registers a reader that copies scene properties into
 * public fields, and for a handler name a function that calls a method on the component.
 * RegisterAddonScreenComponents runs the groups one after another. Some readers also store the
 * component in its class's static instance, which makes that state shared beyond the scene data.
 */
#include "ui/AddonScreenData.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "engine/scene/SceneData.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "ui/AddonsListView.h"
#include "ui/AddonsPopup.h"
#include "ui/AddonSwapButtonUI.h"
#include "ui/AddonsTutorial.h"
#include "ui/CraftAddonsPopupTabUI.h"
#include "ui/GeneratorAddonUI.h"
#include "ui/LootboxesHolderUI.h"
#include "ui/QuestLootboxUI.h"
#include "ui/RecyclePopup.h"
#include "ui/SelectAddonPopupUI.h"

namespace {

using engine::scene::ComponentRegistry;
using engine::scene::Properties;
using engine::scene::ReadObject;
using engine::scene::ReadRef;
using engine::ui::Image;
using engine::ui::ParticleSystem;
using engine::ui::Text;

// The property key is the field's own spelling: READ(row, iconImage) becomes ReadRef(p,
// "iconImage", (row).iconImage). Renaming a field therefore changes the key looked up in the scene
// data. The macro takes p from the surrounding scope, so a reader that uses it must give its
// Properties parameter that name.
#define READ(target, field) ReadRef(p, #field, (target).field)
#define READ_OBJECT(target, field) ReadObject(p, #field, (target).field)

// Works on the StandardPopup part of a popup, so the select, add-ons, recycle and cap popups share
// the keys "fader" and "holder" and a change here reaches all four.
void ReadPopupParts(StandardPopup& popup, const Properties& p) {
    READ_OBJECT(popup, fader);
    READ_OBJECT(popup, holder);
}

// Shared by the plain, all add-ons, assign and crafting tabs, each passed as an AddonsPopupTabUI,
// so their two button looks use the same keys.
void ReadTabButtons(AddonsPopupTabUI& tab, const Properties& p) {
    READ_OBJECT(tab, TabButtonActive);
    READ_OBJECT(tab, TabButtonInactive);
}

// Keeps the order in which p.Objects yields the objects and filters none out, so an index into the
// result is the position in that list.
std::vector<engine::Ref<engine::GameObject>> ObjectList(const Properties& p, const char* key) {
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (engine::GameObject* object : p.Objects(key)) objects.emplace_back(object);
    return objects;
}

// A button's rarity argument; anything but 0..3 crafts nothing.
int RarityNumber(const std::string& argument) {
    int number = -1;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), number);
    // The whole text has to be a number: "2" gives 2, while "2x" stops before the x, so end falls
    // short of the text's end and the result is -1. An empty text fails to parse and gives -1 as
    // well. The range is not tested at this point, so "7" is passed on as 7.
    return error == std::errc() && end == argument.data() + argument.size() ? number : -1;
}

// The match is exact and case-sensitive. Text that is neither of the two names, an empty one
// included, selects Assign, so that tab needs no name of its own here.
AddonPopupTab TabFrom(const std::string& argument) {
    if (argument == "AddOns") return AddonPopupTab::AddOns;
    if (argument == "Crafting") return AddonPopupTab::Crafting;
    return AddonPopupTab::Assign;
}

void RegisterLists(ComponentRegistry& registry) {
    registry.Register<AddonItemUI>("AddonItemUI", [](AddonItemUI& row, const Properties& p) {
        READ(row, iconImage);
        READ(row, backgroundColor);
        READ(row, nameText);
        READ(row, qualityText);
        READ(row, abilityText);
        READ_OBJECT(row, buttonRecycle);
        READ_OBJECT(row, buttonAssign);
        READ_OBJECT(row, buttonUnassign);
        READ(row, RecycleAmountText);
    });
    // Both strings are what scene data refers to. Renaming the C++ method leaves existing bindings
    // working as long as the string stays; changing the string cuts them off.
    registry.RegisterHandler<AddonItemUI>("AddonItemUI", "AssignButtonPressed", [](AddonItemUI& r) { r.AssignButtonPressed(); });
    registry.RegisterHandler<AddonItemUI>("AddonItemUI", "UnassignButtonPressed",
                                          [](AddonItemUI& r) { r.UnassignButtonPressed(); });
    registry.RegisterHandler<AddonItemUI>("AddonItemUI", "RecycleButtonPressed", [](AddonItemUI& r) { r.RecycleButtonPressed(); });
    registry.Register<AddonsListView>("AddonsListView", [](AddonsListView& list, const Properties& p) {
        READ_OBJECT(list, rowTemplate);
        // The height is optional: without the key the list keeps the rowHeight it already has.
        if (const auto height = p.Float("rowHeight")) list.rowHeight = *height;
    });
    registry.Register<SelectAddonPopupUI>("SelectAddonPopupUI", [](SelectAddonPopupUI& popup, const Properties& p) {
        // Publishes the component before its fields are filled, as part of reading it. The static
        // holds one popup, so if a scene had two, the one read last would take its place.
        SelectAddonPopupUI::Instance = &popup;
        ReadPopupParts(popup, p);
        READ(popup, headlineText);
        READ(popup, ListView);
    });
    registry.RegisterHandler<SelectAddonPopupUI>("SelectAddonPopupUI", "OnCloseButtonPressed",
                                                 [](SelectAddonPopupUI& s) { s.OnCloseButtonPressed(); });
}

// Registers the tabbed popup and its tabs apart from crafting, which has its own group. The popup
// refers to its tabs through the three Content keys, while each tab is a component with a reader
// of its own.
void RegisterPopup(ComponentRegistry& registry) {
    registry.Register<AddonsPopup>("AddonsPopup", [](AddonsPopup& popup, const Properties& p) {
        AddonsPopup::Instance = &popup;
        ReadPopupParts(popup, p);
        READ(popup, ContentAssign);
        READ(popup, ContentAddOns);
        READ(popup, ContentCrafting);
        READ(popup, recyclePopup);
        READ(popup, componentsAmountText);
    });
    // The handler's second parameter receives the button's text argument, and TabFrom turns it
    // into the enum before the call, so "Crafting" arrives as AddonPopupTab::Crafting.
    registry.RegisterHandler<AddonsPopup>("AddonsPopup", "OnNavButtonPressed",
                                          [](AddonsPopup& a, const std::string& tab) { a.OnNavButtonPressed(TabFrom(tab)); });
    registry.RegisterHandler<AddonsPopup>("AddonsPopup", "ShowWithTab",
                                          [](AddonsPopup& a, const std::string& tab) { a.ShowWithTab(TabFrom(tab)); });
    registry.RegisterHandler<AddonsPopup>("AddonsPopup", "OnCloseButtonPressed", [](AddonsPopup& a) { a.OnCloseButtonPressed(); });

    // A plain tab: a button in two looks over content that needs no code of its own.
    registry.Register<AddonsPopupTabUI>("AddonsPopupTabUI", [](AddonsPopupTabUI& tab, const Properties& p) { ReadTabButtons(tab, p); });
    registry.Register<AllAddonsPopupTabUI>("AllAddonsPopupTabUI", [](AllAddonsPopupTabUI& tab, const Properties& p) {
        ReadTabButtons(tab, p);
        READ(tab, AllAddonsHeadlineText);
        READ(tab, ListView);
    });
    // The triple s is part of the binding name, so scene data has to spell it the same way to
    // reach this handler.
    registry.RegisterHandler<AllAddonsPopupTabUI>("AllAddonsPopupTabUI", "OnUnassignAllPresssed",
                                                  [](AllAddonsPopupTabUI& t) { t.OnUnassignAllPresssed(); });

    registry.Register<AssignAddonsPopupTabUI>("AssignAddonsPopupTabUI", [](AssignAddonsPopupTabUI& tab, const Properties& p) {
        AssignAddonsPopupTabUI::Instance = &tab;
        ReadTabButtons(tab, p);
        READ(tab, minerNameText);
        READ(tab, minerIcon);
        READ(tab, assign_addonNameText);
        READ(tab, assign_qualityText);
        READ(tab, assign_abilityText);
        READ_OBJECT(tab, assign_emptySlotText);
        READ_OBJECT(tab, assign_buttonUnassign);
        READ(tab, assign_addonIcon);
        READ(tab, HeadlineText);
        READ(tab, ListView);
        READ_OBJECT(tab, noMinerText);
    });
    // The argument becomes a direction flag: exactly "left" passes true, and "right" or any other
    // text passes false.
    registry.RegisterHandler<AssignAddonsPopupTabUI>(
        "AssignAddonsPopupTabUI", "OnToggleMiner",
        [](AssignAddonsPopupTabUI& t, const std::string& side) { t.OnToggleMiner(side == "left"); });
    registry.RegisterHandler<AssignAddonsPopupTabUI>("AssignAddonsPopupTabUI", "OnUnassignPressed",
                                                     [](AssignAddonsPopupTabUI& t) { t.OnUnassignPressed(); });
}

// Registers the crafting tab, its animation and its tutorial. The animation is a component with
// keys of its own, and the tab only reads a reference to it under "CraftAnimation".
void RegisterCrafting(ComponentRegistry& registry) {
    registry.Register<CraftAddonsPopupTabUI>("CraftAddonsPopupTabUI", [](CraftAddonsPopupTabUI& tab, const Properties& p) {
        ReadTabButtons(tab, p);
        READ(tab, craft_addonNameText);
        READ(tab, craft_qualityText);
        READ(tab, craft_abilityText);
        READ_OBJECT(tab, craft_infoText);
        READ(tab, craft_addonIcon);
        READ_OBJECT(tab, craft_banner);
        READ(tab, craft_banner_image);
        // Both button lists are assigned whole, so reading replaces what the vectors held. They
        // are filled independently, and nothing here checks that their lengths agree.
        tab.craftButtons = ObjectList(p, "craftButtons");
        tab.craft_buttons_inactive = ObjectList(p, "craft_buttons_inactive");
        // Appends one sprite per id, in the order of the scene's list, to what the vector already
        // holds.
        for (const std::string& id : p.Strings("craft_banner_sprites")) tab.craft_banner_sprites.push_back(engine::ui::Sprite{id});
        READ(tab, OtherTabButton);
        READ(tab, CloseButton);
        READ(tab, CraftAnimation);
    });
    registry.RegisterHandler<CraftAddonsPopupTabUI>(
        "CraftAddonsPopupTabUI", "OnCraftAddonPressed",
        [](CraftAddonsPopupTabUI& t, const std::string& n) { t.OnCraftAddonPressed(RarityNumber(n)); });
    // The start and end particles go through READ, but the sparkle particles and finish sparks
    // through READ_OBJECT, so a field's name does not tell which reader it uses.
    registry.Register<CraftAnimationUI>("CraftAnimationUI", [](CraftAnimationUI& a, const Properties& p) {
        READ(a, StartParticlesLeft);
        READ(a, StartParticlesRight);
        READ(a, EndParticlesLeft);
        READ(a, EndParticlesRight);
        READ_OBJECT(a, LeftCoil);
        READ_OBJECT(a, RightCoil);
        READ_OBJECT(a, AddonCreationAnimator);
        READ_OBJECT(a, ExplosionAnimator);
        READ_OBJECT(a, ExplosionAnimatorPurple);
        READ_OBJECT(a, ExplosionAnimatorGolden);
        READ_OBJECT(a, SparkleParticlesGolden);
        READ_OBJECT(a, SparkleParticlesPurple);
        READ_OBJECT(a, FinishSparksBlue);
        READ_OBJECT(a, FinishSparksPurple);
        READ_OBJECT(a, FinishSparksGold);
    });
    registry.Register<CraftAddonsTutorial>("CraftAddonsTutorial", [](CraftAddonsTutorial& t, const Properties& p) {
        READ_OBJECT(t, TutorialCharacter);
        READ(t, speechText);
        // The scene's text replaces the component's own message only when the key is present.
        if (const auto message = p.String("CraftAddonsMessage")) t.CraftAddonsMessage = *message;
    });
    registry.RegisterHandler<CraftAddonsTutorial>("CraftAddonsTutorial", "Dismiss", [](CraftAddonsTutorial& t) { t.Dismiss(); });
}

// The overlay and the cap popup put themselves in static instances while being read. The recycle
// popup does not: AddonsPopup holds a reference to it, read under "recyclePopup".
void RegisterSmallPopups(ComponentRegistry& registry) {
    registry.Register<RecyclePopup>("RecyclePopup", [](RecyclePopup& popup, const Properties& p) {
        ReadPopupParts(popup, p);
        READ(popup, AddonImage);
        READ(popup, AddonNameText);
        READ(popup, AddonQualityText);
        READ(popup, AddonDescriptionText);
        READ(popup, InfoText);
        READ(popup, ComponentsParticles);
    });
    registry.RegisterHandler<RecyclePopup>("RecyclePopup", "OnRecycleButtonPressed", [](RecyclePopup& r) { r.OnRecycleButtonPressed(); });
    registry.RegisterHandler<RecyclePopup>("RecyclePopup", "OnCloseButtonPressed", [](RecyclePopup& r) { r.OnCloseButtonPressed(); });
    registry.Register<AddComponentsOverlay>("AddComponentsOverlay", [](AddComponentsOverlay& overlay, const Properties& p) {
        AddComponentsOverlay::instance = &overlay;
        READ(overlay, ComponentsAmountText);
        READ(overlay, Particles);
    });
    registry.Register<AddonCapPopup>("AddonCapPopup", [](AddonCapPopup& popup, const Properties& p) {
        AddonCapPopup::Instance = &popup;
        ReadPopupParts(popup, p);
    });
    registry.RegisterHandler<AddonCapPopup>("AddonCapPopup", "OnContinuePressed", [](AddonCapPopup& c) { c.OnContinuePressed(); });
}

// Groups the lootbox holder, the popup for existing users, the shop's unlock label and the add-ons
// tutorial. The popup reads separate holders for existing and new users, so a scene supplies both.
void RegisterLootboxHolders(ComponentRegistry& registry) {
    registry.Register<LootboxesHolderUI>("LootboxesHolderUI",
                                         [](LootboxesHolderUI& h, const Properties& p) { READ_OBJECT(h, LootboxesHolder); });
    using Lootboxes::LootboxesForExistingUsersUI;
    registry.Register<LootboxesForExistingUsersUI>("LootboxesForExistingUsersUI",
                                                   [](LootboxesForExistingUsersUI& popup, const Properties& p) {
                                                       READ_OBJECT(popup, Fader);
                                                       READ_OBJECT(popup, HolderExistingUsers);
                                                       READ_OBJECT(popup, HolderNewUsers);
                                                   });
    registry.RegisterHandler<LootboxesForExistingUsersUI>("LootboxesForExistingUsersUI", "ClaimButtonPressed",
                                                          [](LootboxesForExistingUsersUI& u) { u.ClaimButtonPressed(); });
    // Registered by name alone, with no reader, so no scene property is copied into it here.
    registry.Register<ShopAddonsUnlocksAtUI>("ShopAddonsUnlocksAtUI");
    registry.Register<AddonsTutorial>("AddonsTutorial", [](AddonsTutorial& t, const Properties& p) {
        READ(t, TutorialCharacter);
        READ(t, addOnsUnlockedPopup);
        READ(t, UnboxCloseButton);
        READ(t, UnboxOpenMoreButton);
        // Each pair joins a key to the address of the field it fills, so the three optional
        // messages share one loop. A missing key leaves its field as it was. The addresses point
        // into t and are used only within this call.
        for (auto [key, field] : {std::pair{"OpenBoxMessage", &t.OpenBoxMessage},
                                  std::pair{"AssignMinerMessage", &t.AssignMinerMessage},
                                  std::pair{"ReassignAddonMessage", &t.ReassignAddonMessage}}) {
            if (const auto message = p.String(key)) *field = *message;
        }
        READ_OBJECT(t, AssignFromBoxTutorialArrow);
    });
    registry.RegisterHandler<AddonsTutorial>("AddonsTutorial", "TryStartTutorial", [](AddonsTutorial& t) { t.TryStartTutorial(); });
}

// The bar's curve as time, value pairs in time order; anything else keeps the straight line.
void ReadCurve(const Properties& p, const char* key, engine::ui::AnimationTrack& curve) {
    // The key is optional: without it the curve stays untouched and no error is reported.
    if (!p.Has(key)) return;
    const std::vector<float> numbers = p.Floats(key);
    std::vector<engine::ui::Keyframe> keys;
    // Takes the numbers two at a time: 0, 0, 0.5, 0.8, 1, 1 gives the keys (0, 0), (0.5, 0.8) and
    // (1, 1). Testing i + 1 stops before a lone last number and, unlike size() - 1, cannot wrap
    // round on an empty list.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) keys.push_back({numbers[i], numbers[i + 1]});
    // Only a step back in time counts as disorder: times 0, 0.5, 0.5, 1 pass, while 0, 0.6, 0.5 do
    // not.
    const bool ordered = std::is_sorted(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    // The empty list needs a test of its own, because its size is even and it counts as sorted.
    // The odd size is tested on numbers, since the loop has already dropped the unpaired value
    // from keys.
    if (keys.empty() || numbers.size() % 2 != 0 || !ordered) {
        p.Error(std::string("\"") + key + "\" should be time, value pairs in time order");
        return;
    }
    // Written only after the checks, so the curve either receives the complete new list or keeps
    // its old keys, never a mixture.
    curve.keys = std::move(keys);
}

void RegisterQuestBox(ComponentRegistry& registry) {
    registry.Register<QuestLootboxUI>("QuestLootboxUI", [](QuestLootboxUI& bar, const Properties& p) {
        READ(bar, ProgressImage);
        READ(bar, ProgressText);
        READ_OBJECT(bar, CooldownHolder);
        READ_OBJECT(bar, BoxHolder);
        READ(bar, ClaimQuestRewardButton);
        READ(bar, ClosePopupButton);
        // The curve is a list of numbers and not a reference, so it bypasses the macros, and its
        // key is spelt out by hand and must be kept in step with the field.
        ReadCurve(p, "ProgressBarCurve", bar.ProgressBarCurve);
    });
}

void RegisterSwapButtons(ComponentRegistry& registry) {
    registry.Register<AddonSwapButtonUI>("AddonSwapButtonUI", [](AddonSwapButtonUI& b, const Properties& p) {
        READ(b, animator);
        READ(b, ButtonImage);
        READ(b, ButtonComponent);
    });
    // AddonSwapButtonUI::Awake already adds a click listener when ButtonComponent is set. Binding
    // this handler to that same button too would run SwitchButtonPressed twice per press, so a
    // button needs just one of the two.
    registry.RegisterHandler<AddonSwapButtonUI>("AddonSwapButtonUI", "SwitchButtonPressed",
                                                [](AddonSwapButtonUI& b) { b.SwitchButtonPressed(); });
}

// Registers the slot, its content, the preview badge and the button bar as separate components.
// The slot reads its link to the content under "ContentUI"; the badge and the bar are not read
// into it.
void RegisterMinerSlot(ComponentRegistry& registry) {
    registry.Register<GeneratorAddonUI>("GeneratorAddonUI", [](GeneratorAddonUI& slot, const Properties& p) {
        READ_OBJECT(slot, ContentLayout);
        READ_OBJECT(slot, EmptyLayout);
        READ(slot, AddonIconImage);
        READ(slot, AddonNameText);
        READ(slot, AddonRarityText);
        READ(slot, AddonDescriptionText);
        READ(slot, AddonSwapButton);
        READ(slot, EmptyAddonSwapButton);
        READ(slot, RemoveAddonButton);
        READ(slot, AssignAddonButton);
        READ_OBJECT(slot, TutorialArrow);
        READ(slot, ContentUI);
    });
    registry.Register<GeneratorAddonContentUI>("GeneratorAddonContentUI", [](GeneratorAddonContentUI& content, const Properties& p) {
        READ(content, ReplaceAddonFromLootboxButton);
    });
    registry.Register<GeneratorAddonPreviewUI>("GeneratorAddonPreviewUI",
                                               [](GeneratorAddonPreviewUI& badge, const Properties& p) { READ(badge, AddonPreviewImage); });
    registry.RegisterHandler<GeneratorAddonPreviewUI>("GeneratorAddonPreviewUI", "OnPreviewButtonPressed",
                                                      [](GeneratorAddonPreviewUI& b) { b.OnPreviewButtonPressed(); });
    registry.Register<GeneratorAddonButtonsUI>("GeneratorAddonButtonsUI", [](GeneratorAddonButtonsUI& bar, const Properties& p) {
        READ_OBJECT(bar, AddonsButtons);
        READ_OBJECT(bar, CancelAddonsMoveButton);
    });
    using Bar = GeneratorAddonButtonsUI;
    // The braced list requires its pairs to have one common type, so a method with a different
    // signature cannot join this loop and needs its own RegisterHandler call.
    for (auto [name, press] : {std::pair{"CancelButtonPressed", &Bar::CancelButtonPressed},
                               std::pair{"OpenAddonsButtonPressed", &Bar::OpenAddonsButtonPressed},
                               std::pair{"CraftAddonsButtonPressed", &Bar::CraftAddonsButtonPressed},
                               std::pair{"BuyAddonsButtonPressed", &Bar::BuyAddonsButtonPressed}}) {
        // press is copied into the lambda because the loop variable ends with each pass, and a
        // reference to it would dangle by the time a button is pressed.
        registry.RegisterHandler<Bar>("GeneratorAddonButtonsUI", name, [press](Bar& bar) { (bar.*press)(); });
    }
}

#undef READ
#undef READ_OBJECT

}  // namespace

// The groups above are local to this source, so this is their only way in, and a new group has no
// effect until it is called here. Each one works on the registry alone and uses nothing that
// another returns.
void RegisterAddonScreenComponents(ComponentRegistry& registry) {
    RegisterLists(registry);
    RegisterPopup(registry);
    RegisterCrafting(registry);
    RegisterSmallPopups(registry);
    RegisterLootboxHolders(registry);
    RegisterSwapButtons(registry);
    RegisterMinerSlot(registry);
    RegisterQuestBox(registry);
}
