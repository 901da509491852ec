/*
 * Fills the main screen's components from scene data and links them to each other.
 * RegisterMainScreenData gives the registry a reader per component type, plus press handlers keyed
 * by type and method name. Parts below a component are found by child name, while sprites, numbers
 * and links to other objects come from Properties. The miners screen and the tap screen also write
 * themselves into the GameUIManager that their data names. Miner rows are not made during reading:
 * PrepareRows leaves a rowBuilder on the screen, which copies a template row when it is called.
 */
#include "ui/MainScreenData.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/AddCashOverlay.h"
#include "core/AddGemsOverlay.h"
#include "core/BoostManager.h"
#include "core/BoostUIHandler.h"
#include "core/CoinProductionLabel.h"
#include "core/GeneratorManager.h"
#include "core/ProductionBoostOverlay.h"
#include "core/GiftFiestaOverlay.h"
#include "core/TapSpeedOverlay.h"
#include "core/TapSpeedPopup.h"
#include "core/TapValueOverlay.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/UiObject.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "ui/BuyButton.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorAddonUI.h"
#include "ui/GeneratorUI.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/HomeUIManager.h"
#include "ui/NewCoinUnlockOverlay.h"
#include "ui/OfflineIncomeInfoPopup.h"
#include "ui/OfflineLevelDot.h"
#include "ui/TapUpgradeUIManager.h"
#include "ui/TapValuePopup.h"
#include "util/SegmentedProgressBar.h"

using engine::GameObject;
using engine::scene::ComponentRegistry;
using engine::scene::Properties;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Sprite;
using engine::ui::Text;

namespace {

GameObject* Named(GameObject& root, const std::string& name) { return root.FindChild(name); }

// Null in two cases: no child has the name, or the child carries no T. Neither is reported, so a
// field that stays null can mean a renamed object as well as a missing component.
template <typename T>
T* NamedComponent(GameObject& root, const std::string& name) {
    GameObject* object = root.FindChild(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// The components of type T on the direct children of the named object, in child order.
template <typename T>
std::vector<T*> ChildComponents(GameObject& root, const std::string& name) {
    // Children without a T are skipped, so a position in the result is not always the child's
    // index: if the second of three children lacks the component, entry 1 is the third child.
    std::vector<T*> found;
    GameObject* list = root.FindChild(name);
    if (list == nullptr) {
        return found;
    }
    for (std::size_t i = 0; i < list->transform().ChildCount(); ++i) {
        GameObject& child = list->transform().GetChild(i)->gameObject();
        if (T* component = child.GetComponent<T>()) {
            found.push_back(component);
        }
    }
    return found;
}

// Unlike ChildComponents this keeps an entry for each child, so entry i is child i. A missing
// parent gives an empty list, the same result as a parent without children.
std::vector<GameObject*> ChildObjects(GameObject& root, const std::string& name) {
    std::vector<GameObject*> found;
    GameObject* list = root.FindChild(name);
    if (list == nullptr) {
        return found;
    }
    for (std::size_t i = 0; i < list->transform().ChildCount(); ++i) {
        found.push_back(&list->transform().GetChild(i)->gameObject());
    }
    return found;
}

// Parts kept across frames are held as checked references.
template <typename T>
std::vector<engine::Ref<T>> Refs(const std::vector<T*>& parts) {
    return {parts.begin(), parts.end()};
}

// Keeps the order of the scene's list, so code that picks a sprite by index depends on the order
// written in the data.
std::vector<Sprite> Sprites(const Properties& p, const char* key) {
    std::vector<Sprite> sprites;
    for (const std::string& id : p.Strings(key)) {
        sprites.push_back(Sprite{id});
    }
    return sprites;
}

// An absent key leaves the field as it was, so a default set in the component survives. The
// Sprites helper differs: its result is assigned by the callers whatever the data holds.
void ReadSprite(const Properties& p, const char* key, Sprite& field) {
    if (const auto id = p.String(key)) {
        field = Sprite{*id};
    }
}

// Leaves the field alone when the key is absent. Callers that read into a local pointer therefore
// start it at nullptr and test it afterwards.
template <typename T>
void ReadRef(const Properties& p, const char* key, T*& field) {
    if (p.Has(key)) {
        field = p.ComponentRef<T>(key);
    }
}

// The field's own name, turned into a string, is the child name looked up: BIND(tab, root, Text,
// tapLevelText) searches for a child "tapLevelText" and takes its Text. Renaming a field therefore
// changes which object is searched for, and odd spellings such as productuionHolder1 have to match
// the scene. The field is assigned even when nothing is found, which overwrites an earlier value
// with null.
#define BIND_OBJECT(target, root, field) (target).field = Named(root, #field)
#define BIND(target, root, Type, field) (target).field = NamedComponent<Type>(root, #field)

// Plain assignments from the button's own subtree, so a second run finds the same parts again.
// That matters because the BuyButton reader and the owners of a button, BindRow and ReadTapScreen,
// both call it. The inactive_ parts are a second set beside the normal ones.
void BindBuyButton(BuyButton& button) {
    GameObject& root = button.gameObject();
    BIND(button, root, Text, price1);
    BIND(button, root, Text, price2);
    BIND(button, root, Text, priceName);
    BIND(button, root, Text, buyAmount);
    BIND_OBJECT(button, root, holder1);
    BIND_OBJECT(button, root, holder2);
    BIND_OBJECT(button, root, main_holder);
    BIND_OBJECT(button, root, background);
    BIND(button, root, Text, inactive_price1);
    BIND(button, root, Text, inactive_price2);
    BIND(button, root, Text, inactive_priceName);
    BIND(button, root, Text, inactive_buyAmount);
    BIND_OBJECT(button, root, inactive_holder1);
    BIND_OBJECT(button, root, inactive_holder2);
    BIND_OBJECT(button, root, inactive_main_holder);
    BIND_OBJECT(button, root, inactive_background);
    // The Button is taken from the root object itself, not from a named child.
    button.button = root.GetComponent<Button>();
}

// The coin and the cash labels share their objects' names.
template <typename Label>
void BindProductionLabel(Label& label) {
    // Works for any label type that has these five fields under the same names; a type lacking one
    // fails to compile. The search starts at the label's own object, so two labels on one screen
    // can use the same child names without mixing up their parts.
    GameObject& root = label.gameObject();
    BIND(label, root, Text, productionText1);
    BIND(label, root, Text, productionText2);
    BIND(label, root, Text, productionName);
    BIND_OBJECT(label, root, productuionHolder1);
    BIND_OBJECT(label, root, productuionHolder2);
}

// The counterpart of BindBuyButton for a button with no texts or price holders to bind; it too
// takes the Button from the root.
void BindBuyButtonNoText(BuyButtonNoText& button) {
    GameObject& root = button.gameObject();
    BIND_OBJECT(button, root, main_holder);
    BIND_OBJECT(button, root, background);
    BIND_OBJECT(button, root, inactive_main_holder);
    BIND_OBJECT(button, root, inactive_background);
    button.button = root.GetComponent<Button>();
}

// Binds one row, a copy of the template, to its own objects and its press handlers.
void BindRow(GeneratorUI& row, const GeneratorUI& looks) {
    // The look fields are copied by value from the carrier filled by ReadRowLooks; everything
    // after them is searched for below the row's own object. PrepareRows calls this for the
    // template alone, so a part added here reaches the rows through copying.
    GameObject& root = row.gameObject();
    row.backgroundsFirstOfKind = looks.backgroundsFirstOfKind;
    row.backgroundsModule = looks.backgroundsModule;
    row.backgroundNotByable = looks.backgroundNotByable;
    row.backgroundLocked = looks.backgroundLocked;
    row.firstOfKindInactiveTextColor = looks.firstOfKindInactiveTextColor;
    row.firstOfKindUpgradeTextColor = looks.firstOfKindUpgradeTextColor;
    BIND_OBJECT(row, root, activeHolder);
    BIND(row, root, Image, backgroundImage);
    BIND(row, root, Text, genName);
    BIND_OBJECT(row, root, buyButtonsHolder);
    BIND_OBJECT(row, root, buyOfflineHolder);
    BIND_OBJECT(row, root, firstOfKindHolder);
    BIND(row, root, Image, firstOfKindBackground);
    BIND(row, root, Text, firstOfKindTitle);
    BIND(row, root, Text, firstOfKindProductionText);
    BIND_OBJECT(row, root, genNew);
    BIND(row, root, Text, productionText1);
    BIND(row, root, Text, productionText2);
    BIND(row, root, Text, productionName);
    BIND_OBJECT(row, root, productuionHolder1);
    BIND_OBJECT(row, root, productuionHolder2);
    BIND(row, root, Text, offlineCoins);
    BIND(row, root, Text, nextOfflineCoins);
    BIND(row, root, Text, levelProgressText);
    BIND(row, root, Text, nextUnlock);
    BIND(row, root, BuyButton, buyButton);
    BIND_OBJECT(row, root, upgradeBought);
    BIND_OBJECT(row, root, levelup);
    BIND_OBJECT(row, root, levelupBar);
    BIND_OBJECT(row, root, levelupFader);
    BIND_OBJECT(row, root, levelupMultiplier);
    BIND_OBJECT(row, root, levleupAnim1);
    BIND_OBJECT(row, root, levleupAnim2);
    BIND_OBJECT(row, root, offlinePanel);
    BIND_OBJECT(row, root, offlinePanelActive);
    BIND_OBJECT(row, root, offlinePanelInactive);
    BIND(row, root, Image, offlinePanelActiveImage);
    BIND(row, root, Button, buyOfflineButton);
    BIND(row, root, Button, superchargeOfflineButton);
    BIND_OBJECT(row, root, maximumOfflineLevel);
    BIND_OBJECT(row, root, buyOfflineButtonContent);
    BIND_OBJECT(row, root, superchargeOfflineButtonContent);
    BIND(row, root, Text, offlineButtonText);
    BIND(row, root, Text, offlineSuperchargeButtonText);
    row.offlineLevelDots = Refs(ChildComponents<OfflineLevelDot>(root, "offlineLevelDots"));
    BIND_OBJECT(row, root, progressImage);
    BIND(row, root, Image, icon);
    BIND(row, root, Image, unlockMask);
    BIND_OBJECT(row, root, unlockAnim);
    BIND_OBJECT(row, root, infoHolder);
    BIND_OBJECT(row, root, offlineLevelBackground);
    BIND(row, root, Image, coinImage1);
    BIND(row, root, Image, coinImage2);
    // Has to be bound before the next statement, which falls back to this list when the row has no
    // "superChargeAnims" object. An object that exists but has no children gives an empty list
    // instead of the fallback.
    row.chargeAnims = Refs(ChildObjects(root, "chargeAnims"));
    // One animated object per level may serve both animations (it has both states).
    row.superChargeAnims = Named(root, "superChargeAnims") != nullptr ? Refs(ChildObjects(root, "superChargeAnims")) : row.chargeAnims;
    BIND_OBJECT(row, root, tutorialArrowBuyGen);
    BIND_OBJECT(row, root, tutorialArrowOfflineLevel);
    BIND_OBJECT(row, root, objectHolder);
    BIND_OBJECT(row, root, questActiveImage);
    row.GeneratorAddonUI = NamedComponent<GeneratorAddonUI>(root, "GeneratorAddonUI");
    row.AddonPreviewUI = NamedComponent<GeneratorAddonPreviewUI>(root, "AddonPreviewUI");
    // Binds the nested button from its own object, not from the row, so its names are searched for
    // inside the button. WireRow needs the inner Button that this sets.
    if (row.buyButton != nullptr) {
        BindBuyButton(*row.buyButton);
    }
}

// The presses reach the row they belong to, so each copy wires its own (the template has none,
// since a copied button would carry the template's listeners along).
void WireRow(GeneratorUI& row) {
    // Uses the references the copy already holds, without a search of its own, so the template
    // must have been bound before it was copied. The lambdas keep a reference to the row, which
    // therefore has to be the component on the copy and not a local object.
    if (row.buyButton != nullptr) {
        if (Button* press = row.buyButton->button) {
            press->OnClick().AddListener(row, [&row] { row.BuyButtonPressed(); });
        }
    }
    // Buying and supercharging end in the same handler; the row is not told which of the two
    // buttons was pressed.
    for (Button* gems : {row.buyOfflineButton.Get(), row.superchargeOfflineButton.Get()}) {
        if (gems != nullptr) {
            gems->OnClick().AddListener(row, [&row] { row.BuyGemButtonPressed(); });
        }
    }
}

// The two sprite lists are replaced outright, while the single sprites and the colours keep their
// defaults when the data has no entry for them.
void ReadRowLooks(GeneratorUI& looks, const Properties& p) {
    looks.backgroundsFirstOfKind = Sprites(p, "backgroundsFirstOfKind");
    looks.backgroundsModule = Sprites(p, "backgroundsModule");
    ReadSprite(p, "backgroundNotByable", looks.backgroundNotByable);
    ReadSprite(p, "backgroundLocked", looks.backgroundLocked);
    if (const auto color = p.ColorOf("firstOfKindInactiveTextColor")) looks.firstOfKindInactiveTextColor = *color;
    if (const auto color = p.ColorOf("firstOfKindUpgradeTextColor")) looks.firstOfKindUpgradeTextColor = *color;
}

// The rows: copies of the template under the content, one per miner, named "Row<id>". They are
// made when the screen is first set up, once the load has laid the template out.
void PrepareRows(GeneratorsPopUpUIManager& screen, const Properties& p) {
    // A screen without a template is accepted silently and gets no rowBuilder. A template lacking
    // a GeneratorUI is reported as an error in the data, and gets none either.
    GameObject* rowTemplate = p.Has("rowTemplate") ? p.Object("rowTemplate") : nullptr;
    if (rowTemplate == nullptr) {
        return;
    }
    if (rowTemplate->GetComponent<GeneratorUI>() == nullptr) {
        p.Error("\"rowTemplate\" has no GeneratorUI");
        return;
    }
    // The rows' pictures and colours are the screen's properties. The template's parts are
    // bound once; every copy's references then point at its own parts.
    GeneratorUI looks;
    // Here looks only carries values: it is filled from the screen's properties, BindRow copies
    // them to the template row, and the object is gone when PrepareRows returns.
    ReadRowLooks(looks, p);
    GeneratorUI& templateRow = *rowTemplate->GetComponent<GeneratorUI>();
    BindRow(templateRow, looks);
    // Set on the template before any copying, because the builder does not set it on the copies.
    templateRow.genManager = screen;
    // Read now and captured by value. Without "rowCount" the screen gets
    // GeneratorManager::GeneratorCount rows; a count of 0 or less gives none, since the loop
    // starts at 0.
    const int count = p.Int("rowCount").value_or(GeneratorManager::GeneratorCount);
    // The builder runs after this function has returned, so it captures a checked reference and
    // tests it on each run instead of keeping the raw pointer. The properties are not captured, so
    // whatever the builder needs from them must be read beforehand.
    const engine::Ref<GameObject> source = *rowTemplate;
    screen.rowBuilder = [&screen, source, count] {
        if (source == nullptr || screen.contentHolder == nullptr) {
            return;
        }
        // Emptied first so that after a run genUIs[i] is the row named "Row<i>"; entries from an
        // earlier run would shift the indexes.
        screen.genUIs.clear();
        // The copies sit in a narrower parent than the template: their parts keep their anchors.
        const engine::RectTransform::AnchoredPositions anchored = engine::RectTransform::AnchoredPositionsBelow(*source);
        for (int i = 0; i < count; ++i) {
            GameObject& copy = GameObject::Instantiate(*source, screen.contentHolder);
            engine::RectTransform::ApplyAnchoredPositions(anchored, copy);
            copy.SetName("Row" + std::to_string(i));
            // No null test is needed for the row: the builder is installed only if the template
            // has a GeneratorUI, and the copy takes it along.
            GeneratorUI* row = copy.GetComponent<GeneratorUI>();
            // The listeners are added before the copy is switched on, so a visible row already
            // answers presses.
            WireRow(*row);
            copy.SetActive(true);
            screen.genUIs.push_back(row);
        }
    };
}

// Binds the parts inside the screen, then reads what the data lists or what lies outside it, and
// finally links the screen to its hub. The order of most lines is free, but "AddonMinersButtons"
// and the tabs are searched for by literal names that the macros do not check against a field.
void ReadMinersScreen(GeneratorsPopUpUIManager& screen, const Properties& p) {
    GameObject& root = screen.gameObject();
    BIND(screen, root, Image, background_gen);
    ReadSprite(p, "background_sprite_basic", screen.background_sprite_basic);
    ReadSprite(p, "background_sprite_boost", screen.background_sprite_boost);
    ReadSprite(p, "background_sprite_addons", screen.background_sprite_addons);
    ReadSprite(p, "background_sprite_upgrade", screen.background_sprite_upgrade);
    BIND_OBJECT(screen, root, infoButton);
    BIND_OBJECT(screen, root, buttonBuyAmount);
    BIND_OBJECT(screen, root, buttonBoostMakePermanent);
    BIND(screen, root, Text, textBuyAmount);
    ReadRef(p, "homeUI", screen.homeUI);
    if (p.Has("activeState")) screen.activeState = p.Object("activeState");
    if (p.Has("navIcon")) screen.navIcon = p.Object("navIcon");
    BIND_OBJECT(screen, root, contentHolder);
    // Copies as many sprites as both sides have room for. Two ids replace slots 0 and 1 and leave
    // later slots at their defaults; ids beyond the last slot are dropped without an error.
    const std::vector<Sprite> dots = Sprites(p, "offlineLevelSprites");
    for (std::size_t i = 0; i < dots.size() && i < screen.offlineLevelSprites.size(); ++i) {
        screen.offlineLevelSprites[i] = dots[i];
    }
    // The same rule as for the dots: a short list keeps the remaining defaults and a long one is
    // cut off.
    const std::vector<Sprite> panels = Sprites(p, "offlineLevelBackgroundSprites");
    for (std::size_t i = 0; i < panels.size() && i < screen.offlineLevelBackgroundSprites.size(); ++i) {
        screen.offlineLevelBackgroundSprites[i] = panels[i];
    }
    screen.assignedAddonSprites = Sprites(p, "assignedAddonSprites");
    screen.buttons = p.ComponentRefs<Button>("buttons");
    // The position in this list is the index used in both tab arrays, so "MinersTab" is 0 and
    // "UpgradesTab" is 3. Reordering the names would attach the wrong objects to an index, and a
    // fifth tab needs the loop bound and both arrays to grow with it.
    static const char* const kTabs[] = {"MinersTab", "OfflineTab", "AddonsTab", "UpgradesTab"};
    for (std::size_t i = 0; i < 4; ++i) {
        GameObject* tab = Named(root, kTabs[i]);
        // The tab object itself serves as the inactive entry, and its "Active" child as the active
        // one. A missing tab leaves both entries null.
        screen.tabButtonsInactive[i] = tab;
        screen.tabButtonsActive[i] = tab != nullptr ? tab->FindChild("Active") : nullptr;
    }
    BIND_OBJECT(screen, root, offlineCoinsTutorialArrow);
    screen.iconSprites = Sprites(p, "iconSprites");
    screen.iconSprites_v2 = Sprites(p, "iconSprites_v2");
    screen.iconSprites_v3 = Sprites(p, "iconSprites_v3");
    screen.iconSprites_v4 = Sprites(p, "iconSprites_v4");
    screen.iconSprites_v5 = Sprites(p, "iconSprites_v5");
    ReadRef(p, "offlineIncomeInfoPopup", screen.offlineIncomeInfoPopup);
    BIND_OBJECT(screen, root, BuyMinersButtons);
    BIND_OBJECT(screen, root, OfflineMinersButtons);
    BIND_OBJECT(screen, root, AddonMinersButtons);
    // The same object as the AddonMinersButtons field bound just above, here for its component. It
    // can be null while the object is found, if the object carries no GeneratorAddonButtonsUI.
    screen.AddonButtonsUI = NamedComponent<GeneratorAddonButtonsUI>(root, "AddonMinersButtons");
    // Only stores the builder, so genUIs is not filled by this call. The builder looks at
    // contentHolder when it runs, not now.
    PrepareRows(screen, p);
    // The link is made from this side: the screen's data names the hub, and the screen puts itself
    // there. Without "gameUI" in the data, genUI is not set here.
    GameUIManager* hub = nullptr;
    ReadRef(p, "gameUI", hub);
    if (hub != nullptr) hub->genUI = &screen;
}

// The tap screen follows the pattern of ReadMinersScreen, and also binds the parts of its upgrade
// button and its two production labels, so they are usable whether or not their own readers have
// run.
void ReadTapScreen(TapUpgradeUIManager& tab, const Properties& p) {
    GameObject& root = tab.gameObject();
    BIND(tab, root, Text, tapLevelText);
    BIND(tab, root, Text, textBuyAmount);
    BIND(tab, root, BuyButton, upgradeTapButton);
    BIND(tab, root, CoinProductionLabel, currentProduction);
    BIND(tab, root, CoinProductionLabel, nextProduction);
    BIND(tab, root, SegmentedProgressBar, cryptoProgressBar);
    BIND(tab, root, Text, currentCoinValueProductionLabel);
    BIND(tab, root, Text, nextCoinValueProductionLabel);
    BIND(tab, root, Text, currentCoinNameText);
    BIND(tab, root, Text, nextCoinNameText);
    BIND(tab, root, Text, unlockAtText);
    ReadRef(p, "homeUI", tab.homeUI);
    ReadRef(p, "newCoinUnlockOverlay", tab.newCoinUnlockOverlay);
    if (p.Has("activeState")) tab.activeState = p.Object("activeState");
    if (p.Has("navIcon")) tab.navIcon = p.Object("navIcon");
    BIND(tab, root, Image, currentCoinImage);
    BIND(tab, root, Image, nextCoinImage);
    // The small coins inside the tab, and any the scene names elsewhere (the Crypto button's
    // icon shows the coin being mined).
    tab.smallCoins = Refs(ChildComponents<Image>(root, "smallCoins"));
    // "smallCoins" is used twice, first as a child name and here as a property key. The images
    // from the data are appended, so the tab's own coins come first in the list.
    for (Image* elsewhere : p.ComponentRefs<Image>("smallCoins")) tab.smallCoins.emplace_back(elsewhere);
    BIND_OBJECT(tab, root, tutorialArrow);
    if (tab.upgradeTapButton != nullptr) BindBuyButton(*tab.upgradeTapButton);
    // Each label is searched from its own object, so the current and the next production can both
    // have a child called "productionText1".
    for (CoinProductionLabel* label : {tab.currentProduction, tab.nextProduction}) {
        if (label != nullptr) BindProductionLabel(*label);
    }
    // The back link for the overlay. Its own reader binds only the parts inside it, so without
    // "newCoinUnlockOverlay" in this screen's data nothing here sets tapUI.
    if (tab.newCoinUnlockOverlay != nullptr) tab.newCoinUnlockOverlay->tapUI = &tab;
    GameUIManager* hub = nullptr;
    ReadRef(p, "gameUI", hub);
    if (hub != nullptr) hub->tapUI = &tab;
}

// Segments are the children of "segments", each with "Empty", "Full" and "New" looks.
void ReadSegmentedBar(SegmentedProgressBar& bar, const Properties&) {
    // Adds one entry per segment to all three lists, so index i means the same segment in each. If
    // segment 2 has no "New" child, segmentsNew[2] is an empty weak_ptr and segmentsNew[3] still
    // belongs to segment 3. The entries are appended without clearing, so the lists are expected
    // to start empty.
    for (GameObject* segment : ChildObjects(bar.gameObject(), "segments")) {
        // The handles are weak: the bar does not keep a look alive, and whoever uses one has to
        // lock it and test the result.
        auto look = [segment](const char* name) {
            GameObject* found = segment->FindChild(name);
            return found != nullptr ? found->Handle() : std::weak_ptr<GameObject>();
        };
        bar.segmentsEmpty.push_back(look("Empty"));
        bar.segmentsFull.push_back(look("Full"));
        bar.segmentsNew.push_back(look("New"));
    }
}

// The shared part of the three popup readers that call it. The base fields are bound from the
// popup's own object, so every such popup uses the child names "fader" and "holder".
void ReadPopupBase(StandardPopup& popup) {
    BIND_OBJECT(popup, popup.gameObject(), fader);
    BIND_OBJECT(popup, popup.gameObject(), holder);
}

// These popups and overlays are separate objects, so they come from the data by key and not by
// child name. A key that is left out keeps the field's earlier value.
void ReadBoostHandler(BoostUIHandler& handler, const Properties& p) {
    ReadRef(p, "tapValuePopup", handler.tapValuePopup);
    ReadRef(p, "tapValueOverlay", handler.tapValueOverlay);
    ReadRef(p, "giftFiestaOverlay", handler.giftFiestaOverlay);
    ReadRef(p, "addCashOverlay", handler.addCashOverlay);
    ReadRef(p, "addGemsOverlay", handler.addGemsOverlay);
    ReadRef(p, "tapSpeedPopup", handler.tapSpeedPopup);
    ReadRef(p, "tapSpeedOverlay", handler.tapSpeedOverlay);
    ReadRef(p, "productionBoostOverlay", handler.productionBoostOverlay);
    // As with the screens and their hub, the handler enters itself in the BoostManager, so the
    // boosts can reach the interface through uiHandler.
    BoostManager* boosts = nullptr;
    ReadRef(p, "boostManager", boosts);
    if (boosts != nullptr) boosts->uiHandler = &handler;
}

// Wraps a method without arguments in the function form that the registry takes. Callers write T
// out, so the type string and the class are given separately and the compiler does not notice if
// they disagree.
template <typename T>
void Handler(ComponentRegistry& registry, const std::string& type, const std::string& method, void (T::*call)()) {
    registry.RegisterHandler<T>(type, method, std::function<void(T&)>([call](T& component) { (component.*call)(); }));
}

}  // namespace

// First the readers, then the handlers. The strings are lookup keys for the registry, so renaming
// a class or a method in the code does not change them, and a change to a string has to be made in
// the scene data as well.
void RegisterMainScreenData(ComponentRegistry& registry) {
    registry.Register<BuyButton>("BuyButton", [](BuyButton& button, const Properties&) { BindBuyButton(button); });
    registry.Register<CoinProductionLabel>("CoinProductionLabel",
                                           [](CoinProductionLabel& label, const Properties&) { BindProductionLabel(label); });
    registry.Register<CashProductionLabel>("CashProductionLabel",
                                           [](CashProductionLabel& label, const Properties&) { BindProductionLabel(label); });
    registry.Register<BuyButtonNoText>("BuyButtonNoText", [](BuyButtonNoText& button, const Properties&) { BindBuyButtonNoText(button); });
    registry.Register<OfflineLevelDot>("OfflineLevelDot");
    // Registered without a reader, because a miner row is bound by PrepareRows, which has the
    // screen's properties at hand. A GeneratorUI placed elsewhere would get no parts from here.
    registry.Register<GeneratorUI>("GeneratorUI");
    registry.Register<GeneratorsPopUpUIManager>("GeneratorsPopUpUIManager", ReadMinersScreen);
    registry.Register<SegmentedProgressBar>("SegmentedProgressBar", ReadSegmentedBar);
    registry.Register<TapUpgradeUIManager>("TapUpgradeUIManager", ReadTapScreen);
    registry.Register<NewCoinUnlockOverlay>("NewCoinUnlockOverlay", [](NewCoinUnlockOverlay& overlay, const Properties&) {
        GameObject& root = overlay.gameObject();
        BIND_OBJECT(overlay, root, fader);
        BIND_OBJECT(overlay, root, holder);
        BIND(overlay, root, Text, coinNameText);
        BIND(overlay, root, Text, coinValueText);
        BIND(overlay, root, Image, coinImage);
    });
    // The "generatorsPopUpUIManager" link points back at the screen whose reader takes this popup
    // from "offlineIncomeInfoPopup"; both entries are needed for the two to know each other.
    registry.Register<OfflineIncomeInfoPopup>("OfflineIncomeInfoPopup", [](OfflineIncomeInfoPopup& popup, const Properties& p) {
        ReadPopupBase(popup);
        BIND_OBJECT(popup, popup.gameObject(), buyButton);
        ReadRef(p, "generatorsPopUpUIManager", popup.generatorsPopUpUIManager);
    });
    registry.Register<TapValuePopup>("TapValuePopup", [](TapValuePopup& popup, const Properties& p) {
        ReadPopupBase(popup);
        GameObject& root = popup.gameObject();
        BIND(popup, root, Text, headlineText);
        BIND(popup, root, Text, bodyText);
        BIND(popup, root, Image, tapBoostIcon);
        popup.tapBoostIcons = Sprites(p, "tapBoostIcons");
        BIND(popup, root, Button, declineButton);
        BIND(popup, root, Text, declineButtonText);
    });
    registry.Register<TapSpeedPopup>("TapSpeedPopup", [](TapSpeedPopup& popup, const Properties&) {
        ReadPopupBase(popup);
        BIND(popup, popup.gameObject(), Text, bodyText);
    });
    registry.Register<ProductionBoostOverlay>("ProductionBoostOverlay", [](ProductionBoostOverlay& banner, const Properties&) {
        BIND(banner, banner.gameObject(), Text, body);
        BIND_OBJECT(banner, banner.gameObject(), naviAnimation);
    });
    registry.Register<TapValueOverlay>("TapValueOverlay", [](TapValueOverlay& banner, const Properties&) {
        BIND(banner, banner.gameObject(), Text, body);
    });
    registry.Register<GiftFiestaOverlay>("GiftFiestaOverlay", [](GiftFiestaOverlay& banner, const Properties&) {
        BIND(banner, banner.gameObject(), Text, body);
    });
    registry.Register<TapSpeedOverlay>("TapSpeedOverlay", [](TapSpeedOverlay& banner, const Properties&) {
        BIND(banner, banner.gameObject(), Text, body);
    });
    // The template's texts; every line copied from it points at its own.
    registry.Register<AddCashUI>("AddCashUI", [](AddCashUI& line, const Properties&) {
        BIND(line, line.gameObject(), Text, CashAmountText);
        BIND(line, line.gameObject(), Text, CashNameText);
    });
    registry.Register<AddCashOverlay>("AddCashOverlay", [](AddCashOverlay& overlay, const Properties& p) {
        if (p.Has("lineTemplate")) overlay.lineTemplate = p.Object("lineTemplate");
        // The heights follow the line's own height: a scene with taller lines spaces them wider.
        if (p.Has("positions")) {
            // An empty list is reported and dropped, so the overlay keeps the heights it had. Any
            // other list replaces them as a whole, with no merging by position.
            std::vector<float> heights = p.Floats("positions");
            if (heights.empty()) {
                p.Error("\"positions\" should list at least one height");
            } else {
                overlay.positions = std::move(heights);
            }
        }
        BIND_OBJECT(overlay, overlay.gameObject(), Particles);
        // The system is looked up on the same object as Particles, not below it. If the object is
        // missing, particleSys is left untouched.
        if (overlay.Particles != nullptr) {
            overlay.particleSys = overlay.Particles->GetComponent<engine::ui::ParticleSystem>();
        }
    });
    registry.Register<AddGemsOverlay>("AddGemsOverlay", [](AddGemsOverlay& overlay, const Properties&) {
        BIND(overlay, overlay.gameObject(), Text, gemAmountText);
        BIND_OBJECT(overlay, overlay.gameObject(), particles);
    });
    registry.Register<engine::ui::ParticleSystem>("ParticleSystem", [](engine::ui::ParticleSystem& system, const Properties& p) {
        // Most settings are applied only if the data has them, so the system's own defaults hold
        // otherwise. The exceptions are playOnAwake and raycastTarget, which are written in either
        // case and become false when absent.
        if (const auto sprite = p.String("sprite")) system.SetSprite(Sprite{*sprite});
        // One number sets both dimensions in a fixed ratio: a particleSize of 20 passes 12 and 20.
        if (const auto size = p.Float("particleSize")) system.SetSize(*size * 0.6f, *size);
        system.SetPlayOnAwake(p.Bool("playOnAwake").value_or(false));
        if (const auto most = p.Int("maxParticles")) system.SetMaxParticles(*most);
        if (const auto steps = p.Int("turnSteps")) system.SetTurnSteps(*steps);
        if (const auto color = p.ColorOf("color")) system.SetColor(*color);
        if (const auto burst = p.Int("burstCount")) system.SetBurstCount(*burst);
        if (const auto gravity = p.Float("gravity")) system.SetGravity(*gravity);
        if (const auto spread = p.Float("spread")) system.SetSpread(*spread);
        // A range needs exactly two numbers. A list of one or three is ignored without an error,
        // and the previous speed stays; lifetime follows the same rule.
        if (const auto speed = p.Floats("speed"); speed.size() == 2) system.SetSpeed(speed[0], speed[1]);
        if (const auto life = p.Floats("lifetime"); life.size() == 2) system.SetLifetime(life[0], life[1]);
        // Particles fly over buttons; they must never take a press meant for what lies beneath.
        system.SetRaycastTarget(p.Bool("raycastTarget").value_or(false));
    });
    registry.Register<BoostUIHandler>("BoostUIHandler", ReadBoostHandler);

    using Screen = GeneratorsPopUpUIManager;
    // From here on each entry ties a type and method name to a member function. The handler is
    // given the component when it is called, so one registration serves all instances of the type.
    Handler<Screen>(registry, "GeneratorsPopUpUIManager", "CloseButtonPressed", &Screen::CloseButtonPressed);
    Handler<Screen>(registry, "GeneratorsPopUpUIManager", "MinersTabPressed", &Screen::MinersTabPressed);
    Handler<Screen>(registry, "GeneratorsPopUpUIManager", "BuyMinersButtonPressed", &Screen::BuyMinersButtonPressed);
    Handler<Screen>(registry, "GeneratorsPopUpUIManager", "BoostWithDiamondsButtonPressed",
                    &Screen::BoostWithDiamondsButtonPressed);
    Handler<Screen>(registry, "GeneratorsPopUpUIManager", "AddonsTabPressed", &Screen::AddonsTabPressed);
    Handler<Screen>(registry, "GeneratorsPopUpUIManager", "UpgradeMinersButtonPressed", &Screen::UpgradeMinersButtonPressed);
    Handler<Screen>(registry, "GeneratorsPopUpUIManager", "InfoButtonPressed", &Screen::InfoButtonPressed);
    Handler<Screen>(registry, "GeneratorsPopUpUIManager", "SwitchBuyAmount", &Screen::SwitchBuyAmount);
    Handler<Screen>(registry, "GeneratorsPopUpUIManager", "MakePermanentButtonPressed", &Screen::MakePermanentButtonPressed);
    Handler<TapUpgradeUIManager>(registry, "TapUpgradeUIManager", "UpgradeTapButtonPressed",
                                 &TapUpgradeUIManager::UpgradeTapButtonPressed);
    // The same method name as on the miners screen; the type name is what keeps the two apart. The
    // Start and Decline handlers of the two tap popups rely on this as well.
    Handler<TapUpgradeUIManager>(registry, "TapUpgradeUIManager", "SwitchBuyAmount", &TapUpgradeUIManager::SwitchBuyAmount);
    Handler<TapUpgradeUIManager>(registry, "TapUpgradeUIManager", "CloseButtonPressed",
                                 &TapUpgradeUIManager::CloseButtonPressed);
    Handler<NewCoinUnlockOverlay>(registry, "NewCoinUnlockOverlay", "OnCloseButtonPressed",
                                  &NewCoinUnlockOverlay::OnCloseButtonPressed);
    Handler<OfflineIncomeInfoPopup>(registry, "OfflineIncomeInfoPopup", "OnBuyButtonPressed",
                                    &OfflineIncomeInfoPopup::OnBuyButtonPressed);
    // Written out instead of using Handler: a plain call also fits a method that has default
    // arguments or returns a value, which a void (T::*)() pointer cannot take.
    registry.RegisterHandler<OfflineIncomeInfoPopup>(
        "OfflineIncomeInfoPopup", "OnCloseButtonPressed",
        std::function<void(OfflineIncomeInfoPopup&)>([](OfflineIncomeInfoPopup& popup) { popup.OnCloseButtonPressed(); }));
    Handler<TapValuePopup>(registry, "TapValuePopup", "StartButtonPressed", &TapValuePopup::StartButtonPressed);
    Handler<TapValuePopup>(registry, "TapValuePopup", "DeclineButtonPressed", &TapValuePopup::DeclineButtonPressed);
    Handler<TapSpeedPopup>(registry, "TapSpeedPopup", "StartButtonPressed", &TapSpeedPopup::StartButtonPressed);
    Handler<TapSpeedPopup>(registry, "TapSpeedPopup", "DeclineButtonPressed", &TapSpeedPopup::DeclineButtonPressed);
}
